// The part of the design each generated line comes from, per language: chosen lines of a small
// design, found by their text, and the runs without lines (empty bodies, insertion points).

#include "generators/EnumStructGenerators.h"
#include "generators/Generators.h"
#include "languages/ByLanguage.h"
#include "languages/Languages.h"

#include "DesignLocationPrint.h"
#include "SampleModels.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <string>
#include <vector>

using namespace zentaric;
using L = TDesignLocation;

namespace {

// One generator run's source pane. Lines and tags come from the same writer, so a line's index in
// lines is also the index to ask tags about.
struct Tagged {
    Lines lines;
    TLineTags tags;
};

// Runs a generator function on the model and keeps its source pane, with tags. The example pane is
// written too, as the generators need somewhere to put it, and is then dropped.
template <class Write>
Tagged generateTagged(Write write, const TClassModel& model, const std::string& unitName = "Einheit")
{
    PaneWriter source;
    PaneWriter example;
    // A writer records tags only from here on, so this has to come before write; without it
    // takeTags gives no runs, as TaggingLeavesTheTextAsItIs checks.
    source.recordTags();
    write(model, TGenerateOptions{unitName}, source, example);
    Tagged out;
    out.tags = source.takeTags();
    out.lines = source.take();
    return out;
}

// The pane stores tabs as four blanks; the tables write them as the generators do.
std::string paneText(std::string_view line)
{
    std::string out;
    // Each tab becomes four blanks wherever it stands, with no alignment to tab stops: "\t\tRot,"
    // turns into eight blanks and "Rot,", twelve characters in all.
    for (char c : line)
        out += c == '\t' ? std::string(4, ' ') : std::string(1, c);
    return out;
}

// The index of the n-th line (from 1) with the text; fails the test when there is none.
std::size_t lineIndex(const Lines& lines, const std::string& text, int occurrence)
{
    const std::string wanted = paneText(text);
    int seen = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The short circuit raises seen only on a line equal to the wanted text. For occurrence 2
        // of "\t}" the first match sets seen to 1 and the search goes on, and the second match
        // returns its index.
        if (lines[i] == wanted && ++seen == occurrence)
            return i;
    }
    // ADD_FAILURE marks the test as failed but does not leave it, so a value must still be
    // returned: the index one past the last line, which no found line can have.
    ADD_FAILURE() << "no line " << occurrence << " \"" << text << "\"";
    return lines.size();
}

// A line of the pane and the location expected for it. The text must equal the whole line once its
// tabs are widened; occurrence, counted from 1, picks one of several equal lines.
struct LineRow {
    const char* text;
    L expected;
    int occurrence = 1;
};

// A run: where it starts (the line it stands before when it holds none) and how many lines it holds.
struct SpanRow {
    L location;
    const char* firstLine;
    // May be 0, for an empty body or an insertion point. The run then starts and ends at the index
    // of firstLine, which does not belong to it.
    std::size_t length;
    int occurrence = 1;
};

// Checks both views the tags offer: the location of a single line through at, and the stretch of
// lines of a location through span. Rows need not cover the whole pane; lines without a row are
// not looked at.
void expectTags(const Tagged& pane, const std::vector<LineRow>& lines, const std::vector<SpanRow>& spans)
{
    // The rows below use line indices as tag indices, which makes sense only while both count the
    // same number of lines. A mismatch therefore ends the check here.
    ASSERT_EQ(pane.tags.lineCount, pane.lines.size());
    for (const LineRow& row : lines) {
        // Rows share the same line of code, so the trace is what tells in a failure message which
        // row was meant.
        SCOPED_TRACE(row.text);
        EXPECT_EQ(pane.tags.at(lineIndex(pane.lines, row.text, row.occurrence)), row.expected);
    }
    for (const SpanRow& row : spans) {
        SCOPED_TRACE(testing::PrintToString(row.location) + " before " + row.firstLine);
        const std::size_t first = lineIndex(pane.lines, row.firstLine, row.occurrence);
        const auto span = pane.tags.span(row.location);
        // A location without a run gives no span. Stopping here keeps the two lines below from
        // reading an empty optional.
        ASSERT_TRUE(span.has_value());
        EXPECT_EQ(span->first, first);
        // The second number is one past the last line: a body of 3 lines starting at index 40 has
        // the span 40 to 43, and an insertion point there has 40 to 40.
        EXPECT_EQ(span->second, first + row.length);
    }
}

