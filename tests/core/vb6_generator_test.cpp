/*
 * Runs class models through GenerateVB6 and compares the two panes it returns, source and example,
 * line by line with expected text. The first test starts from the filled richModel and reads its
 * expected text from golden files; the others start from bareModel, set only the fields under test
 * and spell the expected lines out in a table. Every row builds or carries its own model, so rows
 * don't depend on each other or on their order. SCOPED_TRACE puts the row into a failure report,
 * since the checks sit inside loops.
 */
#include "generators/Generators.h"

#include "GoldenText.h"
#include "LinesMatcher.h"
#include "SampleModels.h"

#include <gtest/gtest.h>

#include <functional>

using namespace zentaric;
using namespace zentaric::samples;

namespace {

// Puts the parts one after another in the order given. An empty part adds no line, not even a
// blank one, so rows can leave a section out by giving {}.
Lines join(std::initializer_list<Lines> parts)
{
    Lines out;
    for (const auto& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

// These headings are expected only under NormalForm; the other three styles leave an empty class
// with nothing but Option Explicit.
const Lines kPropertySection{"'==============================", "'---Properties-----"};
const Lines kMethodSection{"'==============================", "'---Methoden and Functions-----"};

} // namespace

// The ToDo flag and the fields this language has no place for change nothing: emptied, the rich
// class gives the same texts as in the rich-class table.
TEST(VB6Generator, ToDoAndOtherLanguagesFieldsChangeNothing)
{
    // Three of the four styles share one golden file: XmlFormat has no form of its own here and
    // must give the same source as NoComments and None.
    const struct {
        TCommentStyle style;
        const char* golden;
    } rows[] = {
        {TCommentStyle::XmlFormat, "vb6_rich_plain.txt"},
        {TCommentStyle::NormalForm, "vb6_rich_normal.txt"},
        {TCommentStyle::NoComments, "vb6_rich_plain.txt"},
        {TCommentStyle::None, "vb6_rich_plain.txt"},
    };
    // Each change works on a fresh rich model, so the variants don't add up. A field that starts
    // to matter to the output shows as a difference from the golden file.
    const struct {
        const char* name;
        std::function<void(TClassModel&)> change;
    } variants[] = {
        {"ToDo off", [](TClassModel& m) { m.todoComments = false; }},
        {"ignored fields emptied",
         [](TClassModel& m) {
             m.baseClass.clear();
             m.classModifier.clear();
             m.classAccessLevel.clear();
             m.namespaceName.clear();
             m.imports.clear();
             m.enumCode.clear();
             m.structCode.clear();
             for (auto& method : m.methods)
                 method.modifier.clear();
         }},
    };
    for (const auto& r : rows) {
        for (const auto& v : variants) {
            SCOPED_TRACE(std::string(styleName(r.style)) + ", " + v.name);
            TClassModel m = richModel(r.style);
            v.change(m);
            const GeneratedPanes panes = GenerateVB6(m);
            EXPECT_TRUE(linesEqual(readGolden(r.golden), panes.source));
            // The example pane has one golden file for all four styles, so the comment style must
            // not reach it.
            EXPECT_TRUE(linesEqual(readGolden("vb6_rich_example.txt"), panes.example));
        }
    }
}

TEST(VB6Generator, EmptyClass)
{
    const struct {
        TCommentStyle style;
        Lines source;
    } rows[] = {
        {TCommentStyle::NormalForm, join({{"Option Explicit"}, kPropertySection, kMethodSection})},
        {TCommentStyle::XmlFormat, {"Option Explicit"}},
        {TCommentStyle::NoComments, {"Option Explicit"}},
        {TCommentStyle::None, {"Option Explicit"}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(styleName(r.style));
        TClassModel m = bareModel();
        m.commentStyle = r.style;
        const GeneratedPanes panes = GenerateVB6(m);
        EXPECT_TRUE(linesEqual(r.source, panes.source));
        // The frame of the example stands even without members: declaration, a line of four
        // blanks, then an empty click procedure. The blanks count in the comparison.
        EXPECT_TRUE(linesEqual((Lines{"Option Explicit", "Dim Test As New K", "    ", "Private Sub Command1_Click()",
                               "End Sub"}),
                        panes.example));
    }
}

// Member variable by the prefix table; Let before Get; an unknown access word keeps Dim and comment only.
TEST(VB6Generator, PropertyAccessKinds)
{
    // The access word is compared exactly. "Lesen" with a capital and "schreiben/lesen " with a
    // trailing blank match no kind, so those rows expect no procedures. A type without a prefix,
    // such as Kunde, gives a member with the property's own name, hence "Alter = Alter"; Integer
    // gives intAlter.
    const struct {
        const char* type;
        const char* access;
        Lines dim;
        Lines procedures;
    } rows[] = {
        {"Integer",
         "schreiben/lesen",
         {"Dim intAlter As Integer"},
         {"Public Property Let Alter(ByVal vNewValue As Integer)", "    intAlter = vNewValue", "End Property", "",
          "Public Property Get Alter() As Integer", "    Alter = intAlter", "End Property", ""}},
        {"Kunde",
         "lesen",
         {"Dim Alter As Kunde"},
         {"Public Property Get Alter() As Kunde", "    Alter = Alter", "End Property", ""}},
        {"Long",
         "schreiben",
         {"Dim lngAlter As Long"},
         {"Public Property Let Alter(ByVal vNewValue As Long)", "    lngAlter = vNewValue", "End Property", ""}},
        {"String", "Lesen", {"Dim strAlter As String"}, {}},
        {"String", "schreiben/lesen ", {"Dim strAlter As String"}, {}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.type) + " " + r.access);
        TClassModel m = bareModel();
        m.commentStyle = TCommentStyle::NormalForm;
        m.properties = {{"Alter", r.type, r.access}};
        // The Dim line belongs above the property heading, while the '-->Alter line stands below
        // it even when no procedures follow.
        EXPECT_TRUE(linesEqual(join({{"Option Explicit"}, r.dim, kPropertySection, {"'-->Alter"}, r.procedures,
                              kMethodSection}),
                        GenerateVB6(m).source));
    }
}

TEST(VB6Generator, MethodStubs)
{
    // Only the exact word "kein" makes a Sub. "Kein" is taken as a type name, and an empty return
    // type still makes a Function whose head ends in "As " with a trailing blank.
    const struct {
        const char* access;
        const char* returnType;
        const char* parameters;
        const char* head;
        const char* end;
    } rows[] = {
        {"public", "kein", "", "public Sub Run ()", "End Sub"},
        {"public", "Long", "a As Integer", "public Function Run (a As Integer) As Long", "End Function"},
        {"private", "Variant", "", "private Function Run () As Variant", "End Function"},
        {"public", "Kein", "", "public Function Run () As Kein", "End Function"},
        {"public", "", "", "public Function Run () As ", "End Function"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.head);
        TClassModel m = bareModel();
        // The modifier "Static" is set in every row and turns up in no expected head.
        m.methods = {{"Run", r.access, r.returnType, r.parameters, "Static"}};
        EXPECT_TRUE(linesEqual((Lines{"Option Explicit", r.head, "", r.end, ""}), GenerateVB6(m).source));
    }
}

TEST(VB6Generator, ExampleForms)
{
    // Two entries of each kind show that the example takes the first and passes over the second.
    TClassModel withoutEvents = bareModel();
    withoutEvents.properties = {{"P1", "String", "lesen"}, {"P2", "String", "lesen"}};
    withoutEvents.methods = {{"M1", "public", "kein", "", ""}, {"M2", "public", "kein", "", ""}};
    TClassModel eventsOnly = bareModel();
    eventsOnly.events = {{"E1", "public", "a As Integer"}, {"E2", "public", ""}};

    // Events change the declaration: WithEvents is used without New, so the click procedure has to
    // create the object with Set first. The handler is named after the class, K_E1, not after the
    // variable Test.
    const struct {
        const char* name;
        TClassModel model;
        Lines example;
    } rows[] = {
        {"without events",
         withoutEvents,
         {"Option Explicit", "Dim Test As New K", "    ", "Private Sub Command1_Click()",
          "    Test.P1 = InputBox(\"Wert eingeben\")", "    MSGBox Test.P1", "    Test.M1", "End Sub"}},
        {"events only",
         eventsOnly,
         {"Option Explicit", "Dim WithEvents Test As  K", "    ", "Private Sub Command1_Click()",
          "    Set Test = New K", "End Sub", "    ", "Private Sub K_E1(a As Integer)",
          "    MSGBox \"Ereignis wird ausgelöst\"", "End Sub"}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_TRUE(linesEqual(r.example, GenerateVB6(r.model).example));
    }
}
