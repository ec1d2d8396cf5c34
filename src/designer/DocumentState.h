#pragma once

// The designer's current document and whether the design still is what that document holds.
// A design is compared as the text saving would write, so that only what a document keeps counts.

#include <optional>
#include <string>

namespace zentaric {

class TDocumentState {
public:
    // A design of no document; `design` is its text now, against which later changes are seen.
    void startWithoutDocument(const std::string& design);
    // The design was opened from or saved to `path`, and `design` is the text the document holds.
    void setDocument(const std::string& path, const std::string& design);
    // A design brought back from the recovery file: unsaved until it is saved, whatever it holds.
    void setRecovered(const std::string& path);

    bool hasDocument() const { return !path_.empty(); }
    const std::string& path() const { return path_; }
    // The file name of the document, without its folder; empty without a document.
    std::string documentName() const;
    bool isModified(const std::string& design) const;

private:
    std::string path_;
    std::optional<std::string> saved_; // none: modified whatever the design holds
};

// The error box of a document that cannot be opened: the file, then the reader's reason.
std::string openFailedMessage(const std::string& path, const std::string& reason);

} // namespace zentaric
