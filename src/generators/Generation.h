#pragma once

#include "generators/GeneratorFacts.h"
#include "generators/Rules.h"
#include "model/ClassModel.h"
#include "model/Outcome.h"

#include <optional>
#include <string>

namespace zentaric {

struct GenerateResult {
    std::optional<TOutcome> refusal; // no generator for the language: the panes stay as they were
    GeneratedPanes panes;
    TPaneStyle exampleStyle;
    TPaneStyle sourceStyle;
};

// The Generate command with a language's class generator, the lines of both panes handed to the two
// writers. Without a generator (nullptr) it refuses and writes nothing.
GenerateResult GenerateInto(TClassGenerator write, const TGeneratorFacts& facts, const TClassModel& model,
                            PaneWriter& source, PaneWriter& example, const std::string& unitName = kDefaultUnitName);

} // namespace zentaric
