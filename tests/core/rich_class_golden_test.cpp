/*
 * Compares generated code with stored texts, one table row for each pairing of target language and
 * comment form. A row names two golden files, one for the source pane and one for the example
 * pane. The loop builds the sample model for the row's form, sets the language on it, runs
 * Generate and checks both panes line by line. Rows share no state, since the model is built anew
 * each time.
 */
#include "GoldenText.h"
#include "LinesMatcher.h"
#include "SampleModels.h"

#include "languages/ByLanguage.h"

#include <gtest/gtest.h>

#include <string>

using namespace zentaric;
using namespace zentaric::samples;

// One rich class through the generator the Generate command takes from the language table, for every
// language and comment form. A form the language does not write gives the same text as no comments;
// the fields a language has no place for are filled in all the same and must change nothing.
TEST(RichClassGolden, EveryLanguageUnderEveryCommentForm)
{
    using enum TCommentStyle;
    using Lang = TTargetLanguage;
    // Several rows share a file, so editing one golden text can move more than one language. The
    // example file depends on the language alone, never on the form. Delphi2007 takes its example
    // from Delphi7, and DelphiNet takes its source from Delphi2007, so delphi2007_rich_plain.txt
    // serves eight rows. XmlFormat names the plain file for VB6 and Java, while NormalForm has its
    // own text there.
    const struct {
        TTargetLanguage language;
        TCommentStyle style;
        const char* source;
        const char* example;
    } rows[] = {
        {Lang::VB6, XmlFormat, "vb6_rich_plain.txt", "vb6_rich_example.txt"},
        {Lang::VB6, NormalForm, "vb6_rich_normal.txt", "vb6_rich_example.txt"},
        {Lang::VB6, NoComments, "vb6_rich_plain.txt", "vb6_rich_example.txt"},
        {Lang::VB6, None, "vb6_rich_plain.txt", "vb6_rich_example.txt"},
        {Lang::VBNet, XmlFormat, "vbnet_rich_xml.txt", "vbnet_rich_example.txt"},
        {Lang::VBNet, NormalForm, "vbnet_rich_normal.txt", "vbnet_rich_example.txt"},
        {Lang::VBNet, NoComments, "vbnet_rich_plain.txt", "vbnet_rich_example.txt"},
        {Lang::VBNet, None, "vbnet_rich_plain.txt", "vbnet_rich_example.txt"},
        {Lang::CSharp, XmlFormat, "csharp_rich_xml.txt", "csharp_rich_example.txt"},
        {Lang::CSharp, NormalForm, "csharp_rich_normal.txt", "csharp_rich_example.txt"},
        {Lang::CSharp, NoComments, "csharp_rich_plain.txt", "csharp_rich_example.txt"},
        {Lang::CSharp, None, "csharp_rich_plain.txt", "csharp_rich_example.txt"},
        {Lang::Delphi7, XmlFormat, "delphi7_rich_plain.txt", "delphi7_rich_example.txt"},
        {Lang::Delphi7, NormalForm, "delphi7_rich_plain.txt", "delphi7_rich_example.txt"},
        {Lang::Delphi7, NoComments, "delphi7_rich_plain.txt", "delphi7_rich_example.txt"},
        {Lang::Delphi7, None, "delphi7_rich_plain.txt", "delphi7_rich_example.txt"},
        {Lang::Delphi2007, XmlFormat, "delphi2007_rich_plain.txt", "delphi7_rich_example.txt"},
        {Lang::Delphi2007, NormalForm, "delphi2007_rich_plain.txt", "delphi7_rich_example.txt"},
        {Lang::Delphi2007, NoComments, "delphi2007_rich_plain.txt", "delphi7_rich_example.txt"},
        {Lang::Delphi2007, None, "delphi2007_rich_plain.txt", "delphi7_rich_example.txt"},
        {Lang::DelphiNet, XmlFormat, "delphi2007_rich_plain.txt", "delphinet_rich_example.txt"},
        {Lang::DelphiNet, NormalForm, "delphi2007_rich_plain.txt", "delphinet_rich_example.txt"},
        {Lang::DelphiNet, NoComments, "delphi2007_rich_plain.txt", "delphinet_rich_example.txt"},
        {Lang::DelphiNet, None, "delphi2007_rich_plain.txt", "delphinet_rich_example.txt"},
        {Lang::Java, XmlFormat, "java_rich_plain.txt", "java_rich_example.txt"},
        {Lang::Java, NormalForm, "java_rich_normal.txt", "java_rich_example.txt"},
        {Lang::Java, NoComments, "java_rich_plain.txt", "java_rich_example.txt"},
        {Lang::Java, None, "java_rich_plain.txt", "java_rich_example.txt"},
        {Lang::Cpp, XmlFormat, "cpp_rich_xml.txt", "cpp_rich_example.txt"},
        {Lang::Cpp, NormalForm, "cpp_rich_normal.txt", "cpp_rich_example.txt"},
        {Lang::Cpp, NoComments, "cpp_rich_plain.txt", "cpp_rich_example.txt"},
        {Lang::Cpp, None, "cpp_rich_plain.txt", "cpp_rich_example.txt"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.source) + ", " + styleName(r.style));
        TClassModel m = richModel(r.style);
        m.language = r.language;
        const GenerateResult result = Generate(m);
        // The result is dereferenced below, so a refused generation has to end the test here; the
        // rows after it are then not run.
        ASSERT_TRUE(result.ok());
        // Both panes are checked with EXPECT, so a difference in the source still lets the example
        // be compared in the same run.
        EXPECT_TRUE(linesEqual(readGolden(r.source), result->panes.source));
        EXPECT_TRUE(linesEqual(readGolden(r.example), result->panes.example));
    }
}
