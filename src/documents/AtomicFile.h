#pragma once

#include "model/Outcome.h"
#include "model/Texts.h"

#include <optional>
#include <string>
#include <string_view>

#include <sys/stat.h>

namespace zentaric {

// Where a write to a path really goes: the path itself, or the file its links lead to. Links are
// followed only where the kernel's protected-symlinks rule would follow them (outside a sticky
// folder that everybody may write to, or a link of the writing user or of the folder's owner), so
// that nobody can plant a link that makes this program replace another user's file. A dangling
// link leads to the file it names; a loop is refused.
struct TWriteTarget {
    std::string path;              // the file that is created or replaced
    bool exists = false;
    struct stat existing {};       // of the file replaced, when it exists
};
// Refuses an empty file name, a folder and anything else that is not a regular file (a device, a
// pipe, a socket), before a byte is written; the failure's text is the reason.
TResult<TWriteTarget> resolveWriteTarget(const std::string& path);

// Writes to a temporary file beside the target, syncs it and renames it over the target, so a
// failed write (full disk, no access, a folder gone) never leaves a half-written file or destroys
// the one already there, and a crash leaves one of the two whole. An existing file keeps its
// permissions, and its owner and group when root replaces it; a link keeps pointing to the
// replaced file. Temporary files of earlier writes to the same target whose process is gone are
// removed first. Nothing reaches the target unless commit() succeeds.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(const std::string& path);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // Writes after the first failure do nothing; commit() tells it.
    void write(std::string_view bytes);
    // Puts the file in place; fails with the reason of this or an earlier step.
    TResult<void> commit();
    void discard();

private:
    void fail(int err);

    TWriteTarget target_;
    std::string temp_;
    int fd_ = -1;
    std::optional<std::string> failure_; // the reason of the first failure
};

// The points between the steps of a commit where a test may stop the write as a crash or a failing
// disk would: the bytes are in the temporary file, then on disk, and the rename is next. The hook
// returns true to fail the write there (with EIO); it may as well end the process.
enum class TAtomicWriteStep { Written, Synced };
using TAtomicWriteFault = bool (*)(TAtomicWriteStep step, const std::string& target);
// None by default; the previous hook is returned.
TAtomicWriteFault setAtomicWriteFault(TAtomicWriteFault fault);

// The whole of a write in one call; a failure's text is the reason.
TResult<void> writeFileAtomically(const std::string& path, std::string_view bytes);

} // namespace zentaric
