#include "cli/Commands.h"
#include "cli/Designer.h"

namespace zentaric::cli {
namespace {

int runGenerate(const TArguments& args, TCliIo& io)
{
    auto model = startDesigner(args.operand(0), io);
    if (!model)
        return kExitFailed;
    const auto panes = generateAsAsked(args, *model, io);
    if (!panes)
        return kExitFailed;
    printLines(io, args.has("--example") ? panes->example : panes->source);
    return kExitDone;
}

int runEnum(const TArguments& args, TCliIo& io)
{
    auto model = startDesigner(args.operand(0), io);
    if (!model)
        return kExitFailed;
    applyCommentsOption(args, *model);
    const EnumGeneration generated = showEnumDialogAndReplaceCode(*model, io);
    if (generated.message)
        return kExitFailed;
    printLines(io, generated.lines);
    return kExitDone;
}

int runStruct(const TArguments& args, TCliIo& io)
{
    auto model = startDesigner(args.operand(0), io);
    if (!model)
        return kExitFailed;
    applyCommentsOption(args, *model);
    printLines(io, showStructDialogAndRegenerate(*model));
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
