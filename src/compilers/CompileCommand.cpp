#include "compilers/CompileCommand.h"

#include "model/MessageFormat.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string_view>
#include <system_error>

namespace zentaric {
namespace {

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

bool isCompilerOf(const TCompilerFacts& compiler, const std::string& name)
{
    const auto has = [&name](const std::vector<std::string_view>& names) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    return has(compiler.searchPathNames) || has(compiler.windowsSearchPathNames) ||
           std::any_of(compiler.variants.begin(), compiler.variants.end(),
                       [&name](const TCompilerVariant& variant) { return variant.programName == name; });
}

// The variant the program is by its name; nullptr for the compiler's own arguments.
const TCompilerVariant* variantOf(const TCompilerFacts& compiler, const std::string& program)
{
    const std::string name = programName(program);
    for (const TCompilerVariant& variant : compiler.variants)
        if (variant.programName == name)
            return &variant;
    return nullptr;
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
    if (!isLanguageIndex(static_cast<int>(language)))
        return {Kind::Message, kChooseLanguageText, kChooseLanguageCaption, {}};
    if (exportedFile.empty())
        return toolButton ? TCompileStep{Kind::ExportFirst, kExportFirstQuestion, kExportFirstCaption, {}}
                          : TCompileStep{Kind::Message, kSaveFirstText, kExportFirstCaption, {}};
    if (!toolButton) {
        const std::string found = detect(language);
        return found.empty() ? TCompileStep{Kind::AskForPath, kAskPathPrompt, kAskPathCaption, {}}
                             : TCompileStep{Kind::Compile, {}, {}, found};
    }
    if (std::string set = compilerPathFor(settings, language); !set.empty())
        return {Kind::Compile, {}, {}, std::move(set)};
    const std::string found = detect(language);
    return found.empty() ? TCompileStep{Kind::OpenSettings, {}, {}, {}}
                         : TCompileStep{Kind::CompileDetected, {}, {}, found};
}

namespace {

// Fills "{file}", "{stem}" and "{name}" into one of the compiler's texts; the file's own text is not
// searched.
std::string fillIn(std::string_view text, const TCompilerFacts& compiler, const std::string& file)
{
    const std::size_t ending = compiler.classFileEnding.size();
    const std::string stem = file.substr(0, file.size() < ending ? 0 : file.size() - ending);
    // Both separators: a setting may name a Windows path on any system.
    const std::size_t folderEnd = stem.find_last_of("/\\");
    const std::string name = folderEnd == std::string::npos ? stem : stem.substr(folderEnd + 1);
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
        } else if (text.starts_with("{name}")) {
            out += name;
            text.remove_prefix(6);
        } else {
            out += '{';
            text.remove_prefix(1);
        }
    }
    return out;
}

} // namespace

namespace {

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

std::string compilableLanguagesText(TKnownCompilers compilers)
{
    // Languages that share a compiler (the three Delphi variants) are named once.
    std::vector<std::string_view> names;
    for (const TKnownCompiler& compiler : compilers)
        if (std::find(names.begin(), names.end(), compiler.facts->languageName) == names.end())
            names.push_back(compiler.facts->languageName);
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i)
        text += std::string(i == 0 ? "" : i + 1 == names.size() ? kLastOfList : ", ") + std::string(names[i]);
    return text;
}

std::string compileParameterText(const TCompilerFacts& compiler, const std::string& file)
{
    return fillIn(compiler.parameterText, compiler, file);
}

std::string compileOutputFile(const TCompilerFacts& compiler, const std::string& file)
{
    return fillIn(compiler.outputFile, compiler, file);
}

TPlatform currentPlatform()
{
#ifdef _WIN32
    return TPlatform::Windows;
#else
    return TPlatform::Other;
#endif
}

namespace {

// Refuses a program that is, by its name, the compiler of another language.
TResult<void> checkOwnCompiler(const TCompilerFacts& compiler, TKnownCompilers known, const std::string& program)
{
    const std::string name = programName(program);
    if (isCompilerOf(compiler, name))
        return {};
    for (const TKnownCompiler& other : known) {
        if (!isCompilerOf(*other.facts, name))
            continue;
        std::string expected;
        for (std::string_view own : compiler.searchPathNames)
            expected += (expected.empty() ? "" : ", ") + std::string(own);
        return TOutcome::error(formatMessage(kCompilerOfOtherLanguage, {program, other.facts->languageName,
                                                                        compiler.languageName, expected}));
    }
    return {};
}

} // namespace

