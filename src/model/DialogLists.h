#pragma once

// Choice lists the enumeration and structure dialogs fill for the selected language when shown.

#include <string>
#include <vector>

namespace zentaric {

struct TEnumDialogLists {
    std::vector<std::string> accessLevels{}; // empty: the language has no enumerations
    bool flagsEnabledChanges = false;      // whether the Flags box's enabled state is set at all
    bool flagsEnabled = false;
};

struct TStructDialogLists {
    std::vector<std::string> structAccessLevels{};
    std::vector<std::string> memberAccessLevels{};
};

// The structure dialog's lists wherever Visual Basic's are not given, with nothing selected too.
const TStructDialogLists& cStyleStructLists();

// The text a refilled access-level box shows: the one already shown when it is an item of the new
// list (compared exactly), otherwise the first item. A level chosen earlier or read from a class
// document thereby survives the refill that every showing of a dialog does.
std::string keptOrFirst(const std::string& shown, const std::vector<std::string>& items);

} // namespace zentaric
