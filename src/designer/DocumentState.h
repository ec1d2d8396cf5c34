#pragma once

// The designer's current document and whether the design still is what that document holds.
// A design is compared as saving would write it, so that only what a document keeps counts.

#include "model/ClassModel.h"

#include <optional>
#include <string>

namespace zentaric {

class TDocumentState {
public:
    // A design of no document; `design` is the design now, against which later changes are seen.
    void startWithoutDocument(const TClassModel& design);
    // The design was opened from or saved to `path`, and `design` is what the document holds.
    void setDocument(const std::string& path, const TClassModel& design);
    // The document without what it holds: the design counts as modified until it is saved. So is a
    // design brought back from the recovery file, whatever it holds.
    void setDocument(const std::string& path);

    bool hasDocument() const { return !path_.empty(); }
    const std::string& path() const { return path_; }
    // The file name of the document, without its folder; empty without a document.
    std::string documentName() const;
    bool isModified(const TClassModel& design) const;

private:
    std::string path_;
    std::optional<TClassModel> saved_; // none: modified whatever the design holds
};

// The error box of a document that cannot be opened: the file, then the reader's reason.
std::string openFailedMessage(const std::string& path, const std::string& reason);

} // namespace zentaric
