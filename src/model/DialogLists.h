#pragma once

// Choice lists the enumeration and structure dialogs fill for the selected language when shown.

#include "model/ClassModel.h"

#include <string>
#include <vector>

namespace zentaric {

struct TEnumDialogLists {
    std::vector<std::string> accessLevels; // empty: the language has no enumerations
    bool flagsEnabledChanges;              // whether the Flags box's enabled state is set at all
    bool flagsEnabled;
};

struct TStructDialogLists {
    std::vector<std::string> structAccessLevels;
    std::vector<std::string> memberAccessLevels;
};

TEnumDialogLists enumDialogLists(TTargetLanguage language);
TStructDialogLists structDialogLists(TTargetLanguage language);

// The text an access-level box shows after a dialog has refilled it: always the first item, so a
// level chosen earlier or read from a class document is lost on every showing. A box left without
// items keeps what it showed.
std::string shownAfterRefill(const std::string& shown, const std::vector<std::string>& items);

} // namespace zentaric
