#include "cli/Commands.h"
#include "cli/Designer.h"
#include "generators/Generation.h"

namespace zentaric::cli {
namespace {

int runGenerate(const TArguments& args, TCliIo& io)
{
    auto model = startDesigner(args.operand(0), io);
    if (!model)
        return kExitFailed;
    // The enumeration and structure generators read the comment form too, so it is set first.
    applyCommentsOption(args, *model);
    // "Übernehmen" copies the dialog's code pane into the designer.
    if (args.has("--enum"))
        model->enumCode = showEnumDialogAndReplaceCode(*model, io).lines;
    if (args.has("--struct"))
        model->structCode = showStructDialogAndRegenerate(*model);

    // Without --unit the unit-name box counts as cancelled.
    const GenerateResult result = Generate(*model, args.value("--unit").value_or(kDefaultUnitName));
    if (result.refused) {
        showMessage(io, result.message);
        return kExitFailed;
    }
    printLines(io, args.has("--example") ? result.panes.example : result.panes.source);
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
