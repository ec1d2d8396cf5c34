#include "cli/Commands.h"
#include "cli/Designer.h"

#include "model/MessageFormat.h"

namespace zentaric::cli {
namespace {

// Prints what the update would write or writes; --check writes nothing and tells by its exit code
// whether the file is up to date, for build scripts.
int runUpdate(const TArguments& args, TCliIo& io)
{
    auto designer = startDesigner(args, io);
    if (!designer)
        return kExitFailed;
    TDesignerSession& session = designer->session;
    applyGenerateOptions(args, session);
    const TResult<TClassFileUpdate> prepared = session.classFileUpdate(args.operand(1));
    if (!prepared) {
        showMessage(io, prepared.failure());
        return kExitFailed;
    }
    const TClassFileUpdate& update = prepared.value();
    const bool check = args.has("--check");
    const bool force = args.has("--force");
    const bool refusedEdit = update.changed() && update.editedLine && !force;
    // A diff of what a refused update would write would show nothing that happens.
    if (args.has("--diff") && (check || !refusedEdit))
        io.out << classFileUpdateDiff(update);

    if (check) {
        if (!update.changed()) {
            io.out << formatMessage(kUpdateUpToDate, {update.path}) << '\n';
            return kExitDone;
        }
        if (update.editedLine)
            showMessage(io, handEditRefusal(update));
        for (const std::string& note : TDesignerSession::classFileUpdateNotes(update, false))
            showMessage(io, note);
        showMessage(io, formatMessage(kUpdateNotCurrent, {update.path}));
        return kExitFailed;
    }
    if (const TResult<void> written = session.applyClassFileUpdate(update, force); !written) {
        showMessage(io, written.failure());
        if (refusedEdit)
            showMessage(io, formatMessage(kUpdateForceHint, {backupPath(update)}));
        return kExitFailed;
    }
    for (const std::string& note : TDesignerSession::classFileUpdateNotes(update, force))
        showMessage(io, note);
    io.out << (update.changed() ? update.path : formatMessage(kUpdateUpToDate, {update.path})) << '\n';
    return kExitDone;
}

} // namespace

TCommand updateCommand()
{
    return {"update",
            {kCommentsOption, kEnumOption, kStructOption, {"--unit", "NAME", {}}, {"--check", "", {}},
             {"--diff", "", {}}, {"--force", "", {}}},
            {"DOCUMENT", "TARGET"},
            &runUpdate};
}

} // namespace zentaric::cli
