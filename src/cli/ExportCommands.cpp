/*
 * Exports a document's generated class code to the file named by the second operand, and describes
 * the export and compile commands. generateAndExport hands the session a callback that does the
 * generating, prints the resulting name and returns the live designer; runExport only tests that
 * for null.
 */
#include "cli/Commands.h"
#include "cli/Designer.h"

namespace zentaric::cli {

std::unique_ptr<TCliDesigner> generateAndExport(const TArguments& args, TCliIo& io)
{
    auto designer = startDesigner(args, io);
    if (!designer)
        return nullptr;
    TDesignerSession& session = designer->session;
    // Only the source pane is exported, so the example goes to a discarding writer. The callback's
    // false reports a refused generate to exportGenerated.
    const TExportResult exported = session.exportGenerated(args.operand(1), [&](PaneWriter& source) {
        PaneWriter example = PaneWriter::discarding();
        return generateAsAsked(args, session, source, example);
    });
    // A result that holds an empty name counts as failure too.
    if (!exported || exported->empty())
        return nullptr;
    io.out << exported.value() << '\n';
    return designer;
}

namespace {

int runExport(const TArguments& args, TCliIo& io) { return generateAndExport(args, io) ? kExitDone : kExitFailed; }

} // namespace

const TOption kEnumOption{"--enum", "", {}};
const TOption kStructOption{"--struct", "", {}};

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
            {kCommentsOption, kEnumOption, kStructOption, {"--unit", "NAME", {}}, {"--compiler", "PATH", {}}},
            {"DOCUMENT", "TARGET"},
            &runCompileCommand};
}

} // namespace zentaric::cli
