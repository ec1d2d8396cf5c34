#include "compilers/CompileCommand.h"

#include "compilers/CompilerDetection.h"
#include "model/MessageFormat.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace zentaric {
namespace {

const char* compilerKindName(TTargetLanguage language)
{
    switch (language) {
    case TTargetLanguage::VBNet:
        return "Visual Basic .NET";
    case TTargetLanguage::CSharp:
        return "C#";
    case TTargetLanguage::Java:
        return "Java";
    case TTargetLanguage::Cpp:
        return "C++";
    default:
        return "";
    }
}

// ASCII only, whatever the locale: program names and compiler banners are compared with ASCII words.
std::string lowered(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : char(c); });
    return out;
}

// The program's name as the search path would know it: no folder, no ".exe", in lower case. Both
// separators count, since a setting may hold a Windows path on any system.
std::string programName(const std::string& program)
{
    std::string name = lowered(program.substr(program.find_last_of("/\\") + 1));
    if (name.size() > 4 && name.ends_with(".exe"))
        name.resize(name.size() - 4);
    return name;
}

bool isCompilerOf(TTargetLanguage language, const std::string& name)
{
    const auto names = compilerProgramNames(language);
    return std::find(names.begin(), names.end(), name) != names.end();
}

// A verdict that says why no compiler ran: the source is not to blame, so the box does not say so.
TCompileVerdict notCompiled(std::string message, std::string details = {})
{
    TCompileVerdict verdict;
    verdict.caption = kCompileCaption;
    verdict.message = std::move(message);
    verdict.details = std::move(details);
    return verdict;
}

} // namespace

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
           language == TTargetLanguage::Java || language == TTargetLanguage::Cpp;
}

namespace {

// The C++ parameter text's words before and after the file; the code page word goes before "-c".
constexpr std::string_view kCppFlags[] = {"-std=c++17", "-Wall", "-Wextra", "-Wno-unused-parameter"};
constexpr std::string_view kCppCompileOnly[] = {"-c", "-x", "c++"};
constexpr std::string_view kGccCodePage = "-finput-charset=CP1252";

enum class TCppFamily { Gcc, Clang, Unknown };

// clang is checked first: its drivers may be installed under GCC's names with a clang prefix or suffix.
TCppFamily familyByName(const std::filesystem::path& program)
{
    const std::string name = lowered(program.filename().string());
    if (name.find("clang") != std::string::npos)
        return TCppFamily::Clang;
    if (name.find("g++") != std::string::npos || name.find("gcc") != std::string::npos)
        return TCppFamily::Gcc;
    return TCppFamily::Unknown;
}

TCppFamily familyByVersion(std::string_view text)
{
    const std::string version = lowered(text);
    if (version.find("clang") != std::string::npos)
        return TCppFamily::Clang;
    if (version.find("free software foundation") != std::string::npos || version.find("(gcc)") != std::string::npos)
        return TCppFamily::Gcc;
    return TCppFamily::Unknown;
}

} // namespace

bool isGccCompiler(const std::string& program, const TVersionProbe& versionOf)
{
    TCppFamily family = familyByName(program);
    if (family == TCppFamily::Unknown) {
        // "c++" and "cc" are usually links, set up by the system, to the compiler they stand for.
        std::error_code ec;
        const auto target = std::filesystem::canonical(program, ec);
        if (!ec)
            family = familyByName(target);
    }
    if (family == TCppFamily::Unknown && versionOf)
        family = familyByVersion(versionOf(program));
    return family == TCppFamily::Gcc;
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
    case TTargetLanguage::Cpp:
        return "-std=c++17 -Wall -Wextra -Wno-unused-parameter -c -x c++ " + file + " -o " + file + ".o";
    default:
        return {};
    }
}

std::string compileOutputFile(TTargetLanguage language, const std::string& file)
{
    if (language == TTargetLanguage::Java)
        return file.substr(0, file.size() < 4 ? 0 : file.size() - 4) + "class";
    if (language == TTargetLanguage::Cpp)
        return file + ".o";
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
                                        const std::string& typedFile, TPlatform platform, const TVersionProbe& versionOf)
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
    plan.language = language;
    plan.program = compilerPath;
    plan.outputFile = compileOutputFile(language, file);
    auto& args = plan.arguments;
    if (language == TTargetLanguage::Cpp) {
        // GCC reads UTF-8 unless told otherwise, on every system; clang++ knows no other code page and
        // reads the file as it is.
        args.assign(std::begin(kCppFlags), std::end(kCppFlags));
        if (isGccCompiler(compilerPath, versionOf))
            args.emplace_back(kGccCodePage);
        args.insert(args.end(), std::begin(kCppCompileOnly), std::end(kCppCompileOnly));
        args.push_back(file);
        args.push_back("-o");
        args.push_back(plan.outputFile);
        return plan;
    }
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

std::optional<TCompileVerdict> refuseBeforeStart(const TCompilePlan& plan)
{
    if (plan.program.empty())
        return notCompiled("Kompilierung nicht möglich: Es wurde kein Compiler angegeben.");
    const std::string name = programName(plan.program);
    if (!isCompilerOf(plan.language, name)) {
        for (TTargetLanguage other :
             {TTargetLanguage::VBNet, TTargetLanguage::CSharp, TTargetLanguage::Java, TTargetLanguage::Cpp}) {
            if (!isCompilerOf(other, name))
                continue;
            std::string expected;
            for (std::string_view known : compilerProgramNames(plan.language))
                expected += (expected.empty() ? "" : ", ") + std::string(known);
            return notCompiled(formatMessage("Kompilierung nicht möglich: \"%s\" ist der %s-Compiler, kein %s-Compiler "
                                             "(erwartet: %s). Bitte den Pfad in \"Compiler > Einstellungen\" prüfen.",
                                             {plan.program, compilerKindName(other), compilerKindName(plan.language),
                                              expected}));
        }
    }
    return removeStaleOutput(plan);
}

TCompileVerdict judgeCompile(const TCompilePlan& plan, const TProcessOutcome& outcome, bool outputExists,
                             int timeLimitSeconds)
{
    if (!outcome.started)
        return notCompiled(
            formatMessage("Kompilierung nicht möglich: Der Compiler \"%s\" konnte nicht gestartet werden.", {plan.program}),
            formatMessage("Der Compiler \"%s\" konnte nicht gestartet werden. %s", {plan.program, outcome.startError}));
    TCompileVerdict verdict;
    verdict.caption = kCompileCaption;
    if (outcome.droppedOutputBytes > 0)
        verdict.details = formatMessage(kCompilerOutputCut, {std::to_string(outcome.droppedOutputBytes)});
    verdict.details += outcome.output;
    std::string reason;
    if (outcome.timedOut)
        reason = formatMessage("Der Compiler lief nach %s s noch und wurde abgebrochen.", {std::to_string(timeLimitSeconds)});
    else if (outcome.crashed)
        reason = "Der Compiler ist abgestürzt.";
    else if (outcome.exitCode != 0)
        reason = formatMessage("Der Compiler endete mit dem Code %s.", {std::to_string(outcome.exitCode)});
    else if (!outputExists)
        reason = formatMessage("Die Ausgabedatei \"%s\" wurde nicht erzeugt.", {plan.outputFile});

    // Mono's compilers read class files in code page 1252 only with their western code pages installed.
    if (outcome.output.find("error CS2016") != std::string::npos)
        verdict.hint = kMissingCodePageHint;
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