// Two properties of different access kinds, a Sub and a Function, an event, an import, the
// enumeration and the structure; types and parameters in the language's own words are set per test.
TClassModel design(TTargetLanguage language, TCommentStyle style)
{
    TClassModel m;
    m.language = language;
    m.commentStyle = style;
    m.todoComments = true;
    m.className = "Kunde";
    m.baseClass = "Person";
    m.classAccessLevel = "public";
    m.namespaceName = "Firma";
    // "schreiben/lesen" gives Name a getter and a setter, while "lesen" gives Notiz only a getter.
    // So the tables expect a setter body for property 0 and none for property 1.
    m.properties = {{"Name", "string", "schreiben/lesen"}, {"Notiz", "string", "lesen"}};
    // The return type "kein" makes Speichern a procedure without a result, such as void or Sub;
    // Berechne returns a value and takes a parameter. Both shapes are needed, as their bodies can
    // differ in length.
    m.methods = {{"Speichern", "public", "kein", "", ""}, {"Berechne", "public", "int", "int a", ""}};
    m.events = {{"Geaendert", "public", ""}};
    m.enumModel = {"Farbe", false, "public", {{"Rot", ""}, {"Gruen", "2"}}};
    m.structModel = {"Punkt", "public", {{"public", "int", "X"}, {"public", "int", "Y"}}};
    // Both code blocks start empty, so that a block in the pane is the one a test has put in,
    // written in that test's language.
    m.enumCode.clear();
    m.structCode.clear();
    return m;
}

} // namespace

// Equal lines are told apart by their occurrence: the first "#endregion" closes the enumeration,
// the second the structure and the third the properties, which belong to no single part. The row
// of blanks alone shows that even an empty line keeps the location of its body.
TEST(DesignLocations, CSharp)
{
    TClassModel m = design(TTargetLanguage::CSharp, TCommentStyle::NoComments);
    m.imports = {"System.Text"};
    // This text goes into the pane line by line, and its lines are matched with the members of
    // enumModel. Rot and Gruen must therefore be spelled as in design, or they would count as
    // lines of the enumeration as a whole.
    m.enumCode = {"\tpublic enum Farbe", "\t{", "\t\tRot,", "\t\tGruen = 2,", "\t}"};
    m.structCode = {"\t\tpublic struct Punkt", "\t\t{", "\t\t\tpublic int X;", "\t\t\tpublic int Y;", "\t\t}"};
    // In the span rows the class ends at the second "\t}", because the first one closes the
    // enumeration set above. Changing the indentation of that code changes the occurrence needed
    // here.
    expectTags(generateTagged(&WriteCSharp, m),
               {
                   {"using System.Text;", L::import(0)},
                   {"  ", L::none()},
                   {"namespace Firma", L::classHeader()},
                   {"{", L::none()},
                   {"\t#region Enums", L::enumeration()},
                   {"\tpublic enum Farbe", L::enumeration()},
                   {"\t\tRot,", L::enumerationMember(0)},
                   {"\t\tGruen = 2,", L::enumerationMember(1)},
                   {"\t#endregion", L::enumeration()},
                   {"\tpublic delegate void EventHandler();", L::none()},
                   {"\tpublic  class Kunde: Person", L::classHeader()},
                   {"\t#region Structs", L::structure()},
                   {"\t\tpublic struct Punkt", L::structure()},
                   {"\t\t\tpublic int X;", L::structureMember(0)},
                   {"\t\t\tpublic int Y;", L::structureMember(1)},
                   {"\t#endregion", L::structure(), 2},
                   {"\t\tpublic event EventHandler Geaendert;", L::event(0)},
                   {"\t\tprivate string fName ;", L::property(0)},
                   {"\t\tprivate string fNotiz ;", L::property(1)},
                   {"\t#region Properties", L::none()},
                   {"\t\tpublic string Name", L::property(0)},
                   {"\t\t\tget", L::property(0)},
                   {"\t\t\t\treturn fName;", L::getterBody(0)},
                   {"\t\t\t\tfName = value;", L::setterBody(0)},
                   {"\t\t\t}", L::property(0), 2},
                   {"\t\tpublic string Notiz", L::property(1)},
                   {"\t\t\t\treturn fNotiz;", L::getterBody(1)},
                   {"\t#endregion", L::none(), 3},
                   {"\t\tpublic void Speichern()", L::method(0)},
                   {"\t// TODO: Code einfügen", L::methodBody(0)},
                   {"\t\tpublic int Berechne(int a)", L::method(1)},
                   {"\t// TODO: Code einfügen", L::methodBody(1), 2},
                   {"\t\t\t", L::methodBody(1), 4},
                   {"}", L::none()},
               },
               {
                   {L::afterImports(), "  ", 0},
                   {L::methodBody(0), "\t// TODO: Code einfügen", 3},
                   {L::getterBody(1), "\t\t\t\treturn fNotiz;", 1},
                   {L::beforeClassEnd(), "\t}", 0, 2},
               });
}

