/*
 * Checks GenerateVBNet by comparing its source and example panes with complete lists of expected
 * lines, so order, indentation and blank lines all count. Each test varies one part of the class
 * (its start, properties, methods, code blocks or example) on top of bareModel and fills in the
 * unchanged rest around the row's own lines. A change to that fixed frame in the generator
 * therefore shows up in several tests at once. Rows share no state and can be added in any order.
 */
#include "generators/Generators.h"

#include "LinesMatcher.h"
#include "SampleModels.h"

#include <gtest/gtest.h>

using namespace zentaric;
using namespace zentaric::samples;

namespace {

// Flattens the parts into one list in the order given; an empty part leaves no trace, which the
// "no lines" row of CodeBlocks relies on.
Lines join(std::initializer_list<Lines> parts)
{
    Lines out;
    for (const auto& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

// Both regions are written even when the class has no members, so this is the complete tail of a
// class without properties and methods.
const Lines kEmptyRegions{"    #Region \"Properties\"", "    #End Region", "    #Region \"Methods\"", "    #End Region",
                          "End Class"};

} // namespace

// Imports, class comment, head and Inherits, for an otherwise empty class.
TEST(VBNetGenerator, ClassStart)
{
    // Access and modifier are each followed by a blank even when empty. That is why "public"
    // without a modifier gives two blanks before Class, and two empty fields give a head that
    // begins with two blanks. Imports and Inherits each bring a blank line after them, but only
    // when present. The XML comment is indented by four blanks, the normal form comment not at
    // all.
    const struct {
        const char* name;
        std::vector<std::string> imports;
        TCommentStyle style;
        const char* access;
        const char* modifier;
        const char* base;
        Lines start;
    } rows[] = {
        {"bare", {}, TCommentStyle::NoComments, "public", "", "", {"public  Class K"}},
        {"all",
         {"System", "System.IO"},
         TCommentStyle::XmlFormat,
         "public",
         "MustInherit",
         "Basis",
         {"Imports System", "Imports System.IO", "", "    ''' <summary>", "    '''K", "    ''' </summary>",
          "public MustInherit Class K", "Inherits Basis", ""}},
        {"normal form", {}, TCommentStyle::NormalForm, "Friend", "NotInheritable", "", {"'---K-----",
                                                                                        "Friend NotInheritable Class K"}},
        {"empty access and modifier", {}, TCommentStyle::None, "", "", "", {"  Class K"}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        // The row overwrites five class-level fields, empty values included, so no default of
        // bareModel for them has a part in the result.
        TClassModel m = bareModel();
        m.imports = r.imports;
        m.commentStyle = r.style;
        m.classAccessLevel = r.access;
        m.classModifier = r.modifier;
        m.baseClass = r.base;
        EXPECT_TRUE(linesEqual(join({r.start, kEmptyRegions}), GenerateVBNet(m).source));
    }
}

// Backing field by the prefix table, and Get/Set by the exact access word.
TEST(VBNetGenerator, PropertyFieldsAndAccessKinds)
{
    // The field name is prefix, then "f", then the property name: Integer gives "int" + "f" + "X"
    // = intfX, and UInt64 gives lngfX. The type is matched with its case, so "integer" gets no
    // prefix, and neither does Int32; both give fX. The access word is exact too: "Lesen" yields a
    // property with neither Get nor Set, only its head and End Property.
    const struct {
        const char* type;
        const char* access;
        Lines lines;
    } rows[] = {
        {"Integer",
         "schreiben/lesen",
         {"    Private intfX As Integer", "    #Region \"Properties\"", "    Public Property X() As Integer",
          "        Get", "            Return intfX", "        End Get", "        Set(ByVal value As Integer)",
          "            intfX = value", "        End Set", "    End Property"}},
        {"Int32",
         "lesen",
         {"    Private fX As Int32", "    #Region \"Properties\"", "    Public Property X() As Int32", "        Get",
          "            Return fX", "        End Get", "    End Property"}},
        {"UInt64",
         "schreiben",
         {"    Private lngfX As UInt64", "    #Region \"Properties\"", "    Public Property X() As UInt64",
          "        Set(ByVal value As UInt64)", "            lngfX = value", "        End Set", "    End Property"}},
        {"integer",
         "Lesen",
         {"    Private fX As integer", "    #Region \"Properties\"", "    Public Property X() As integer",
          "    End Property"}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.type) + " " + r.access);
        TClassModel m = bareModel();
        m.properties = {{"X", r.type, r.access}};
        // The row's lines begin before the property region, because the backing field is written
        // above it, directly under the class head.
        EXPECT_TRUE(linesEqual(join({{"public  Class K"},
                              r.lines,
                              {"    #End Region", "    #Region \"Methods\"", "    #End Region", "End Class"}}),
                        GenerateVBNet(m).source));
    }
}

TEST(VBNetGenerator, MethodSkeletons)
{
    const struct {
        const char* access;
        const char* modifier;
        const char* returnType;
        const char* parameters;
        bool todo;
        Lines method;
    } rows[] = {
        {"public", "", "kein", "", false, {"    public  Sub Run ()", "", "    End Sub"}},
        {"private",
         "Shared",
         "String",
         "ByVal a As Integer",
         true,
         {"    private Shared Function Run (ByVal a As Integer) As String", "    'TODO: Code einfügen",
          "    End Function"}},
        {"public", "Overridable", "Kein", "", false, {"    public Overridable Function Run () As Kein", "",
                                                       "    End Function"}},
        {"public", "", "", "", true, {"    public  Function Run () As ", "    'TODO: Code einfügen",
                                      "    End Function"}},
    };
    for (const auto& r : rows) {
        // The expected head names the row, as it differs from row to row.
        SCOPED_TRACE(r.method.front());
        TClassModel m = bareModel();
        m.todoComments = r.todo;
        m.methods = {{"Run", r.access, r.returnType, r.parameters, r.modifier}};
        // The blank line after the method belongs to the method and stays inside the region,
        // before its #End Region.
        EXPECT_TRUE(linesEqual(join({{"public  Class K", "    #Region \"Properties\"", "    #End Region",
                               "    #Region \"Methods\""},
                              r.method,
                              {"", "    #End Region", "End Class"}}),
                        GenerateVBNet(m).source));
    }
}

TEST(VBNetGenerator, CodeBlocks)
{
    // Each leading tab becomes four blanks, so two tabs before Rot give eight. The empty line in
    // the middle stays empty and gets no indentation.
    const Lines several{"\tPublic Enum Farbe", "\t\tRot", "", "\tEnd Enum"};
    const Lines severalOut{"    Public Enum Farbe", "        Rot", "", "    End Enum"};
    // What counts is whether there are lines, not whether they hold text: no lines give no region,
    // but a single empty line gives a region around a blank line. Enums come before structs, and
    // each region is followed by a blank line.
    const struct {
        const char* name;
        Lines enumCode;
        Lines structCode;
        Lines blocks;
    } rows[] = {
        {"no lines", {}, {}, {}},
        {"one empty enum line", {""}, {}, {"    #Region \"Enums\"", "", "    #End Region", ""}},
        {"one empty struct line", {}, {""}, {"    #Region \"Structs\"", "", "    #End Region", ""}},
        {"several lines",
         several,
         several,
         join({{"    #Region \"Enums\""}, severalOut, {"    #End Region", "", "    #Region \"Structs\""}, severalOut,
               {"    #End Region", ""}})},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        TClassModel m = bareModel();
        m.enumCode = r.enumCode;
        m.structCode = r.structCode;
        // The blocks go between the class head and the property region.
        EXPECT_TRUE(linesEqual(join({{"public  Class K"}, r.blocks, kEmptyRegions}), GenerateVBNet(m).source));
    }
}

TEST(VBNetGenerator, ExampleNamesOnlyTheFirstEntries)
{
    // These lines are the same for all rows: the variable is declared WithEvents and created with
    // New whether the class has events or not.
    const Lines head{"Public Class Form1", "    Dim WithEvents Test As New K", "    ",
                     "    Private Sub Button1_Click(ByVal sender As System.Object, ByVal e As System.EventArgs) "
                     "Handles Button1.Click"};
    // The second entry of each kind must not appear in the example.
    TClassModel propertiesOnly = bareModel();
    propertiesOnly.properties = {{"P1", "String", "lesen"}, {"P2", "String", "lesen"}};
    TClassModel methodsAndEvents = bareModel();
    methodsAndEvents.methods = {{"M1", "public", "kein", "", ""}, {"M2", "public", "kein", "", ""}};
    methodsAndEvents.events = {{"E1", "public", "a As Integer"}, {"E2", "public", ""}};

    // The line of four blanks after the click procedure is written in any case. With an event the
    // handler follows it, named after the class (K_E1) and taking the event's parameters as they
    // stand; without one, End Class comes next.
    const struct {
        const char* name;
        TClassModel model;
        Lines example;
    } rows[] = {
        {"no entries", bareModel(), join({head, {"    End Sub", "    ", "End Class"}})},
        {"properties only",
         propertiesOnly,
         join({head, {"        Test.P1 = InputBox(\"Wert eingeben\")", "        MSGBox Test.P1()", "    End Sub",
                      "    ", "End Class"}})},
        {"methods and events",
         methodsAndEvents,
         join({head, {"        Test.M1", "    End Sub", "    ", "    Private Sub K_E1(a As Integer)",
                      "        MSGBox \"Ereignis wird ausgelöst\"", "    End Sub", "End Class"}})},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_TRUE(linesEqual(r.example, GenerateVBNet(r.model).example));
    }
}
