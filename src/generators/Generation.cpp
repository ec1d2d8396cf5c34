#include "generators/Generation.h"

namespace zentaric {

bool asksForUnitName(TTargetLanguage language)
{
    const TLanguage* row = languageRow(language);
    return row && row->generator.asksForUnitName;
}

GenerateResult GenerateInto(const TClassModel& model, PaneWriter& source, PaneWriter& example,
                            const std::string& unitName)
{
    GenerateResult result;
    const TLanguage* row = languageRow(model.language);
    if (!row || !row->generator.write) {
        result.refusal = TOutcome::information(kNoLanguageText, kNoLanguageCaption);
        return result;
    }
    result.exampleStyle = {row->profile.styler, row->profile.caseSensitive};
    result.sourceStyle = {row->profile.styler, row->generator.sourceCaseSensitive};
    row->generator.write(model, TGenerateOptions{unitName}, source, example);
    return result;
}

GenerateResult Generate(const TClassModel& model, const std::string& unitName)
{
    PaneWriter source;
    PaneWriter example;
    GenerateResult result = GenerateInto(model, source, example, unitName);
    result.panes = {source.take(), example.take()};
    return result;
}

} // namespace zentaric
