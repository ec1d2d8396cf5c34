#include "designer/DocumentState.h"

#include <filesystem>

namespace zentaric {

void TDocumentState::startWithoutDocument(const std::string& design)
{
    path_.clear();
    saved_ = design;
}

void TDocumentState::setDocument(const std::string& path, const std::string& design)
{
    path_ = path;
    saved_ = design;
}

void TDocumentState::setRecovered(const std::string& path)
{
    path_ = path;
    saved_.reset();
}

std::string TDocumentState::documentName() const
{
    return std::filesystem::path(path_).filename().string();
}

bool TDocumentState::isModified(const std::string& design) const { return !saved_ || *saved_ != design; }

std::string openFailedMessage(const std::string& path, const std::string& reason)
{
    return "Die Datei \"" + path + "\" kann nicht geöffnet werden:\n" + reason;
}

} // namespace zentaric
