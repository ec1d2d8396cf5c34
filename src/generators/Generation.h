#pragma once

#include "generators/Rules.h"
#include "model/ClassModel.h"
#include "model/LanguageProfile.h"
#include "model/Languages.h"
#include "model/Outcome.h"

#include <string>

namespace zentaric {


struct TPaneStyle {
    TStyler styler = TStyler::None;
    bool caseSensitive = false;
    bool operator==(const TPaneStyle&) const = default;
};

struct GenerateResult {
    std::optional<TOutcome> refusal; // no generator for the language: the panes stay as they were
    GeneratedPanes panes;
    TPaneStyle exampleStyle;
    TPaneStyle sourceStyle;
};

// Whether Generate asks for a unit name before it runs (the Delphi variants).
bool asksForUnitName(TTargetLanguage language);

// The Generate command: run the generator of the model's language.
GenerateResult Generate(const TClassModel& model, const std::string& unitName = kDefaultUnitName);
// The same, with the lines of both panes handed to the two writers instead of kept in the result.
GenerateResult GenerateInto(const TClassModel& model, PaneWriter& source, PaneWriter& example,
                            const std::string& unitName = kDefaultUnitName);

} // namespace zentaric