// Differs from C# in that a block closes with words of its own, so "End Sub" and "End Function"
// can be looked up directly and belong to the method, while "End Class" belongs to none.
TEST(DesignLocations, VisualBasicNet)
{
    TClassModel m = design(TTargetLanguage::VBNet, TCommentStyle::NormalForm);
    m.imports = {"System.Text"};
    m.classAccessLevel = "Public";
    m.properties = {{"Name", "String", "schreiben/lesen"}, {"Notiz", "String", "lesen"}};
    m.methods = {{"Speichern", "Public", "kein", "", ""}, {"Berechne", "Public", "Integer", "a As Integer", ""}};
    m.events = {{"Geaendert", "Public", ""}};
    // The types must change along with the code below: a structure member's line is matched by its
    // type as well as its name, so "Public X As Integer" needs a member of type Integer.
    m.structModel.members = {{"Public", "Integer", "X"}, {"Public", "Integer", "Y"}};
    m.enumCode = {"\tPublic Enum Farbe", "\t\tRot", "\t\tGruen = 2", "\tEnd Enum"};
    m.structCode = {"\tPublic Structure Punkt", "\t\tPublic X As Integer", "\t\tPublic Y As Integer",
                    "\tEnd Structure"};
    expectTags(generateTagged(&WriteVBNet, m),
               {
                   {"Imports System.Text", L::import(0)},
                   {"", L::none()},
                   {"'---Kunde-----", L::classHeader()},
                   {"Public  Class Kunde", L::classHeader()},
                   {"Inherits Person", L::classHeader()},
                   {"", L::none(), 2},
                   {"\t#Region \"Enums\"", L::enumeration()},
                   {"\t\tRot", L::enumerationMember(0)},
                   {"\t\tGruen = 2", L::enumerationMember(1)},
                   {"\tEnd Enum", L::enumeration()},
                   {"\t#End Region", L::enumeration()},
                   {"\tPublic Structure Punkt", L::structure()},
                   {"\t\tPublic X As Integer", L::structureMember(0)},
                   {"\t\tPublic Y As Integer", L::structureMember(1)},
                   {"\t#End Region", L::structure(), 2},
                   {"\tPrivate strfName As String", L::property(0)},
                   {"\tPrivate strfNotiz As String", L::property(1)},
                   {"\tPublic Event Geaendert()", L::event(0)},
                   {"\t#Region \"Properties\"", L::none()},
                   {"'---Name-----", L::property(0)},
                   {"\tPublic Property Name() As String", L::property(0)},
                   {"\t\t\tReturn strfName", L::getterBody(0)},
                   {"\t\t\tstrfName = value", L::setterBody(0)},
                   {"\t\tEnd Set", L::property(0)},
                   {"\t\t\tReturn strfNotiz", L::getterBody(1)},
                   {"\tEnd Property", L::property(1), 2},
                   {"\t#Region \"Methods\"", L::none()},
                   {"'---Speichern-----", L::method(0)},
                   {"\tPublic  Sub Speichern ()", L::method(0)},
                   {"\t'TODO: Code einfügen", L::methodBody(0)},
                   {"\tEnd Sub", L::method(0)},
                   {"\tPublic  Function Berechne (a As Integer) As Integer", L::method(1)},
                   {"\t'TODO: Code einfügen", L::methodBody(1), 2},
                   {"\tEnd Function", L::method(1)},
                   {"End Class", L::none()},
               },
               {
                   {L::afterImports(), "", 0},
                   {L::methodBody(1), "\t'TODO: Code einfügen", 1, 2},
                   {L::beforeClassEnd(), "End Class", 0},
               });
}

