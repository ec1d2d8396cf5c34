#include "compilers/CompileCommand.h"

#include "model/MessageFormat.h"

#include <filesystem>
#include <system_error>

namespace zentaric {

TCompileStep compileCommandStep(TCompileControl control, TTargetLanguage language, const std::string& exportedFile,
                                const TCompilerPaths& settings,
                                const std::function<std::string(TTargetLanguage)>& detect)
{
    using Kind = TCompileStep::Kind;
    const bool toolButton = control == TCompileControl::ToolButton;
    if (language == TTargetLanguage::None)
        return {Kind::Message, kChooseLanguageText, kChooseLanguageCaption, {}};
    if (exportedFile.empty())
        return {Kind::Message, toolButton ? kExportFirstText : kSaveFirstText, kExportFirstCaption, {}};
    const std::string path = toolButton ? compilerPathFor(settings, language) : detect(language);
    if (path.empty())
        return toolButton ? TCompileStep{Kind::OpenSettings, {}, {}, {}}
                          : TCompileStep{Kind::AskForPath, kAskPathPrompt, kAskPathCaption, {}};
    return {Kind::Compile, {}, {}, path};
}

bool isCompilable(TTargetLanguage language)
{
    return language == TTargetLanguage::VBNet || language == TTargetLanguage::CSharp ||
           language == TTargetLanguage::Java;
}

std::string compileParameterText(TTargetLanguage language, const std::string& file)
{
    switch (language) {
    case TTargetLanguage::VBNet:
        return "/target:library /imports:Microsoft.VisualBasic,System /out:\"" + file + ".dll\" \"" + file;
    case TTargetLanguage::CSharp:
        return "/target:library /out:\"" + file + ".dll\" \"" + file;
    case TTargetLanguage::Java:
        return "\"" + file;
    default:
        return {};
    }
}

std::string compileOutputFile(TTargetLanguage language, const std::string& file)
{
    if (language == TTargetLanguage::Java)
        return file.substr(0, file.size() < 4 ? 0 : file.size() - 4) + "class";
    if (isCompilable(language))
        return file + ".dll";
    return {};
}

TPlatform currentPlatform()
{
#ifdef _WIN32
    return TPlatform::Windows;
#else
    return TPlatform::Other;
#endif
}

std::optional<TCompilePlan> planCompile(TTargetLanguage language, const std::string& compilerPath,
                                        const std::string& typedFile, TPlatform platform)
{
    if (!isCompilable(language))
        return std::nullopt;
    // A typed name may begin with "@" or "-", which compilers take for a file of options or an option;
    // a full path never does.
    std::string file = typedFile;
    std::error_code ec;
    if (!file.empty() && platform == currentPlatform())
        if (const auto full = std::filesystem::absolute(file, ec); !ec)
            file = full.string();
    TCompilePlan plan;
    plan.program = compilerPath;
    plan.outputFile = compileOutputFile(language, file);
    auto& args = plan.arguments;
    // Class files are written in code page 1252, which only a Windows compiler assumes by itself.
    if (platform == TPlatform::Other)
        args = language == TTargetLanguage::Java ? std::vector<std::string>{"-encoding", "windows-1252"}
                                                 : std::vector<std::string>{"-codepage:1252"};
    // The words of the parameter text, as the compiler's own command-line parsing splits it.
    if (language == TTargetLanguage::Java) {
        args.push_back(file);
        return plan;
    }
    args.push_back("/target:library");
    if (language == TTargetLanguage::VBNet) {
        args.push_back("/imports:Microsoft.VisualBasic,System");
        plan.exampleLine = compileParameterText(language, file);
    }
    args.push_back("/out:" + file + ".dll");
    args.push_back(file);
    return plan;
}

std::optional<TCompileVerdict> removeStaleOutput(const TCompilePlan& plan)
{
    std::error_code ec;
    if (!std::filesystem::exists(plan.outputFile, ec) && !ec)
        return std::nullopt;
    if (!ec)
        std::filesystem::remove(plan.outputFile, ec);
    if (!ec)
        return std::nullopt;
    TCompileVerdict verdict;
    verdict.message = kCompileFailed;
    verdict.caption = kCompileCaption;
    verdict.details = formatMessage("Die Ausgabedatei \"%s\" eines früheren Laufs kann nicht gelöscht werden. %s",
                                    {plan.outputFile, ec.message()});
    return verdict;
}

TCompileVerdict judgeCompile(const TCompilePlan& plan, const TProcessOutcome& outcome, bool outputExists,
                             int timeLimitSeconds)
{
    TCompileVerdict verdict;
    verdict.caption = kCompileCaption;
    if (outcome.droppedOutputBytes > 0)
        verdict.details = formatMessage(kCompilerOutputCut, {std::to_string(outcome.droppedOutputBytes)});
    verdict.details += outcome.output;
    std::string reason;
    if (!outcome.started)
        reason = formatMessage("Der Compiler \"%s\" konnte nicht gestartet werden. %s",
                               {plan.program, outcome.startError});
    else if (outcome.timedOut)
        reason = formatMessage("Der Compiler lief nach %s s noch und wurde abgebrochen.", {std::to_string(timeLimitSeconds)});
    else if (outcome.crashed)
        reason = "Der Compiler ist abgestürzt.";
    else if (outcome.exitCode != 0)
        reason = formatMessage("Der Compiler endete mit dem Code %s.", {std::to_string(outcome.exitCode)});
    else if (!outputExists)
        reason = formatMessage("Die Ausgabedatei \"%s\" wurde nicht erzeugt.", {plan.outputFile});

    verdict.success = reason.empty();
    verdict.message = verdict.success ? kCompileSucceeded : kCompileFailed;
    if (!reason.empty()) {
        if (!verdict.details.empty() && verdict.details.back() != '\n')
            verdict.details += '\n';
        verdict.details += reason;
    }
    return verdict;
}

} // namespace zentaric