TCompilePlan planCompile(const TKnownCompiler& own, TKnownCompilers known, const std::string& compilerPath,
                         const std::string& typedFile, TPlatform platform, const TVersionProbe& versionOf)
{
    const TCompilerFacts& compiler = *own.facts;
    // A typed name may begin with "@" or "-", which compilers take for a file of options or an option;
    // a full path never does.
    std::string file = typedFile;
    std::error_code ec;
    if (!file.empty() && platform == currentPlatform())
        if (const auto full = std::filesystem::absolute(file, ec); !ec)
            file = full.string();
    const TCompilerVariant* variant = variantOf(compiler, compilerPath);
    TCompilePlan plan;
    plan.language = own.language;
    plan.program = compilerPath;
    plan.outputFile = variant ? fillIn(variant->outputFile, compiler, file) : compileOutputFile(compiler, file);
    plan.outputFolder = fillIn(compiler.outputFolder, compiler, file);
    // Class files are written in code page 1252, which only a Windows compiler assumes by itself.
    if (platform == TPlatform::Other && !variant)
        plan.arguments.assign(compiler.encodingArguments.begin(), compiler.encodingArguments.end());
    for (std::string_view argument : variant ? variant->arguments : compiler.arguments) {
        if (argument != kGccArgumentsWord)
            plan.arguments.push_back(fillIn(argument, compiler, file));
        else if (isGccCompiler(compilerPath, versionOf))
            plan.arguments.insert(plan.arguments.end(), compiler.gccArguments.begin(), compiler.gccArguments.end());
    }
    if (compiler.parameterTextInExample)
        plan.exampleLine = compileParameterText(compiler, file);
    plan.ownCompiler = checkOwnCompiler(compiler, known, compilerPath);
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
    verdict.details = formatMessage(kStaleOutputNotRemoved, {plan.outputFile, ec.message()});
    return verdict;
}

std::optional<TCompileVerdict> refuseBeforeStart(const TCompilePlan& plan)
{
    if (plan.program.empty())
        return notCompiled(kNoCompilerGiven);
    if (!plan.ownCompiler)
        return notCompiled(plan.ownCompiler.failure().text);
    if (plan.outputFolder.empty())
        return removeStaleOutput(plan);
    std::error_code ec;
    std::filesystem::create_directories(plan.outputFolder, ec);
    if (ec) {
        TCompileVerdict verdict = notCompiled(kCompileFailed);
        verdict.details = formatMessage(kOutputFolderNotMade, {plan.outputFolder, ec.message()});
        return verdict;
    }
    return removeStaleOutput(plan);
}

TCompileVerdict judgeCompile(const TCompilePlan& plan, const TProcessOutcome& outcome, bool outputExists,
                             int timeLimitSeconds)
{
    if (!outcome.started)
        return notCompiled(formatMessage(kCompilerNotStarted, {plan.program}),
                           formatMessage(kCompilerNotStartedDetails, {plan.program, outcome.startError}));
    TCompileVerdict verdict;
    verdict.caption = kCompileCaption;
    if (outcome.droppedOutputBytes > 0)
        verdict.details = formatMessage(kCompilerOutputCut, {std::to_string(outcome.droppedOutputBytes)});
    verdict.details += outcome.output;
    verdict.diagnostics = readDiagnostics(outcome.output, outcome.droppedOutputBytes > 0);
    std::string reason;
    if (outcome.timedOut)
        reason = formatMessage(kCompilerTimedOut, {std::to_string(timeLimitSeconds)});
    else if (outcome.crashed)
        reason = kCompilerCrashed;
    else if (outcome.exitCode != 0)
        reason = formatMessage(kCompilerExitCode, {std::to_string(outcome.exitCode)});
    else if (!outputExists)
        reason = formatMessage(kOutputFileMissing, {plan.outputFile});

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
