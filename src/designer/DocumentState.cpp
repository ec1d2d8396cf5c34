/*
 * Remembers the document's path and a copy of the design it holds, and compares the current design
 * with that copy on request. Setting a path without a design drops the copy, which makes every
 * design count as modified.
 */
#include "designer/DocumentState.h"

#include "documents/ClassDocument.h"
#include "model/MessageFormat.h"
#include "model/Texts.h"

#include <filesystem>

namespace zentaric {

void TDocumentState::startWithoutDocument(const TClassModel& design)
{
    path_.clear();
    saved_ = design;
}

void TDocumentState::setDocument(const std::string& path, const TClassModel& design)
{
    path_ = path;
    saved_ = design;
}

void TDocumentState::setDocument(const std::string& path)
{
    path_ = path;
    saved_.reset();
}

std::string TDocumentState::documentName() const
{
    return std::filesystem::path(path_).filename().string();
}

bool TDocumentState::isModified(const TClassModel& design) const
{
    // The copy is tested first because it may only be dereferenced when there is one.
    return !saved_ || !sameStoredDesign(*saved_, design);
}

// Looks for the path in quotes within the reason, so that the file is not named twice.
std::string openFailedMessage(const std::string& path, const std::string& reason)
{
    // A fault of the file itself names it already; a fault of its contents does not.
    if (reason.find("\"" + path + "\"") != std::string::npos)
        return reason;
    return formatMessage(kCannotOpenDocument, {path, reason});
}

} // namespace zentaric
