#include "generators/Generation.h"

#include "generators/Generators.h"

#include <array>

namespace zentaric {
namespace {

using GeneratorFn = GeneratedPanes (*)(const TClassModel&, const std::string&);

struct TDispatch {
    TStyler styler;
    bool exampleCaseSensitive;
    bool sourceCaseSensitive;
    GeneratorFn generate;
};

GeneratedPanes vb6(const TClassModel& m, const std::string&) { return GenerateVB6(m); }
GeneratedPanes vbNet(const TClassModel& m, const std::string&) { return GenerateVBNet(m); }
GeneratedPanes cSharp(const TClassModel& m, const std::string&) { return GenerateCSharp(m); }
GeneratedPanes java(const TClassModel& m, const std::string&) { return GenerateJava(m); }

// Index 0..6; the Pascal source pane is case-insensitive here although the profile made it sensitive.
constexpr std::array<TDispatch, 7> kDispatch{{
    {TStyler::Basic, false, false, &vb6},
    {TStyler::Basic, false, false, &vbNet},
    {TStyler::CSharp, true, true, &cSharp},
    {TStyler::Pascal, true, false, &GenerateDelphi},
    {TStyler::Pascal, true, false, &GenerateDelphi},
    {TStyler::Pascal, true, false, &GenerateDelphi},
    {TStyler::CSharp, true, true, &java},
}};

} // namespace

bool asksForUnitName(TTargetLanguage language)
{
    return language == TTargetLanguage::Delphi7 || language == TTargetLanguage::Delphi2007 ||
           language == TTargetLanguage::DelphiNet;
}

GenerateResult Generate(const TClassModel& model, const std::string& unitName)
{
    GenerateResult result;
    const int index = static_cast<int>(model.language);
    if (index < 0 || index >= static_cast<int>(kDispatch.size())) {
        result.refused = true;
        result.message = kNoLanguageText;
        result.caption = kNoLanguageCaption;
        return result;
    }
    const TDispatch& d = kDispatch[static_cast<std::size_t>(index)];
    result.exampleStyle = {d.styler, d.exampleCaseSensitive};
    result.sourceStyle = {d.styler, d.sourceCaseSensitive};
    result.panes = d.generate(model, unitName);
    return result;
}

} // namespace zentaric
