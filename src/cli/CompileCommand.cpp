#include "base/TextCoding.h"
#include "cli/Commands.h"
#include "cli/Designer.h"
#include "compilers/CompileRun.h"
#include "compilers/CompilerDetection.h"
#include "compilers/SettingsFile.h"
#include "languages/ByLanguage.h"
#include "model/MessageFormat.h"

namespace zentaric::cli {

// As the compile tool button, with the compiler given or detected in place of the settings field.
// The compiler runs here, to its end; the command waits for it.
int runCompileCommand(const TArguments& args, TCliIo& io)
{
    const auto designer = generateAndExport(args, io);
    if (!designer)
        return kExitFailed;
    TDesignerSession& session = designer->session;
    const TTargetLanguage language = session.model().language;
    if (!isCompilable(language)) {
        showMessage(io, formatMessage(kOnlyCompilable, {compilableLanguagesText()}));
        return kExitFailed;
    }
    // The designer's order: the path given, else the per-user setting, else what detection finds.
    TSettingsFile store;
    TReadPathsResult stored = readCompilerPaths(store);
    if (stored.error)
        showMessage(io, *stored.error);
    TCompilerPaths settings;
    std::string& path = *compilerPathField(settings, language);
    if (args.has("--compiler"))
        path = *args.value("--compiler");
    else if (const std::string set = compilerPathFor(stored.paths, language); !set.empty())
        path = set;
    else
        path = DetectCompilerPath(language, currentDetectionSystem());
    const TCompileStep step =
        session.compileStep(TCompileControl::ToolButton, settings, [](TTargetLanguage) { return std::string(); });
    if (step.kind == TCompileStep::Kind::Message)
        return kExitFailed;
    if (step.kind != TCompileStep::Kind::Compile) {
        showMessage(io, kNoCompilerFound);
        return kExitFailed;
    }

    const TTimeLimitResult limit = readTimeLimit(store);
    if (limit.error && limit.error != stored.error) // an unreadable store is told once
        showMessage(io, *limit.error);

    const auto plan = session.startCompile(step.compilerPath, [&limit](const std::string& program) {
        return compilerVersionText(program, limit.seconds);
    });
    if (!plan)
        return kExitFailed; // refused, and told so
    const TCompileVerdict verdict = zentaric::runCompile(plan.value(), limit.seconds);
    // The compiler's output is shown by the same rule as every message.
    if (!verdict.details.empty())
        io.out << messageText(verdict.details) << (verdict.details.back() == '\n' ? "" : "\n");
    for (const TLocatedDiagnostic& located : session.locateCompileDiagnostics(verdict.diagnostics))
        showMessage(io, diagnosticLine(located));
    io.out << verdict.message << '\n';
    if (!verdict.hint.empty())
        showMessage(io, verdict.hint);
    return verdict.success ? kExitDone : kExitFailed;
}

} // namespace zentaric::cli
