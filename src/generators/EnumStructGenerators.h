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

class PaneWriter;

// The forms the language table names.
void WriteVBNetEnum(PaneWriter& pane, const TEnumModel& enumModel, TCommentStyle style);
void WriteCSharpEnum(PaneWriter& pane, const TEnumModel& enumModel, TCommentStyle style);
void WriteJavaEnum(PaneWriter& pane, const TEnumModel& enumModel, TCommentStyle style);
void WriteVBNetStruct(PaneWriter& pane, const TStructModel& structModel, TCommentStyle style);
void WriteCSharpStruct(PaneWriter& pane, const TStructModel& structModel, TCommentStyle style);

EnumGeneration GenerateEnum(const TEnumModel& enumModel, TTargetLanguage language, TCommentStyle style);
Lines GenerateStruct(const TStructModel& structModel, TTargetLanguage language, TCommentStyle style);

} // namespace zentaric
