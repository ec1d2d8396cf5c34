#include "compilers/CompileRun.h"

#include "compilers/CompilerDetection.h"

#include <filesystem>
#include <system_error>

namespace zentaric {
namespace {

TProcessLimits limitsOf(int timeLimitSeconds)
{
    TProcessLimits limits;
    limits.time = std::chrono::seconds(timeLimitSeconds);
    return limits;
}

} // namespace

std::string compilerVersionText(const std::string& program, int timeLimitSeconds)
{
    const TProcessOutcome outcome = runProcess(resolveCompilerProgram(program, currentDetectionSystem()),
                                               {"--version"}, limitsOf(timeLimitSeconds));
    return outcome.started && !outcome.timedOut && !outcome.crashed ? outcome.output : std::string();
}

TCompileVerdict runCompile(const TCompilePlan& plan, int timeLimitSeconds, const TProcessStop* stop)
{
    if (const auto refused = refuseBeforeStart(plan))
        return *refused;
    const TProcessOutcome outcome = runProcess(resolveCompilerProgram(plan.program, currentDetectionSystem()),
                                               plan.arguments, limitsOf(timeLimitSeconds), stop);
    std::error_code ec;
    return judgeCompile(plan, outcome, std::filesystem::exists(plan.outputFile, ec), timeLimitSeconds);
}

} // namespace zentaric
