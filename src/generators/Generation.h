#pragma once

#include "generators/GeneratorFacts.h"
#include "generators/Rules.h"
#include "model/ClassModel.h"
#include "model/Outcome.h"

#include <optional>
#include <string>

namespace zentaric {

// What Generate wrote: the panes' lines when they were kept, and the style each pane is shown in.
struct TGenerated {
    GeneratedPanes panes; // empty when the lines went to writers that hand them on
    TPaneStyle exampleStyle;
    TPaneStyle sourceStyle;
    bool operator==(const TGenerated&) const = default;
};
// Refused when the language has no generator: the panes stay as they were.
using GenerateResult = TResult<TGenerated>;

// The Generate command with a language's class generator, the lines of both panes handed to the two
// writers. Without a generator (nullptr) it refuses and writes nothing.
GenerateResult GenerateInto(TClassGenerator write, const TGeneratorFacts& facts, const TClassModel& model,
                            PaneWriter& source, PaneWriter& example, const std::string& unitName = kDefaultUnitName);

} // namespace zentaric
