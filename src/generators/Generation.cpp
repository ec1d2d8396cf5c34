/*
 * Runs a class generator into two writers the caller owns and returns only the pane styles; a null
 * generator is refused before anything is written.
 */
#include "generators/Generation.h"

namespace zentaric {

GenerateResult GenerateInto(TClassGenerator write, const TGeneratorFacts& facts, const TClassModel& model,
                            PaneWriter& source, PaneWriter& example, const std::string& unitName)
{
    if (!write)
        return TOutcome::information(kNoLanguageText, kNoLanguageCaption);
    write(model, TGenerateOptions{unitName}, source, example);
    return TGenerated{{}, facts.exampleStyle, facts.sourceStyle};
}

} // namespace zentaric
