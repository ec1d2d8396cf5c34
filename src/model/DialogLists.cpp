#include "model/DialogLists.h"

#include <algorithm>

namespace zentaric {

const TStructDialogLists& cStyleStructLists()
{
    static const TStructDialogLists lists{
        .structAccessLevels = {"private", "internal", "public"},
        .memberAccessLevels = {"public", "internal", "private"},
    };
    return lists;
}

std::string keptOrFirst(const std::string& shown, const std::vector<std::string>& items)
{
    if (std::find(items.begin(), items.end(), shown) != items.end())
        return shown;
    return items.empty() ? shown : items.front();
}

} // namespace zentaric
