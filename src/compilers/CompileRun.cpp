/*
 * Runs a compiler as a child process and turns what came of it into a version text or a verdict.
 * Both entry points resolve the program name first, then start it under limits that carry the time
 * allowance and a filtered copy of this process's environment. A compile passes two gates: a check
 * of the plan that can refuse before anything starts, and a judgement of the outcome afterwards.
 */
#include "compilers/CompileRun.h"

#include "compilers/CompilerDetection.h"

#include <filesystem>
#include <string_view>
#include <system_error>

#include <unistd.h>

namespace zentaric {
namespace {

TProcessLimits limitsOf(int timeLimitSeconds)
{
    TProcessLimits limits;
    limits.time = std::chrono::seconds(timeLimitSeconds);
    limits.environment = compilerEnvironment(processEnvironment());
    return limits;
}

// An entry without "=" comes back whole: find gives npos, and npos + 1 wraps to 0.
std::string_view valueOf(std::string_view entry) { return entry.substr(entry.find('=') + 1); }

} // namespace

std::vector<std::string> compilerEnvironment(const std::vector<std::string>& environment)
{
    // LC_ALL would outrank LC_MESSAGES; what it set for the character type is kept as LC_CTYPE.
    // LANGUAGE is GNU gettext's list of message languages, asked before the locale.
    std::string characterType;
    std::vector<std::string> out;
    for (const std::string& entry : environment) {
        const std::string_view e = entry;
        if (e.starts_with("LC_ALL=")) {
            // Overwrites an LC_CTYPE met earlier: LC_ALL=de_DE.UTF-8 beside LC_CTYPE=C gives
            // LC_CTYPE=de_DE.UTF-8 in either order. An empty LC_ALL counts as unset and is
            // dropped.
            if (!valueOf(e).empty())
                characterType = "LC_CTYPE=" + std::string(valueOf(e));
        } else if (e.starts_with("LC_CTYPE=")) {
            if (characterType.empty())
                characterType = entry;
        } else if (!e.starts_with("LC_MESSAGES=") && !e.starts_with("LANGUAGE=")) {
            out.push_back(entry);
        }
    }
    if (!characterType.empty())
        out.push_back(characterType);
    out.push_back("LC_MESSAGES=C");
    return out;
}

std::vector<std::string> processEnvironment()
{
    std::vector<std::string> out;
    // The array behind environ ends with a null pointer; the entries are copied, so later changes
    // to the environment do not reach the result.
    for (char** entry = environ; *entry; ++entry)
        out.emplace_back(*entry);
    return out;
}

std::string compilerVersionText(const std::string& program, int timeLimitSeconds)
{
    const TProcessOutcome outcome = runProcess(resolveCompilerProgram(program, currentDetectionSystem()),
                                               {"--version"}, limitsOf(timeLimitSeconds));
    // Output gathered before a timeout or a crash is discarded, since it may be cut off.
    return outcome.started && !outcome.timedOut && !outcome.crashed ? outcome.output : std::string();
}

TCompileVerdict runCompile(const TCompilePlan& plan, int timeLimitSeconds, const TProcessStop* stop)
{
    if (const auto refused = refuseBeforeStart(plan))
        return *refused;
    const TProcessOutcome outcome = runProcess(resolveCompilerProgram(plan.program, currentDetectionSystem()),
                                               plan.arguments, limitsOf(timeLimitSeconds), stop);
    // With an error code a failing file system query counts as "no output file" instead of
    // throwing.
    std::error_code ec;
    return judgeCompile(plan, outcome, std::filesystem::exists(plan.outputFile, ec), timeLimitSeconds);
}

} // namespace zentaric