// Here a property has separate Let and Get procedures, so "End Property" comes three times: twice
// for Name, which is written and read, and once for Notiz, which is only read.
TEST(DesignLocations, VisualBasic6)
{
    TClassModel m = design(TTargetLanguage::VB6, TCommentStyle::NormalForm);
    m.imports = {"Scripting"}; // Visual Basic 6 writes no imports
    m.properties = {{"Name", "String", "schreiben/lesen"}, {"Notiz", "String", "lesen"}};
    m.methods = {{"Speichern", "Public", "kein", "", ""}, {"Berechne", "Public", "Integer", "a As Integer", ""}};
    m.events = {{"Geaendert", "Public", ""}};
    // Kept in a variable, as the checks after the table ask for the spans of two insertion points
    // that no SpanRow can describe.
    const Tagged pane = generateTagged(&WriteVB6, m);
    expectTags(pane,
               {
                   {"Option Explicit", L::none()},
                   {"Dim strName As String", L::property(0)},
                   {"Dim strNotiz As String", L::property(1)},
                   {"Public Event Geaendert()", L::event(0)},
                   {"'---Properties-----", L::none()},
                   {"'-->Name", L::property(0)},
                   {"Public Property Let Name(ByVal vNewValue As String)", L::property(0)},
                   {"\tstrName = vNewValue", L::setterBody(0)},
                   {"End Property", L::property(0)},
                   {"Public Property Get Name() As String", L::property(0)},
                   {"\tName = strName", L::getterBody(0)},
                   {"\tNotiz = strNotiz", L::getterBody(1)},
                   {"End Property", L::property(1), 3},
                   {"'==============================", L::none(), 2},
                   {"'---Methoden and Functions-----", L::none()},
                   {"'-->Speichern", L::method(0)},
                   {"Public Sub Speichern ()", L::method(0)},
                   {"End Sub", L::method(0)},
                   {"Public Function Berechne (a As Integer) As Integer", L::method(1)},
                   {"End Function", L::method(1)},
               },
               {
                   {L::methodBody(0), "", 1, 4},
                   {L::methodBody(1), "", 1, 6},
               });
    // No closing line: the class's own members go at its end.
    EXPECT_EQ(pane.tags.span(L::beforeClassEnd()), (std::pair<std::size_t, std::size_t>{pane.lines.size(),
                                                                                          pane.lines.size()}));
    // The import in the model leaves no line in the pane, and so there is no place after the
    // imports either: span gives nothing at all, not an empty run.
    EXPECT_FALSE(pane.tags.span(L::afterImports()).has_value());
}

// The class declaration groups members by access level, the implementation follows the list.
// Berechne is private, so it is declared before Speichern but implemented after it, and keeps the
// location method(1) in both places.
TEST(DesignLocations, Delphi)
{
    TClassModel m = design(TTargetLanguage::Delphi7, TCommentStyle::NoComments);
    m.imports = {"SysUtils"}; // the Delphi generators write no uses clause
    m.methods = {{"Speichern", "public", "kein", "", ""}, {"Berechne", "private", "Integer", "a: Integer", ""}};
    // The three generators agree on each line of the table but the heading of the private section,
    // so one table serves them all. The member takes its type from WriteDelphi7, which the other
    // two have to match.
    const struct {
        decltype(&WriteDelphi7) write;
        const char* privateSection;
    } variants[] = {{&WriteDelphi7, "\tprivate"}, {&WriteDelphi2007, "\tstrict private"}, {&WriteDelphiNet, "\tstrict private"}};
    for (const auto& variant : variants) {
        SCOPED_TRACE(variant.privateSection);
        // Method bodies are empty here: their runs hold 0 lines and stand before the "end;" of
        // their own method, the first for Speichern and the second for Berechne. The place after
        // the imports exists even though no uses clause is written.
        expectTags(generateTagged(variant.write, m, "Einheit"),
                   {
                       {"unit Einheit;", L::none()},
                       {"interface", L::none()},
                       {"\tKunde= class", L::classHeader()},
                       {variant.privateSection, L::none()},
                       {"\t\tfName: string;", L::property(0)},
                       {"\t\tfNotiz: string;", L::property(1)},
                       {"\t\tclass function Berechne(a: Integer): Integer;", L::method(1)},
                       {"\tpublic", L::none()},
                       {"\t\tproperty Name: string read fName write fName;", L::property(0)},
                       {"\t\tproperty Notiz: string read fNotiz;", L::property(1)},
                       {"\t\tclass procedure Speichern();", L::method(0)},
                       {"  end;", L::none()},
                       {"implementation", L::none()},
                       {"\tclass procedure Kunde.Speichern();", L::method(0)},
                       {"\t  begin", L::method(0)},
                       {"\t  end;", L::method(0)},
                       {"\tclass function Kunde.Berechne(a: Integer): Integer;", L::method(1)},
                       {"\t  end;", L::method(1), 2},
                       {"end.", L::none()},
                   },
                   {
                       {L::afterImports(), "\t", 0, 3},
                       {L::beforeClassEnd(), "  end;", 0},
                       {L::methodBody(0), "\t  end;", 0},
                       {L::methodBody(1), "\t  end;", 0, 2},
                       {L::beforeImplementationEnd(), "end.", 0},
                   });
    }
}

