/*
 * Checks Generate, which picks a generator and the styles of the two panes from the language
 * stored in the model. The tests fill a sample model, set its language and look at the result,
 * which holds either the panes with their styles or a message when no language is chosen. They
 * cover the styles and the refusal, the agreement with the generators called directly, and the
 * removal of tabs from the output.
 */
#include "generators/Generation.h"
#include "generators/Generators.h"
#include "languages/ByLanguage.h"

#include "LinesMatcher.h"
#include "SampleModels.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace zentaric;
using namespace zentaric::samples;

TEST(GenerateDriver, DispatchStylersAndRefusal)
{
    // The two panes can differ in style: the three Delphi rows expect true in the example's second
    // field and false in the source's. The refused row leaves its styles empty, since the loop
    // moves on before reading them.
    const struct {
        TTargetLanguage language;
        bool refused;
        TPaneStyle example;
        TPaneStyle source;
    } rows[] = {
        {TTargetLanguage::VB6, false, {TStyler::Basic, false}, {TStyler::Basic, false}},
        {TTargetLanguage::VBNet, false, {TStyler::Basic, false}, {TStyler::Basic, false}},
        {TTargetLanguage::CSharp, false, {TStyler::CSharp, true}, {TStyler::CSharp, true}},
        {TTargetLanguage::Delphi7, false, {TStyler::Pascal, true}, {TStyler::Pascal, false}},
        {TTargetLanguage::Delphi2007, false, {TStyler::Pascal, true}, {TStyler::Pascal, false}},
        {TTargetLanguage::DelphiNet, false, {TStyler::Pascal, true}, {TStyler::Pascal, false}},
        {TTargetLanguage::Java, false, {TStyler::CSharp, true}, {TStyler::CSharp, true}},
        {TTargetLanguage::Cpp, false, {TStyler::Cpp, true}, {TStyler::Cpp, true}},
        {TTargetLanguage::None, true, {}, {}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.language));
        // A fresh model for each row, so nothing carries over from the language before.
        TClassModel m = richModel(TCommentStyle::XmlFormat);
        m.language = r.language;
        const GenerateResult result = Generate(m);
        if (r.refused) {
            EXPECT_EQ(result, GenerateResult(TOutcome::information("Bitte Sprache auswählen", "Sprache wählen")));
            continue;
        }
        ASSERT_TRUE(result.ok());
        EXPECT_EQ(result->exampleStyle, r.example);
        EXPECT_EQ(result->sourceStyle, r.source);
    }
}

TEST(GenerateDriver, RunsTheLanguagesGenerator)
{
    const struct {
        TTargetLanguage language;
        // Calling the generator directly supplies the expected panes, so this test follows changes
        // in generated text and fails only when Generate hands out something else.
        GeneratedPanes (*generator)(const TClassModel&);
    } rows[] = {
        {TTargetLanguage::VB6, &GenerateVB6},
        {TTargetLanguage::VBNet, &GenerateVBNet},
        {TTargetLanguage::CSharp, &GenerateCSharp},
        {TTargetLanguage::Cpp, &GenerateCpp},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.language));
        TClassModel m = richModel(TCommentStyle::NormalForm);
        m.language = r.language;
        const GeneratedPanes expected = r.generator(m);
        // Without this, two empty source panes would compare equal and the row would prove
        // nothing.
        ASSERT_FALSE(expected.source.empty());
        const GenerateResult first = Generate(m);
        EXPECT_TRUE(linesEqual(expected.source, first->panes.source));
        EXPECT_TRUE(linesEqual(expected.example, first->panes.example));
    }
}

// A tab typed into any value, or standing in the accepted code, reaches no pane.
TEST(GenerateDriver, PanesHoldNoTabs)
{
    // Tabs go into names, types, parameters, an import and the accepted code, at the start, middle
    // or end of the text, since these reach the panes by different routes.
    TClassModel m = richModel(TCommentStyle::XmlFormat);
    m.className = "A\tB";
    m.namespaceName = "N\t";
    m.imports = {"\tSystem"};
    m.properties = {{"P\t", "\tString", "schreiben/lesen"}};
    m.methods = {{"M", "public", "kein", "int a,\tint b", "\t"}};
    m.events = {{"E", "public", "\t"}};
    for (int index = 0; index <= 6; ++index) {
        m.language = languageFromIndex(index);
        const GenerateResult result = Generate(m);
        for (const Lines* pane : {&result->panes.source, &result->panes.example})
            for (const auto& line : *pane)
                EXPECT_EQ(line.find('\t'), std::string::npos) << "language " << index << ": " << quotedLine(line);
    }
    m.language = TTargetLanguage::CSharp;
    const Lines source = Generate(m)->panes.source;
    // Shows that the tab is replaced and not dropped: "int a,\tint b" comes out with four blanks
    // after the comma. The return type "kein" becomes void in C#.
    EXPECT_NE(std::find(source.begin(), source.end(), "        public void M(int a,    int b)"), source.end());
}
