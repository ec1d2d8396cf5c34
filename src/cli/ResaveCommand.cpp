#include "cli/Commands.h"
#include "cli/Designer.h"

namespace zentaric::cli {
namespace {

// TARGET is the name confirmed in the save dialog.
int runResave(const TArguments& args, TCliIo& io)
{
    const auto designer = startDesigner(args, io);
    if (!designer)
        return kExitFailed;
    const TResult<std::string> written = designer->session.saveDocument(args.operand(1));
    if (!written)
        return kExitFailed;
    io.out << written.value() << '\n';
    return kExitDone;
}

} // namespace

TCommand resaveCommand() { return {"resave", {}, {"DOCUMENT", "TARGET"}, &runResave}; }

} // namespace zentaric::cli
