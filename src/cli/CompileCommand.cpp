// The compile command itself, in the companion program zentaric-cli-compile: the only part of the
// command line that loads Qt.

#include "base/TextCoding.h"
#include "cli/Commands.h"
#include "cli/Designer.h"
#include "compilers/CompileCommand.h"
#include "compilers/CompilerDetection.h"
#include "languages/ByLanguage.h"
#include "model/MessageFormat.h"
#include "platform/ProcessRunner.h"
#include "platform/QtSettingsStore.h"

#include <QCoreApplication>

namespace zentaric::cli {

// As the compile tool button, with the compiler given or detected in place of the settings field.
int runCompile(const TArguments& args, TCliIo& io)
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
    QtSettingsStore store;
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

    int argc = 1;
    char name[] = "zentaric-cli";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    const auto plan = session.startCompile(step.compilerPath, &compilerVersionText);
    const TCompileVerdict verdict = CompileRun::run(*plan, limit.seconds);
    // The compiler's output is shown by the same rule as every message.
    if (!verdict.details.empty())
        io.out << messageText(verdict.details) << (verdict.details.back() == '\n' ? "" : "\n");
    io.out << verdict.message << '\n';
    if (!verdict.hint.empty())
        showMessage(io, verdict.hint);
    return verdict.success ? kExitDone : kExitFailed;
}

} // namespace zentaric::cli
