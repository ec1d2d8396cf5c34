#pragma once

// The enumeration and structure declarations the two dialogs generate into their own code panes.

#include "model/ClassModel.h"
#include "model/Outcome.h"

#include <optional>
#include <string>

namespace zentaric {

struct EnumGeneration {
    std::optional<TOutcome> message; // set when nothing was generated (empty name)
    Lines lines;                        // tabs already stored as four blanks
};

EnumGeneration GenerateEnum(const TEnumModel& enumModel, TTargetLanguage language, TCommentStyle style);
Lines GenerateStruct(const TStructModel& structModel, TTargetLanguage language, TCommentStyle style);

} // namespace zentaric