TEST(DesignLocations, Java)
{
    TClassModel m = design(TTargetLanguage::Java, TCommentStyle::NormalForm);
    m.imports = {"java.util.List"};
    m.properties = {{"Name", "String", "schreiben/lesen"}, {"Notiz", "String", "lesen"}};
    // The constructor line names the enumeration but neither Rot nor Gruen, so it has to stay with
    // the block as a whole. Gruen is found although a parenthesis follows it directly.
    m.enumCode = {"\tpublic enum Farbe {", "\t\tRot,", "\t\tGruen(2);", "\t\tFarbe(int Para) {", "\t\t}", "\t}"};
    expectTags(generateTagged(&WriteJava, m),
               {
                   {"import java.util.List;", L::import(0)},
                   {"public class Kunde {", L::classHeader()},
                   {"\tprivate String fName ;", L::property(0)},
                   {"\tprivate String fNotiz ;", L::property(1)},
                   {"\t//Enumeration", L::enumeration()},
                   {"\tpublic enum Farbe {", L::enumeration()},
                   {"\t\tRot,", L::enumerationMember(0)},
                   {"\t\tGruen(2);", L::enumerationMember(1)},
                   {"\t\tFarbe(int Para) {", L::enumeration()},
                   {"\t//Eigenschaften", L::none()},
                   {"\t//Name", L::property(0)},
                   {"\tpublic String GetName() {", L::property(0)},
                   {"\t\treturn fName;", L::getterBody(0)},
                   {"\tpublic void SetName(String value) {", L::property(0)},
                   {"\t\tfName = value;", L::setterBody(0)},
                   {"\t\treturn fNotiz;", L::getterBody(1)},
                   {"\t//Methoden", L::none()},
                   {"\t// Speichern", L::method(0)},
                   {"\tpublic void Speichern() {", L::method(0)},
                   {"\t\t// TODO Code einfügen", L::methodBody(0)},
                   {"\tpublic int Berechne(int a) {", L::method(1)},
                   {"\t\treturn null;", L::methodBody(1)},
                   {"}", L::none()},
               },
               {
                   {L::afterImports(), "", 0},
                   {L::setterBody(0), "\t\tfName = value;", 1},
                   {L::methodBody(1), "\t\t// TODO Code einfügen", 2, 2},
                   {L::beforeClassEnd(), "}", 0},
               });
}

