#include "cli/Commands.h"
#include "cli/Designer.h"
#include "documents/ClassDocument.h"

namespace zentaric::cli {
namespace {

// TARGET is the name confirmed in the save dialog.
int runResave(const TArguments& args, TCliIo& io)
{
    auto model = startDesigner(args.operand(0), io);
    if (!model)
        return kExitFailed;
    const TSaveResult saved = SaveClassDocument(*model, args.operand(1));
    if (saved.error) {
        showMessage(io, *saved.error);
        return kExitFailed;
    }
    io.out << saved.writtenPath << '\n';
    return kExitDone;
}

} // namespace

TCommand resaveCommand() { return {"resave", {}, {"DOCUMENT", "TARGET"}, &runResave}; }

} // namespace zentaric::cli
