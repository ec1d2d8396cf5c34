#include "generators/Generation.h"

#include "generators/Generators.h"

#include <array>

namespace zentaric {
namespace {

using WriterFn = void (*)(const TClassModel&, const std::string&, PaneWriter&, PaneWriter&);

struct TDispatch {
    TStyler styler;
    bool exampleCaseSensitive;
    bool sourceCaseSensitive;
    WriterFn write;
};

void vb6(const TClassModel& m, const std::string&, PaneWriter& s, PaneWriter& e) { WriteVB6(m, s, e); }
void vbNet(const TClassModel& m, const std::string&, PaneWriter& s, PaneWriter& e) { WriteVBNet(m, s, e); }
void cSharp(const TClassModel& m, const std::string&, PaneWriter& s, PaneWriter& e) { WriteCSharp(m, s, e); }
void java(const TClassModel& m, const std::string&, PaneWriter& s, PaneWriter& e) { WriteJava(m, s, e); }

// Index 0..6; the Pascal source pane is case-insensitive here although the profile made it sensitive.
constexpr std::array<TDispatch, 7> kDispatch{{
    {TStyler::Basic, false, false, &vb6},
    {TStyler::Basic, false, false, &vbNet},
    {TStyler::CSharp, true, true, &cSharp},
    {TStyler::Pascal, true, false, &WriteDelphi},
    {TStyler::Pascal, true, false, &WriteDelphi},
    {TStyler::Pascal, true, false, &WriteDelphi},
    {TStyler::CSharp, true, true, &java},
}};

} // namespace

bool asksForUnitName(TTargetLanguage language)
{
    return language == TTargetLanguage::Delphi7 || language == TTargetLanguage::Delphi2007 ||
           language == TTargetLanguage::DelphiNet;
}

GenerateResult GenerateInto(const TClassModel& model, PaneWriter& source, PaneWriter& example,
                            const std::string& unitName)
{
    GenerateResult result;
    const int index = static_cast<int>(model.language);
    if (index < 0 || index >= static_cast<int>(kDispatch.size())) {
        result.refusal = TOutcome::information(kNoLanguageText, kNoLanguageCaption);
        return result;
    }
    const TDispatch& d = kDispatch[static_cast<std::size_t>(index)];
    result.exampleStyle = {d.styler, d.exampleCaseSensitive};
    result.sourceStyle = {d.styler, d.sourceCaseSensitive};
    d.write(model, unitName, source, example);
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
