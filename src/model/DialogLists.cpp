#include "model/DialogLists.h"

#include <algorithm>

namespace zentaric {

TEnumDialogLists enumDialogLists(TTargetLanguage language)
{
    switch (language) {
    case TTargetLanguage::VBNet:
        return {{"Public", "Private", "Friend", "Protected", "Protected Friend"}, true, true};
    case TTargetLanguage::CSharp:
        return {{"public", "internal"}, true, true};
    case TTargetLanguage::Java:
        return {{"public", "protected", "private"}, true, false};
    default:
        return {{}, false, false};
    }
}

TStructDialogLists structDialogLists(TTargetLanguage language)
{
    if (language == TTargetLanguage::VBNet)
        return {{"Public", "Friend", "Private"}, {"Public", "Friend", "Private"}};
    return {{"private", "internal", "public"}, {"public", "internal", "private"}};
}

std::string keptOrFirst(const std::string& shown, const std::vector<std::string>& items)
{
    if (std::find(items.begin(), items.end(), shown) != items.end())
        return shown;
    return items.empty() ? shown : items.front();
}

} // namespace zentaric