// Accessors are written on one line here, so they have no body of their own and the whole line
// belongs to the property. For the same reason the first two "\t}" lines are the ends of the two
// methods.
TEST(DesignLocations, Cpp)
{
    TClassModel m = design(TTargetLanguage::Cpp, TCommentStyle::XmlFormat);
    m.imports = {"vector"};
    m.properties = {{"Name", "std::string", "schreiben/lesen"}, {"Notiz", "int", "lesen"}};
    m.methods = {{"Speichern", "public", "kein", "", ""}, {"Berechne", "private", "int", "int a", ""}};
    // Only <vector> stands in the design's list of imports; <string> is in the pane without being
    // in that list and so has no location. The include guard and the namespace lines count as
    // class header.
    expectTags(generateTagged(&WriteCpp, m),
               {
                   {"#ifndef KUNDE_H", L::classHeader()},
                   {"#define KUNDE_H", L::classHeader()},
                   {"#include <vector>", L::import(0)},
                   {"#include <string>", L::none()},
                   {"namespace Firma {", L::classHeader()},
                   {"/// Kunde", L::classHeader()},
                   {"class Kunde : public Person", L::classHeader()},
                   {"public:", L::none()},
                   {"\t/// Name", L::property(0)},
                   {"\tstd::string GetName() const { return fName; }", L::property(0)},
                   {"\tvoid SetName(std::string value) { fName = value; }", L::property(0)},
                   {"\tint GetNotiz() const { return fNotiz; }", L::property(1)},
                   {"\tvoid Speichern()", L::method(0)},
                   {"\t\t// TODO Code einfügen", L::methodBody(0)},
                   {"private:", L::none()},
                   {"\tint Berechne(int a)", L::method(1)},
                   {"\t\treturn {};", L::methodBody(1)},
                   {"\t}", L::method(1), 2},
                   {"\tstd::string fName{};", L::property(0)},
                   {"\tint fNotiz{};", L::property(1)},
                   {"};", L::none()},
                   {"} // namespace Firma", L::classHeader()},
                   {"#endif // KUNDE_H", L::classHeader()},
               },
               {
                   {L::afterImports(), "", 0, 2},
                   {L::methodBody(1), "\t\t// TODO Code einfügen", 2, 2},
                   {L::beforeClassEnd(), "};", 0},
               });
}

// The enumeration's and structure's code is the user's text: a member is found by its name (and a
// structure member's type) in list order, so that equal names go to their own rows.
TEST(DesignLocations, BlockMembersFoundInListOrder)
{
    // Two members share the name Rot and one is called public, like the word that opens the
    // declaration. The declaration line must still go to the enumeration and not to that third
    // member.
    const TEnumModel farbe{"Farbe", false, "public", {{"Rot", ""}, {"Rot", "2"}, {"public", ""}}};
    // Remembers how far it has got in the list, so what locate answers depends on the lines asked
    // about before.
    TBlockMembers enumeration(farbe);
    const TStructModel punkt{"Punkt", "Public", {{"Public", "Integer", "X"}, {"Public", "Integer", "X"},
                                                 {"Public", "String", "Name"}}};
    TBlockMembers structure(punkt);
    const struct {
        TBlockMembers* members;
        const char* line;
        L expected;
    } rows[] = {
        {&enumeration, "\t// Farbe", L::enumeration()},
        {&enumeration, "\tpublic enum Farbe", L::enumeration()},
        {&enumeration, "\t{", L::enumeration()},
        {&enumeration, "\t\tRot,", L::enumerationMember(0)},
        {&enumeration, "\t\tRot = 2,", L::enumerationMember(1)},
        {&enumeration, "\t\tpublic,", L::enumerationMember(2)},
        {&enumeration, "\t\tGruen,", L::enumeration()},
        {&enumeration, "\t\tRot,", L::enumerationMember(0)}, // past the last: from the first again
        {&enumeration, "\t}", L::enumeration()},
        {&structure, "\tPublic Structure Punkt", L::structure()},
        {&structure, "\t\tPublic X As Integer", L::structureMember(0)},
        {&structure, "\t\tPublic X As Integer", L::structureMember(1)},
        {&structure, "\t\tPublic XY As Integer", L::structure()},
        {&structure, "\t\tPublic Name As Integer", L::structure()}, // not its type
        {&structure, "\t\tPublic Name As String", L::structureMember(2)},
        {&structure, "\tEnd Structure", L::structure()},
    };
    // The order of the rows is part of the test, as both objects carry their position along. The
    // first "Rot," gives member 0, "Rot = 2," member 1 and "public," member 2; only then does
    // "Rot," give member 0 again.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.line);
        EXPECT_EQ(row.members->locate(row.line), row.expected);
    }
}

// Tags cost nothing unless asked for, and asking changes no line.
TEST(DesignLocations, TaggingLeavesTheTextAsItIs)
{
    // The indices 0 to 7 stand for the eight target languages, in the order languageFromIndex
    // uses.
    for (int language = 0; language <= 7; ++language) {
        SCOPED_TRACE(language);
        TClassModel m = samples::richModel(TCommentStyle::XmlFormat);
        m.language = languageFromIndex(language);
        const auto write = languageRow(m.language)->generator.write;
        PaneWriter plain;
        PaneWriter example;
        write(m, TGenerateOptions{}, plain, example);
        // This writer was never told to record tags, so it must come back without a single run.
        EXPECT_TRUE(plain.takeTags().runs.empty());
        // The same generator runs a second time with tags on. The unit name has to be the default
        // one, as in the plain run: with the "Einheit" that generateTagged takes otherwise, the
        // unit line of the Delphi panes would differ.
        EXPECT_EQ(generateTagged(write, m, kDefaultUnitName).lines, plain.take());
    }
}

