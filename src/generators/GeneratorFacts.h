#pragma once

// What the generators are told about a language: its class, enumeration and structure generators
// and how the panes draw what they wrote. The language table names them for every language.

#include "model/ClassModel.h"
#include "model/LanguageProfile.h"

#include <string>

namespace zentaric {

class PaneWriter;

inline constexpr const char* kDefaultUnitName = "Unit1";

// What a class generator is told besides the model.
struct TGenerateOptions {
    std::string unitName = kDefaultUnitName; // only the languages that ask for it write it
    // Every accessor body on lines of its own, as the update puts each into a region: the
    // languages that write an accessor on one line (C++) then spread it over several.
    bool bodiesOnOwnLines = false;
};

using TClassGenerator = void (*)(const TClassModel& model, const TGenerateOptions& options, PaneWriter& source,
                                 PaneWriter& example);
using TEnumGenerator = void (*)(PaneWriter& pane, const TEnumModel& enumModel, TCommentStyle style);
using TStructGenerator = void (*)(PaneWriter& pane, const TStructModel& structModel, TCommentStyle style);

struct TPaneStyle {
    TStyler styler = TStyler::None;
    bool caseSensitive = false;
    bool operator==(const TPaneStyle&) const = default;
};

// How the two panes draw what a class generator wrote.
struct TGeneratorFacts {
    TPaneStyle exampleStyle{};
    TPaneStyle sourceStyle{};
};

} // namespace zentaric
