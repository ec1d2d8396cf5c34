#include "cli/Commands.h"
#include "cli/Designer.h"
#include "compilers/CompileCommand.h"
#include "compilers/CompilerDetection.h"
#include "documents/ClassFileExport.h"
#include "documents/TextCoding.h"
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
    // The class code pane goes to the file as it is generated, so that a class of many members is
    // never held whole; a refused generation leaves the target as it was.
    ClassFileExport file(model->language, model->className, args.operand(1));
    PaneWriter source([&file](std::string_view text) { file.addText(text); });
    PaneWriter example = PaneWriter::discarding();
    if (!generateAsAsked(args, *model, io, source, example)) {
        file.abandon();
        return std::nullopt;
    }
    source.finish();
    const TExportResult exported = file.finish();
    if (!exported.message.empty())
        showMessage(io, exported.message);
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
    // The designer's order: the path given, else the per-user setting, else what detection finds.
    QtSettingsStore store;
    TReadPathsResult stored = readCompilerPaths(store);
    if (stored.error)
        showMessage(io, *stored.error);
    TCompilerPaths settings;
    std::string& path = *compilerPathField(settings, exported->language);
    if (args.has("--compiler"))
        path = *args.value("--compiler");
    else if (const std::string set = compilerPathFor(stored.paths, exported->language); !set.empty())
        path = set;
    else
        path = DetectCompilerPath(exported->language, currentDetectionSystem());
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

    const TTimeLimitResult limit = readTimeLimit(store);
    if (limit.error && limit.error != stored.error) // an unreadable store is told once
        showMessage(io, *limit.error);

    int argc = 1;
    char name[] = "zentaric-cli";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    const auto plan = planCompile(exported->language, step.compilerPath, exported->path, currentPlatform());
    const TCompileVerdict verdict = CompileRun::run(*plan, limit.seconds);
    // The compiler's output is shown by the same rule as every message.
    if (!verdict.details.empty())
        io.out << messageText(verdict.details) << (verdict.details.back() == '\n' ? "" : "\n");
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