namespace {

// A made-up name of four characters that no other name contains.
std::string token(const char* kind, std::size_t i) { return kind + std::string(i < 10 ? "0" : "") + std::to_string(i); }

// Builds a design whose choices all come from the caller's random engine. Each pick moves that
// engine on, so adding or moving one changes the designs that follow as well.
TClassModel randomDesign(std::mt19937& random, TTargetLanguage language)
{
    // Gives a number from 0 to n - 1. n must be at least 1, since 0 - 1 would wrap round to the
    // largest size.
    const auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
    const char* accessKinds[] = {"schreiben/lesen", "lesen", "schreiben", "Lesen"};
    const TCommentStyle styles[] = {TCommentStyle::XmlFormat, TCommentStyle::NormalForm, TCommentStyle::NoComments};
    TClassModel m;
    m.language = language;
    m.commentStyle = styles[pick(3)];
    m.todoComments = pick(2) == 0;
    // Class, base class and namespace have names of the same four-character form as the tokens.
    // None of them is part of another name, so a plain text search in a line cannot hit the wrong
    // one.
    m.className = "Kl00";
    m.baseClass = pick(2) == 0 ? "" : "Ba00";
    m.classAccessLevel = "public";
    m.namespaceName = pick(2) == 0 ? "" : "Ns00";
    // The count is drawn once, before the loop starts: pick(3) gives 0, 1 or 2 imports, so the
    // empty list comes up too. The loops below work in the same way.
    for (std::size_t i = 0, n = pick(3); i < n; ++i)
        m.imports.push_back(token("Im", i));
    for (std::size_t i = 0, n = pick(4); i < n; ++i)
        m.properties.push_back({token("Pr", i), pick(2) == 0 ? "int" : "std::string", accessKinds[pick(4)]});
    for (std::size_t i = 0, n = pick(4); i < n; ++i)
        m.methods.push_back({token("Me", i), pick(2) == 0 ? "public" : "private", pick(2) == 0 ? "kein" : "int",
                             pick(2) == 0 ? "" : "int a", ""});
    for (std::size_t i = 0, n = pick(3); i < n; ++i)
        m.events.push_back({token("Ev", i), "public", ""});
    m.enumModel = {"Ea00", pick(2) == 0, "public", {}};
    for (std::size_t i = 0, n = pick(4); i < n; ++i)
        m.enumModel.members.push_back({token("En", i), pick(2) == 0 ? "" : std::to_string(i)});
    m.structModel = {"Sa00", "public", {}};
    for (std::size_t i = 0, n = pick(4); i < n; ++i)
        m.structModel.members.push_back({"public", "int", token("Sm", i)});
    // Generated from the finished enumeration and structure models, so this has to come after
    // their members are filled in. Otherwise the code would lack the names that namedParts lists.
    m.enumCode = GenerateEnum(m.enumModel, language, m.commentStyle).value();
    m.structCode = GenerateStruct(m.structModel, language, m.commentStyle);
    return m;
}

// Every made-up name in the design with the location a line naming it (and no other) belongs to.
std::vector<std::pair<std::string, L>> namedParts(const TClassModel& m)
{
    // The names of class, base and namespace are left out on purpose. A Delphi line such as "class
    // procedure Kl00.Me00();" belongs to the method; with the class in this list it would name two
    // parts and go unchecked.
    std::vector<std::pair<std::string, L>> parts{{"Ea00", L::enumeration()}, {"Sa00", L::structure()}};
    for (std::size_t i = 0; i < m.imports.size(); ++i)
        parts.emplace_back(m.imports[i], L::import(i));
    for (std::size_t i = 0; i < m.properties.size(); ++i)
        parts.emplace_back(m.properties[i].name, L::property(i));
    for (std::size_t i = 0; i < m.methods.size(); ++i)
        parts.emplace_back(m.methods[i].name, L::method(i));
    for (std::size_t i = 0; i < m.events.size(); ++i)
        parts.emplace_back(m.events[i].name, L::event(i));
    for (std::size_t i = 0; i < m.enumModel.members.size(); ++i)
        parts.emplace_back(m.enumModel.members[i].name, L::enumerationMember(i));
    for (std::size_t i = 0; i < m.structModel.members.size(); ++i)
        parts.emplace_back(m.structModel.members[i].name, L::structureMember(i));
    return parts;
}

bool isBody(TDesignRole role)
{
    return role == TDesignRole::MethodBody || role == TDesignRole::GetterBody || role == TDesignRole::SetterBody;
}

// Roles that mark a place for new code and not code that is there, so their runs must be empty.
bool isPoint(TDesignRole role)
{
    return role == TDesignRole::AfterImports || role == TDesignRole::BeforeClassEnd ||
           role == TDesignRole::BeforeImplementationEnd;
}

} // namespace

