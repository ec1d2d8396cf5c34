/*
 * Pins the exact text lines that GenerateEnum and GenerateStruct produce, down to indentation,
 * commas and blanks. The tests are mostly tables: a row holds the inputs and the expected lines, a
 * loop runs the generator, and linesEqual compares the two. GenerateEnum yields a result that may
 * hold a message instead of lines, so ok() is asserted before value() is read; GenerateStruct
 * hands back its lines directly. The two helpers at the top only label a failing row.
 */
#include "LinesMatcher.h"

#include "generators/EnumStructGenerators.h"
#include "languages/ByLanguage.h"

#include <gtest/gtest.h>

using namespace zentaric;

namespace {

using L = TTargetLanguage;
using S = TCommentStyle;

// One member with a value and one without, so a single list shows both spellings: C# gives "Rot =
// 1," and "Gruen,", Java gives "Rot(1)," and "Gruen;".
const std::vector<TEnumMember> kRotGruen{{"Rot", "1"}, {"Gruen", ""}};

// Feeds failure messages only. The switch has no default, so the "?" is reached only by a value
// outside the four styles named here.
const char* styleName(S style)
{
    switch (style) {
    case S::None:
        return "unselected";
    case S::XmlFormat:
        return "XML Format";
    case S::NormalForm:
        return "Normalform";
    case S::NoComments:
        return "Keine Kommentare";
    }
    return "?";
}

// The language shows up as the number of its enumerator, so a failure message has to be read
// against the order in TTargetLanguage.
std::string trace(L language, S style)
{
    return "language " + std::to_string(static_cast<int>(language)) + ", " + styleName(style);
}

} // namespace

// Farbe with Rot = 1 and Gruen without a value, in each language under each comment form.
TEST(EnumGenerator, DeclarationByLanguageCommentFormAndFlags)
{
    struct Case {
        L language;
        S style;
        bool flags;
        const char* access;
        Lines lines;
    };
    // A member without a value is its bare name, with no equals sign left behind.
    const Lines vbBody{"    Public Enum Farbe", "        Rot = 1", "        Gruen", "    End Enum"};
    // The last member keeps its comma, unlike the Java form below, where a semicolon closes the
    // list.
    const Lines csBody{"    public enum Farbe", "    {", "        Rot = 1,", "        Gruen,", "    }"};
    // A value becomes a constructor argument in Java, so "Rot(1)" needs the constructor taking an
    // int that follows the members.
    const Lines javaBody{"    public enum Farbe {", "        Rot(1),", "        Gruen;", "        Farbe(int Para) {",
                         "        }",               "    }"};
    // The head is taken by value and extended, so the shared body stays unchanged for the rows
    // after it.
    auto with = [](Lines head, const Lines& body) {
        head.insert(head.end(), body.begin(), body.end());
        return head;
    };
    // Order matters in the expected lines: comment first, then the flags line, then the
    // declaration. The Visual Basic flags line ends in " _", which continues the statement onto
    // the declaration line. In the XML form Visual Basic puts the name straight after the three
    // quotes, while C# has a blank between. Both None and NoComments give no comment lines.
    const Case cases[] = {
        {L::VBNet, S::XmlFormat, true, "Public",
         with({"    ''' <summary>", "    '''Farbe", "    ''' </summary>", "    <flags()> _"}, vbBody)},
        {L::VBNet, S::NormalForm, false, "Public", with({"    ' Farbe"}, vbBody)},
        {L::VBNet, S::NoComments, true, "Public", with({"    <flags()> _"}, vbBody)},
        {L::VBNet, S::None, false, "Public", vbBody},
        {L::CSharp, S::NormalForm, true, "public", with({"    // Farbe", "    [Flags]"}, csBody)},
        {L::CSharp, S::XmlFormat, false, "public",
         with({"    /// <summary>", "    /// Farbe", "    /// </summary>"}, csBody)},
        {L::CSharp, S::NoComments, false, "public", csBody},
        {L::CSharp, S::None, true, "public", with({"    [Flags]"}, csBody)},
        // Java has no Flags form and no XML comment.
        {L::Java, S::NormalForm, true, "public", with({"    // Farbe"}, javaBody)},
        {L::Java, S::XmlFormat, true, "public", javaBody},
        {L::Java, S::NoComments, false, "public", javaBody},
        {L::Java, S::None, false, "public", javaBody},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(trace(c.language, c.style) + (c.flags ? ", Flags" : ""));
        const auto result = GenerateEnum({"Farbe", c.flags, c.access, kRotGruen}, c.language, c.style);
        // A failed ASSERT leaves the whole test, so later rows do not run; value() is then never
        // read from a result without lines. The EXPECT below lets the loop go on.
        ASSERT_TRUE(result.ok());
        EXPECT_TRUE(linesEqual(c.lines, result.value()));
    }
}

