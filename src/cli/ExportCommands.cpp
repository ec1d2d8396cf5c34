#include "cli/Commands.h"
#include "cli/Designer.h"
#include "compilers/CompileCommand.h"
#include "compilers/CompilerDetection.h"
#include "documents/ClassFileExport.h"
#include "platform/ProcessRunner.h"
#include "platform/QtSettingsStore.h"

#include <QCoreApplication>

namespace zentaric::cli {
namespace {

struct TExported {
    TTargetLanguage language;
    std::string path;
};

// Generates, then exports the class code pane with TARGET as the name confirmed in the export
// dialog. Prints the file written.
std::optional<TExported> generateAndExport(const TArguments& args, TCliIo& io)
{
    auto model = startDesigner(args.operand(0), io);
    if (!model)
        return std::nullopt;
    const auto panes = generateAsAsked(args, *model, io);
    if (!panes)
        return std::nullopt;
    const TExportResult exported = exportClassFile(model->language, model->className, panes->source, args.operand(1));
    if (exported.message)
        showMessage(io, *exported.message);
    if (exported.outcome != TExportResult::Outcome::Written)
        return std::nullopt;
    io.out << exported.path << '\n';
    return TExported{model->language, exported.path};
}

int runExport(const TArguments& args, TCliIo& io) { return generateAndExport(args, io) ? kExitDone : kExitFailed; }

// As the compile tool button, with the compiler given or detected in place of the settings field.
int runCompile(const TArguments& args, TCliIo& io)
{
    const auto exported = generateAndExport(args, io);
    if (!exported)
        return kExitFailed;
    if (!isCompilable(exported->language)) {
        showMessage(io, "Kompiliert werden können nur Visual Basic .NET, C# und Java.");
        return kExitFailed;
    }
    TCompilerPaths settings;
    *compilerPathField(settings, exported->language) =
        args.has("--compiler") ? *args.value("--compiler") : DetectCompilerPath(exported->language, currentDetectionSystem());
    const TCompileStep step = compileCommandStep(TCompileControl::ToolButton, exported->language, exported->path,
                                                 settings, [](TTargetLanguage) { return std::string(); });
    if (step.kind == TCompileStep::Kind::Message) {
        showMessage(io, step.text);
        return kExitFailed;
    }
    if (step.kind != TCompileStep::Kind::Compile) {
        showMessage(io, "Kein Compiler für diese Sprache gefunden. Bitte mit --compiler angeben.");
        return kExitFailed;
    }

    QtSettingsStore store;
    const TTimeLimitResult limit = readTimeLimit(store);
    if (limit.error)
        showMessage(io, *limit.error);

    int argc = 1;
    char name[] = "zentaric-cli";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    const auto plan = planCompile(exported->language, step.compilerPath, exported->path, currentPlatform());
    const TCompileVerdict verdict = CompileRun::run(*plan, limit.seconds);
    if (!verdict.details.empty())
        io.out << verdict.details << (verdict.details.back() == '\n' ? "" : "\n");
    io.out << verdict.message << '\n';
    if (!verdict.hint.empty())
        showMessage(io, verdict.hint);
    return verdict.success ? kExitDone : kExitFailed;
}

const TOption kEnumOption{"--enum", "", {}};
const TOption kStructOption{"--struct", "", {}};

} // namespace

TCommand exportCommand()
{
    return {"export",
            {kCommentsOption, kEnumOption, kStructOption, {"--unit", "NAME", {}}},
            {"DOCUMENT", "TARGET"},
            &runExport};
}

TCommand compileCommand()
{
    return {"compile",
            {kCommentsOption, kEnumOption, kStructOption, {"--compiler", "PATH", {}}},
            {"DOCUMENT", "TARGET"},
            &runCompile};
}

} // namespace zentaric::cli
