#pragma once

// Unsaved work kept over a close or a crash. Every designer keeps its own: one file in the folder
// "Wiederherstellung" of the user's data folder, named for this designer, holding the design and
// the path of its document together, so that one atomic write replaces both and no crash can pair
// a design with another document's name. The file is a class document that "Klasse öffnen" opens
// too; the path rides in a comment before its root, which the document reader passes over.
//
// A lock on a companion file, held while the designer runs, tells a live recovery from one whose
// designer ended: another designer's live recovery is never read, written or removed. A start
// without a document restores the newest abandoned one and lists the others, which stay until the
// person discards them. The pair of files that earlier versions wrote ("Wiederherstellung.ztc" and
// ".txt" in the data folder) is moved into the folder once.
//
// Written while the design has unsaved changes (the front's 30-second tick and its close), removed
// when the work is saved or back to what its document holds.

#include "designer/DesignerSession.h"

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentaric {

// A recovery of an earlier designer that stays where it is.
struct TKeptRecovery {
    std::string file;
    std::string documentPath; // empty for a design of no document, or a path that cannot be trusted
    std::time_t written = 0;
    bool operator==(const TKeptRecovery&) const = default;
};

struct TRecoveryStart {
    std::optional<std::string> status; // the status bar's text; none when nothing was restored
    std::vector<TKeptRecovery> others; // newest first
};

// The bytes of a recovery: the document's bytes with DOCUMENTPATH before the root.
std::string recoveryBytes(std::string_view documentBytes, std::string_view documentPath);
// The document path a recovery holds; empty when it holds none or one that cannot be trusted (not
// absolute, a control character: it would be saved relative to wherever the next start runs, or
// a NUL would split what the title shows from where saving writes).
std::string recoveredDocumentPath(std::string_view recoveryBytes);

// The list of recoveries the person is asked about: document name, time and file of each.
std::string keptRecoveriesText(const std::vector<TKeptRecovery>& recoveries);

class TRecovery {
public:
    // DATAFOLDER is the user's data folder; the recovery folder in it is made when first written to.
    TRecovery(TDesignerSession& session, std::string dataFolder);
    ~TRecovery();
    TRecovery(const TRecovery&) = delete;
    TRecovery& operator=(const TRecovery&) = delete;

    std::string folder() const;
    // This designer's recovery file; empty until it wrote or restored one.
    std::string file() const;
    // Where an unreadable recovery is set aside, for the first one.
    std::string setAsidePath() const;

    // After a change of the design or its document: true while there is unsaved work, which the
    // front's tick then writes; without any, this designer's file is removed.
    bool follow();
    // The tick: writes the design unless it was written as it is, through the checks of saving (a
    // character a document cannot hold, the document limits). A failure's text is the status bar's.
    TResult<void> write();
    // Closing: unsaved work is written, otherwise this designer's file is removed.
    TResult<void> close();
    // A start without a document: the newest abandoned recovery comes back into the session and
    // becomes this designer's; the others are listed. One that cannot be read (its error already
    // shown) is set aside and the next one tried.
    TRecoveryStart restore();
    // The person's choice for recoveries listed: removed, unless another designer took one meanwhile.
    void discard(const std::vector<TKeptRecovery>& recoveries);

private:
    TResult<void> lockOwnFile();
    void remove();
    void migrateOldPair(std::vector<std::string>& notes);

    TDesignerSession& session_;
    std::string dataFolder_;
    std::string id_;      // the name of this designer's file, without ".ztc"
    int lockFd_ = -1;
    bool owned_ = false; // the file exists and is this designer's: written or restored by it
    std::optional<std::uint64_t> writtenRevision_;
};

} // namespace zentaric
