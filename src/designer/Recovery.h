#pragma once

// Unsaved work kept over a close or a crash: the design in "Wiederherstellung.ztc" and the path of
// its document beside it in "Wiederherstellung.txt", in the user's data folder. Written while the
// design has unsaved changes (the front's 30-second tick and its close), brought back at a start
// without a document, set aside when it cannot be read, removed when the work is saved or back to
// what its document holds. Only the file this designer wrote or brought back is ever removed: one
// left by another run waits for a start that restores it.

#include "designer/DesignerSession.h"

#include <cstdint>
#include <optional>
#include <string>

namespace zentaric {

class TRecovery {
public:
    // FOLDER is the user's data folder; it is made when first written to.
    TRecovery(TDesignerSession& session, std::string folder);

    std::string designPath() const;
    std::string documentPathFile() const;
    std::string setAsidePath() const;

    // After a change of the design or its document: true while there is unsaved work, which the
    // front's tick then writes; without any, the file this designer keeps is removed.
    bool follow();
    // The tick: writes the design unless it was written as it is, through the checks of saving (a
    // character a document cannot hold, the document limits). The status bar's text when it failed.
    std::optional<std::string> write();
    // Closing: unsaved work is written, otherwise the file this designer keeps is removed.
    std::optional<std::string> close();
    // A start without a document: the work kept comes back into the session. The status bar's text,
    // none when nothing was kept. One that cannot be read (its error already shown) is set aside.
    std::optional<std::string> restore();

private:
    void remove();

    TDesignerSession& session_;
    std::string folder_;
    bool owned_ = false; // the file is this designer's: written or restored by it
    std::optional<std::uint64_t> writtenRevision_;
};

} // namespace zentaric
