/*
 * Prints generated code on io.out for the generate, enum and struct commands. Each handler starts
 * a designer from the document, applies its options to the session and then prints; a null
 * designer ends in kExitFailed. The generate command streams one pane through a writer, while enum
 * and struct print lines already collected.
 */
#include "cli/Commands.h"
#include "cli/Designer.h"

#include <iterator>

namespace zentaric::cli {
namespace {

int runGenerate(const TArguments& args, TCliIo& io)
{
    const auto designer = startDesigner(args, io);
    if (!designer)
        return kExitFailed;
    // The printed pane goes out in chunks as it is written and the other is dropped: a class of
    // many members is never held whole as text or lines.
    const PaneWriter::Flush print = [&io](std::string_view text) { io.out.write(text.data(), std::ssize(text)); };
    const bool example = args.has("--example");
    // Exactly one of the two writers prints: with --example the source is discarded and the
    // example goes out, otherwise the reverse. Both must exist because generateAsAsked fills both
    // panes.
    PaneWriter source = example ? PaneWriter::discarding() : PaneWriter(print);
    PaneWriter examplePane = example ? PaneWriter(print) : PaneWriter::discarding();
    if (!generateAsAsked(args, designer->session, source, examplePane))
        return kExitFailed;
    (example ? examplePane : source).finish();
    return kExitDone;
}

int runEnum(const TArguments& args, TCliIo& io)
{
    const auto designer = startDesigner(args, io);
    if (!designer)
        return kExitFailed;
    applyCommentsOption(args, designer->session);
    // A failed enumeration ends this command, whereas applyGenerateOptions carries on with empty
    // enumeration code.
    const TResult<Lines> generated = showEnumDialogAndReplaceCode(designer->session);
    if (!generated)
        return kExitFailed;
    printLines(io, generated.value());
    return kExitDone;
}

int runStruct(const TArguments& args, TCliIo& io)
{
    const auto designer = startDesigner(args, io);
    if (!designer)
        return kExitFailed;
    applyCommentsOption(args, designer->session);
    // The structure comes back as plain lines, not as a TResult, so there is no failure to check.
    printLines(io, showStructDialogAndRegenerate(designer->session));
    return kExitDone;
}

} // namespace

TCommand generateCommand()
{
    return {"generate",
            {{"--example", "", {}}, kCommentsOption, {"--enum", "", {}}, {"--struct", "", {}}, {"--unit", "NAME", {}}},
            {"DOCUMENT"},
            &runGenerate};
}

TCommand enumCommand() { return {"enum", {kCommentsOption}, {"DOCUMENT"}, &runEnum}; }

TCommand structCommand() { return {"struct", {kCommentsOption}, {"DOCUMENT"}, &runStruct}; }

} // namespace zentaric::cli
