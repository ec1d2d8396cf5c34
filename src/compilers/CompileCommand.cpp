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
    if (!languageRow(language))
        return {Kind::Message, kChooseLanguageText, kChooseLanguageCaption, {}};
    if (exportedFile.empty())
        return {Kind::Message, toolButton ? kExportFirstText : kSaveFirstText, kExportFirstCaption, {}};
    const std::string path = toolButton ? compilerPathFor(settings, language) : detect(language);
    if (path.empty())
        return toolButton ? TCompileStep{Kind::OpenSettings, {}, {}, {}}
                          : TCompileStep{Kind::AskForPath, kAskPathPrompt, kAskPathCaption, {}};
    return {Kind::Compile, {}, {}, path};
}

namespace {

const TCompilerFacts* compilerOf(TTargetLanguage language)
{
    const TLanguage* row = languageRow(language);
    return row && row->compiler ? &*row->compiler : nullptr;
}

// Fills "{file}" and "{stem}" into one of the compiler's texts; the file's own text is not searched.
std::string fillIn(std::string_view text, TTargetLanguage language, const std::string& file)
{
    const std::size_t ending = languageRow(language)->exportFormat->testedEnding.size();
    const std::string stem = file.substr(0, file.size() < ending ? 0 : file.size() - ending);
    std::string out;
    while (!text.empty()) {
        const std::size_t open = text.find('{');
        out += text.substr(0, open);
        if (open == std::string_view::npos)
            break;
        text.remove_prefix(open);
        if (text.starts_with("{file}")) {
            out += file;
            text.remove_prefix(6);
        } else if (text.starts_with("{stem}")) {
            out += stem;
            text.remove_prefix(6);
        } else {
            out += '{';
            text.remove_prefix(1);
        }
    }
    return out;
}

} // namespace

bool isCompilable(TTargetLanguage language) { return compilerOf(language) != nullptr; }

std::string compileParameterText(TTargetLanguage language, const std::string& file)
{
    const TCompilerFacts* compiler = compilerOf(language);
    return compiler ? fillIn(compiler->parameterText, language, file) : std::string{};
}

std::string compileOutputFile(TTargetLanguage language, const std::string& file)
{
    const TCompilerFacts* compiler = compilerOf(language);
    return compiler ? fillIn(compiler->outputFile, language, file) : std::string{};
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
                                        const std::string& file, TPlatform platform)
{
    const TCompilerFacts* compiler = compilerOf(language);
    if (!compiler)
        return std::nullopt;
    TCompilePlan plan;
    plan.program = compilerPath;
    plan.outputFile = compileOutputFile(language, file);
    // Class files are written in code page 1252, which only a Windows compiler assumes by itself.
    if (platform == TPlatform::Other)
        plan.arguments.assign(compiler->encodingArguments.begin(), compiler->encodingArguments.end());
    for (std::string_view argument : compiler->arguments)
        plan.arguments.push_back(fillIn(argument, language, file));
    if (compiler->parameterTextInExample)
        plan.exampleLine = compileParameterText(language, file);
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
    verdict.details = outcome.output;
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