// Over random designs of every language: a line that names one part of the design is tagged with
// it (whatever its role), a line naming only the class, its base or its namespace is the class
// header, every body lies between lines of its own member, and insertion points hold no line.
TEST(DesignLocations, RandomDesignsAreTaggedConsistently)
{
    // The fixed seed makes a failure repeatable. The engine's numbers are the same everywhere, but
    // the standard leaves the distribution's method open, so another standard library may produce
    // other designs.
    std::mt19937 random(20261216);
    for (int round = 0; round < 60; ++round) {
        for (int language = 0; language <= 7; ++language) {
            const TClassModel m = randomDesign(random, languageFromIndex(language));
            SCOPED_TRACE("round " + std::to_string(round) + ", language " + std::to_string(language));
            const Tagged pane = generateTagged(languageRow(m.language)->generator.write, m, "Einheit");
            const auto parts = namedParts(m);
            for (std::size_t n = 0; n < pane.lines.size(); ++n) {
                const std::string& line = pane.lines[n];
                std::vector<L> named;
                for (const auto& [name, location] : parts)
                    if (line.find(name) != std::string::npos)
                        named.push_back(location);
                L tag = pane.tags.at(n);
                // Names are listed with the role Whole. A line such as "return fPr00;" is tagged
                // as the getter body of property 0; with its role reset it compares equal to
                // property 0 itself.
                tag.role = TDesignRole::Whole;
                // A line that names two parts or more is passed over, as its text alone does not
                // tell which of them it belongs to.
                if (named.size() == 1) {
                    EXPECT_EQ(tag, named.front()) << line;
                }
                const bool namesClass = line.find("Kl00") != std::string::npos ||
                                        line.find("Ba00") != std::string::npos ||
                                        line.find("Ns00") != std::string::npos;
                // The class header is expected only where no part is named; a line with both a
                // class and a method name has been checked against the method above.
                if (named.empty() && namesClass) {
                    EXPECT_EQ(tag, L::classHeader()) << line;
                }
            }

            const auto& runs = pane.tags.runs;
            for (std::size_t r = 0; r < runs.size(); ++r) {
                const L& l = runs[r].location;
                // A run stores only its first line. It ends where the next one starts, and the
                // last one ends with the pane: runs starting at 0, 7 and 7 in a pane of 9 lines
                // hold 7, 0 and 2 lines.
                const std::size_t end = r + 1 < runs.size() ? runs[r + 1].firstLine : pane.tags.lineCount;
                ASSERT_LE(runs[r].firstLine, end);
                if (isPoint(l.role)) {
                    EXPECT_EQ(runs[r].firstLine, end) << "an insertion point holds lines";
                }
                if (isBody(l.role)) {
                    // The location of the member as a whole, to which the lines round its body
                    // belong, such as the signature before and the closing line after it.
                    const L own{l.part, TDesignRole::Whole, l.index};
                    // Keeps r - 1 and r + 1 in range for the next two lines. It is a check as
                    // well: a body can be neither the first nor the last run of a pane.
                    ASSERT_TRUE(r > 0 && r + 1 < runs.size());
                    EXPECT_EQ(runs[r - 1].location, own);
                    EXPECT_EQ(runs[r + 1].location, own);
                }
            }
            // Holds for methods with empty bodies too: the run must exist even when it has no
            // line, or there would be no place to point to.
            for (std::size_t i = 0; i < m.methods.size(); ++i)
                EXPECT_TRUE(pane.tags.span(L::methodBody(i)).has_value()) << "method " << i;
        }
    }
}
