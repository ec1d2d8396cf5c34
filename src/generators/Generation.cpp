#include "generators/Generation.h"

namespace zentaric {

GenerateResult GenerateInto(TClassGenerator write, const TGeneratorFacts& facts, const TClassModel& model,
                            PaneWriter& source, PaneWriter& example, const std::string& unitName)
{
    GenerateResult result;
    if (!write) {
        result.refusal = TOutcome::information(kNoLanguageText, kNoLanguageCaption);
        return result;
    }
    result.exampleStyle = facts.exampleStyle;
    result.sourceStyle = facts.sourceStyle;
    write(model, TGenerateOptions{unitName}, source, example);
    return result;
}

} // namespace zentaric
