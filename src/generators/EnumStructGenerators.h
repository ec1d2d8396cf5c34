#pragma once

// The enumeration and structure declarations the two dialogs generate into their own code panes.

#include "generators/GeneratorFacts.h"
#include "model/ClassModel.h"
#include "model/Outcome.h"

#include <optional>
#include <string>

namespace zentaric {


// The forms the language table names.
void WriteVBNetEnum(PaneWriter& pane, const TEnumModel& enumModel, TCommentStyle style);
void WriteCSharpEnum(PaneWriter& pane, const TEnumModel& enumModel, TCommentStyle style);
void WriteJavaEnum(PaneWriter& pane, const TEnumModel& enumModel, TCommentStyle style);
void WriteVBNetStruct(PaneWriter& pane, const TStructModel& structModel, TCommentStyle style);
void WriteCSharpStruct(PaneWriter& pane, const TStructModel& structModel, TCommentStyle style);

// The language's form; none (nullptr) writes no lines.
TResult<Lines> GenerateEnum(const TEnumModel& enumModel, TEnumGenerator write, TCommentStyle style);
// The language's form; none (nullptr) writes the Visual Basic form.
Lines GenerateStruct(const TStructModel& structModel, TStructGenerator write, TCommentStyle style);

} // namespace zentaric
