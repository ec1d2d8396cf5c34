#pragma once

// Checks of the designer's add commands and the status summary: the window and the headless
// designer show the same messages and values.

#include "model/ClassModel.h"
#include "model/Outcome.h"
#include "model/Texts.h"

#include <optional>
#include <string>
#include <vector>

namespace zentaric {

// All checks run; each failed one gives its message, in order. Empty: the entry may be added.
std::vector<std::string> propertyInputMessages(const TPropertyEntry& input);
std::vector<std::string> methodInputMessages(const TMethodEntry& input);
// The structure dialog stops at the first empty field: data type, access level, name.
TResult<void> checkStructMemberInput(const TStructMember& input);

struct TStatusRow {
    std::string element;
    std::string value;
    bool operator==(const TStatusRow&) const = default;
};

struct TStatusSummary {
    std::vector<TStatusRow> rows;
    std::optional<TOutcome> notice; // shown while the rows are filled: no language selected
};

// The language is named by its caption, empty for none.
TStatusSummary statusSummary(const TClassModel& model, const std::string& languageCaption);

} // namespace zentaric
