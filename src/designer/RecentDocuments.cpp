#include "designer/RecentDocuments.h"

#include "model/MessageFormat.h"

#include <algorithm>

namespace zentaric {

TRecentDocuments::TRecentDocuments(const std::vector<std::string>& stored)
{
    for (const std::string& path : stored)
        if (!path.empty() && paths_.size() < kRecentDocumentLimit &&
            std::find(paths_.begin(), paths_.end(), path) == paths_.end())
            paths_.push_back(path);
}

void TRecentDocuments::add(const std::string& path)
{
    remove(path);
    paths_.insert(paths_.begin(), path);
    if (paths_.size() > kRecentDocumentLimit)
        paths_.resize(kRecentDocumentLimit);
}

void TRecentDocuments::remove(const std::string& path) { std::erase(paths_, path); }

std::string missingRecentDocumentMessage(const std::string& path)
{
    return formatMessage(kRecentDocumentGone, {path});
}

} // namespace zentaric