// Flags are off and the style is NoComments throughout, so the expected lines consist of the
// declaration and its members alone.
TEST(EnumGenerator, MemberLists)
{
    struct Case {
        const char* what;
        L language;
        std::string access;
        std::vector<TEnumMember> members;
        Lines lines;
    };
    // One valued member anywhere in the list is enough for the Java constructor, even if it comes
    // last; with no values or no members it is left out. Empty texts are not skipped and their
    // separating blanks stay: four blanks of indentation, an empty access level and one blank put
    // "enum" after five blanks, and an empty name with value 3 gives eight blanks followed by " =
    // 3,".
    const Case cases[] = {
        {"VB.NET without members", L::VBNet, "Friend", {}, {"    Friend Enum Farbe", "    End Enum"}},
        {"C# without members", L::CSharp, "internal", {}, {"    internal enum Farbe", "    {", "    }"}},
        {"Java without members", L::Java, "private", {}, {"    private enum Farbe {", "    }"}},
        {"Java single member", L::Java, "public", {{"Rot", ""}}, {"    public enum Farbe {", "        Rot;", "    }"}},
        {"Java single member with value",
         L::Java,
         "public",
         {{"Rot", "7"}},
         {"    public enum Farbe {", "        Rot(7);", "        Farbe(int Para) {", "        }", "    }"}},
        {"Java without values: no constructor",
         L::Java,
         "protected",
         {{"Rot", ""}, {"Gruen", ""}, {"Blau", ""}},
         {"    protected enum Farbe {", "        Rot,", "        Gruen,", "        Blau;", "    }"}},
        {"Java with a value on the last member only",
         L::Java,
         "public",
         {{"Rot", ""}, {"Gruen", "2"}},
         {"    public enum Farbe {", "        Rot,", "        Gruen(2);", "        Farbe(int Para) {", "        }",
          "    }"}},
        {"C# empty member name, empty access level",
         L::CSharp,
         "",
         {{"", "3"}, {"", ""}},
         {"     enum Farbe", "    {", "         = 3,", "        ,", "    }"}},
        {"VB.NET empty member name, empty access level",
         L::VBNet,
         "",
         {{"", ""}, {"", "4"}},
         {"     Enum Farbe", "        ", "         = 4", "    End Enum"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto result = GenerateEnum({"Farbe", false, c.access, c.members}, c.language, S::NoComments);
        ASSERT_TRUE(result.ok());
        EXPECT_TRUE(linesEqual(c.lines, result.value()));
    }
}

// The missing name is reported before the language is looked at; other languages give nothing silently.
TEST(EnumGenerator, EmptyNameAndLanguagesWithoutEnumerations)
{
    const L all[] = {L::None, L::VB6, L::VBNet, L::CSharp, L::Delphi7, L::Delphi2007, L::DelphiNet, L::Java, L::Cpp};
    for (L language : all) {
        for (S style : {S::None, S::XmlFormat, S::NormalForm}) {
            SCOPED_TRACE(trace(language, style));
            const auto missing = GenerateEnum({"", true, "public", kRotGruen}, language, style);
            // Holds for L::None too, so an empty name yields the name message even when no
            // language is chosen.
            EXPECT_EQ(missing, TResult<Lines>(TOutcome::information("Bitte geben Sie einen Namen ein.", "Hinweis")));

            const bool served = language == L::VBNet || language == L::CSharp || language == L::Java;
            const auto named = GenerateEnum({"Farbe", true, "public", kRotGruen}, language, style);
            // A language without enumerations still reports ok() and merely has no lines, so a
            // caller must look at empty() to tell that nothing was generated.
            ASSERT_TRUE(named.ok());
            EXPECT_EQ(named.value().empty(), !served);
        }
    }
}

// Punkt with the members (public Int32 X) and (private Int32 Y); every language but C# gets the
// Visual Basic .NET form.
TEST(StructGenerator, DeclarationByLanguageAndCommentForm)
{
    struct Case {
        L language;
        S style;
        Lines lines;
    };
    // The C# declaration is indented by eight blanks but its comment by four; the Visual Basic
    // form has it the other way round. The rows below fix both layouts as they are.
    const Lines csBody{"        public struct Punkt", "        {", "            public Int32 X;",
                       "            private Int32 Y;", "        }"};
    const Lines vbBody{"    public Structure Punkt", "        public X As Int32", "        private Y As Int32",
                       "    End Structure"};
    auto with = [](Lines head, const Lines& body) {
        head.insert(head.end(), body.begin(), body.end());
        return head;
    };
    const Case cases[] = {
        {L::CSharp, S::XmlFormat, with({"    /// <summary>", "    /// Punkt", "    /// </summary>"}, csBody)},
        {L::CSharp, S::NormalForm, with({"    // Punkt"}, csBody)},
        {L::CSharp, S::NoComments, csBody},
        {L::CSharp, S::None, csBody},
        {L::VBNet, S::XmlFormat, with({"        ''' <summary>", "        '''Punkt", "        ''' </summary>"}, vbBody)},
        {L::VBNet, S::NormalForm, with({"        ' Punkt"}, vbBody)},
        {L::VBNet, S::NoComments, vbBody},
        {L::VBNet, S::None, vbBody},
        {L::Java, S::NormalForm, with({"        ' Punkt"}, vbBody)},
        {L::VB6, S::XmlFormat, with({"        ''' <summary>", "        '''Punkt", "        ''' </summary>"}, vbBody)},
        {L::Delphi7, S::None, vbBody},
        {L::None, S::NormalForm, with({"        ' Punkt"}, vbBody)},
    };
    // A member is given as access, type, name. C# writes it in that order, "public Int32 X;",
    // while Visual Basic swaps the last two into "public X As Int32".
    const TStructModel punkt{"Punkt", "public", {{"public", "Int32", "X"}, {"private", "Int32", "Y"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(trace(c.language, c.style));
        EXPECT_TRUE(linesEqual(c.lines, GenerateStruct(punkt, c.language, c.style)));
    }
}

// Unlike GenerateEnum, GenerateStruct does not refuse an empty name: the fixed words and blanks
// are written around the gaps. An empty C# member is twelve blanks of indentation, the two
// separating blanks and the semicolon.
TEST(StructGenerator, WithoutMembersAndWithEmptyTexts)
{
    struct Case {
        const char* what;
        TStructModel model;
        L language;
        S style;
        Lines lines;
    };
    const Case cases[] = {
        {"C# without members",
         {"Punkt", "internal", {}},
         L::CSharp,
         S::XmlFormat,
         {"    /// <summary>", "    /// Punkt", "    /// </summary>", "        internal struct Punkt", "        {",
          "        }"}},
        {"VB.NET without members",
         {"Punkt", "Friend", {}},
         L::VBNet,
         S::NormalForm,
         {"        ' Punkt", "    Friend Structure Punkt", "    End Structure"}},
        {"C# empty texts", {"", "", {{"", "", ""}}}, L::CSharp, S::NormalForm,
         {"    // ", "         struct ", "        {", "              ;", "        }"}},
        {"VB.NET empty texts", {"", "", {{"", "", ""}}}, L::VBNet, S::XmlFormat,
         {"        ''' <summary>", "        '''", "        ''' </summary>", "     Structure ", "          As ",
          "    End Structure"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(linesEqual(c.lines, GenerateStruct(c.model, c.language, c.style)));
    }
}
