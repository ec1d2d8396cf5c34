/*
 * Builds class models in memory, hands each to GenerateCpp and compares the two panes it returns,
 * the header text and the example program, line by line with expected lines. One rich model is
 * checked against golden files for the four comment styles. The other tests start from a minimal
 * class, change just the fields under test, and either rebuild the whole pane around the part that
 * varies or read the lines where that part must stand. Blanks and empty lines count in these
 * comparisons, so a change of layout in the generator shows up in many tests at once.
 */
#include "GoldenText.h"
#include "LinesMatcher.h"

#include "generators/Generators.h"

#include <gtest/gtest.h>

using namespace zentaric;

namespace {

// Includes in all three spellings, every access kind plus an unknown one, public methods by every
// access level that is not exactly "private", two private methods, "kein" and other return types,
// std::string only in property types and a return type; the fields C++ ignores are filled in.
TClassModel kunde(TCommentStyle style)
{
    TClassModel m;
    m.language = TTargetLanguage::Cpp;
    m.commentStyle = style;
    m.todoComments = true;
    m.className = "Kunde";
    m.baseClass = "Person";
    m.namespaceName = "Firma::Kunden";
    m.imports = {"vector", "<map>", "\"Person.h\""};
    // The capital in "Lesen" makes Stufe the unknown kind: it gets a field but no accessors. Name
    // stands first and can be written, so it is the property that the example sets; reordering the
    // list changes the example.
    m.properties = {
        {"Name", "std::string", "schreiben/lesen"},
        {"Alter", "int", "lesen"},
        {"Notiz", "std::string", "schreiben"},
        {"Stufe", "int", "Lesen"},
    };
    // Speichern stands first, is public and takes no arguments, so the example can call it. The
    // header reorders the list: Speichern, Drucken and Pruefen go to the public part, Summe and
    // Leeren to the private one.
    m.methods = {
        {"Speichern", "public", "kein", "", "static"},
        {"Summe", "private", "int", "int a, int b", ""},
        {"Drucken", "protected", "std::string", "", "virtual"},
        {"Pruefen", "", "kein", "bool streng", ""},
        {"Leeren", "private", "kein", "", "final"},
    };
    // From here on the values must leave no trace in the output. They are filled with text that is
    // easy to spot, so that a generator which began to write one of them would no longer match the
    // golden files.
    m.classAccessLevel = "public";
    m.classModifier = "abstract";
    m.events = {{"Geaendert", "public", ""}};
    m.enumCode = {"enum Farbe { Rot };"};
    m.structCode = {"struct Punkt {};"};
    m.enumModel = {"Farbe", false, "public", {{"Rot", ""}}};
    return m;
}

// Sets just enough for a valid result. With comments off, no includes and no namespace, the class
// line stands at index 3, after the two guard lines and an empty one, and tests that index into
// the pane count on that.
TClassModel bare()
{
    TClassModel m;
    m.language = TTargetLanguage::Cpp;
    m.commentStyle = TCommentStyle::NoComments;
    m.className = "K";
    return m;
}

// The attribute is part of the expected text: with no property to set and no method to call,
// objTest is declared and then not used, which compilers may warn about.
const Lines kBareExample{"#include \"K.h\"", "", "int main()", "{", "    [[maybe_unused]] K objTest;", "    return 0;", "}"};

} // namespace

// The header depends on the comment style, but one golden file serves the example in every round,
// so the style must not change the example.
TEST(CppGenerator, FullClassForEveryCommentForm)
{
    struct Case {
        TCommentStyle style;
        const char* golden;
    };
    // NoComments and None name the same golden file on purpose: the two styles must give identical
    // headers.
    const Case cases[] = {
        {TCommentStyle::XmlFormat, "cpp_kunde_xml_source.txt"},
        {TCommentStyle::NormalForm, "cpp_kunde_normal_source.txt"},
        {TCommentStyle::NoComments, "cpp_kunde_plain_source.txt"},
        {TCommentStyle::None, "cpp_kunde_plain_source.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden);
        const auto panes = GenerateCpp(kunde(c.style));
        EXPECT_TRUE(linesEqual(readGolden(c.golden), panes.source));
        EXPECT_TRUE(linesEqual(readGolden("cpp_kunde_example.txt"), panes.example));
    }
}

// No namespace, no includes, no members: the frame alone, and an example that only declares.
TEST(CppGenerator, EmptyClass)
{
    // "public:" stands even with nothing below it, while "private:" is left out when there is
    // neither a private method nor a field.
    const Lines source{"#ifndef K_H", "#define K_H", "", "class K", "{", "public:", "};", "", "#endif // K_H"};
    const auto panes = GenerateCpp(bare());
    EXPECT_TRUE(linesEqual(source, panes.source));
    EXPECT_TRUE(linesEqual(kBareExample, panes.example));
}

// Only ASCII letters are raised; digits, underscores and other bytes stay as they are.
TEST(CppGenerator, IncludeGuardName)
{
    struct Case {
        const char* className;
        const char* guard;
    };
    // The guard is the raised class name plus "_H", so "mein_Typ2" becomes "MEIN_TYP2_H". In
    // "Straße" the letters around the ß are raised and the ß passes through; in "ÄrgerZ" the Ä is
    // kept and "rger" becomes "RGER".
    const Case cases[] = {
        {"Kunde", "KUNDE_H"},
        {"mein_Typ2", "MEIN_TYP2_H"},
        {"Straße", "STRAßE_H"},
        {"ÄrgerZ", "ÄRGERZ_H"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.className);
        TClassModel m = bare();
        m.className = c.className;
        const auto source = GenerateCpp(m).source;
        // Has to be an ASSERT: it leaves the test when the pane is too short, whereas an EXPECT
        // would go on and index past the end.
        ASSERT_GE(source.size(), 2u);
        EXPECT_EQ(std::string("#ifndef ") + c.guard, source[0]);
        EXPECT_EQ(std::string("#define ") + c.guard, source[1]);
        EXPECT_EQ(std::string("#endif // ") + c.guard, source.back());
    }
}

// <string> is added once when a type or a parameter text names std::string and no include line is
// exactly "#include <string>" already; the empty line follows only when an include line stands.
TEST(CppGenerator, IncludeLines)
{
    struct Case {
        const char* what;
        std::vector<std::string> imports;
        std::vector<TPropertyEntry> properties;
        std::vector<TMethodEntry> methods;
        // Holds the whole include block with its closing empty line, so its size also tells how
        // far the class line moves down.
        Lines includes;
    };
    // The check for an existing include works on the finished line: "string" and "<string>" both
    // become "#include <string>" and stop the addition, but "\"string\"" gives another line, so
    // <string> is still added, after the given ones. The search finds std::string inside a longer
    // type such as std::vector<std::string>, but not in std::wstring or String. An empty import is
    // treated like a bare name and gets its brackets.
    const Case cases[] = {
        {"nothing", {}, {}, {}, {}},
        {"angle, quote and bare", {"<vector>", "\"eigen.h\"", "cstdint"}, {}, {},
         {"#include <vector>", "#include \"eigen.h\"", "#include <cstdint>", ""}},
        {"string bare already there", {"string"}, {{"N", "std::string", "Lesen"}}, {},
         {"#include <string>", ""}},
        {"string in angles already there", {"<string>"}, {}, {{"M", "private", "kein", "std::string s", ""}},
         {"#include <string>", ""}},
        {"quoted string is another line", {"\"string\""}, {{"N", "std::string", "lesen"}}, {},
         {"#include \"string\"", "#include <string>", ""}},
        {"only a parameter of a private method", {}, {}, {{"M", "private", "kein", "const std::string& s", ""}},
         {"#include <string>", ""}},
        {"only a return type", {}, {}, {{"M", "public", "std::vector<std::string>", "", ""}},
         {"#include <string>", ""}},
        {"a string of another kind", {}, {{"N", "std::wstring", "lesen"}, {"T", "String", "lesen"}}, {}, {}},
        {"string after other includes", {"vector"}, {{"N", "std::string", "lesen"}}, {},
         {"#include <vector>", "#include <string>", ""}},
        {"an empty include", {""}, {}, {}, {"#include <>", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TClassModel m = bare();
        m.imports = c.imports;
        m.properties = c.properties;
        m.methods = c.methods;
        const auto source = GenerateCpp(m).source;
        // Skips the two guard lines and the empty line after them. For the row with three imports
        // the block has 4 lines, so indexes 3 to 6 are cut out and the class line is due at 7.
        const Lines head(source.begin() + 3, source.begin() + 3 + static_cast<std::ptrdiff_t>(c.includes.size()));
        EXPECT_TRUE(linesEqual(c.includes, head));
        // Catches surplus lines: the cut above is only as long as the expected block, so an extra
        // include behind it would otherwise go unnoticed.
        EXPECT_EQ("class K", source.at(3 + c.includes.size()));
    }
}

// One property at a time: the accessors by access kind in the public part, the field always.
TEST(CppGenerator, PropertiesByAccessKind)
{
    struct Case {
        const char* access;
        Lines accessors;
    };
    const char* getter = "    long GetAlter() const { return fAlter; }";
    const char* setter = "    void SetAlter(long value) { fAlter = value; }";
    // The kind must match exactly, so a capital or a trailing blank makes it unknown. The "//
    // Alter" line and the closing empty line belong to the accessors and vanish with them.
    const Case cases[] = {
        {"schreiben/lesen", {"    // Alter", getter, setter, ""}},
        {"lesen", {"    // Alter", getter, ""}},
        {"schreiben", {"    // Alter", setter, ""}},
        {"Lesen", {}},
        {"lesen ", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        // The quotes make the trailing blank of "lesen " and the empty kind visible in a failure
        // message.
        SCOPED_TRACE(std::string("access \"") + c.access + "\"");
        TClassModel m = bare();
        m.commentStyle = TCommentStyle::NormalForm;
        m.properties = {{"Alter", "long", c.access}};
        // "private:" and the field are fixed parts of the frame here, since no access kind may
        // remove them. The field gets no comment line of its own, although comments are on.
        const Lines expected = concat({{"#ifndef K_H", "#define K_H", "", "// K", "class K", "{", "public:"},
                                       c.accessors,
                                       {"private:", "    long fAlter{};", "};", "", "#endif // K_H"}});
        EXPECT_TRUE(linesEqual(expected, GenerateCpp(m).source));
    }
}

// A method is private only under exactly "private"; the ToDo line stands before the return line.
TEST(CppGenerator, Methods)
{
    struct Case {
        const char* access;
        const char* returnType;
        bool todo;
        Lines publicPart;
        Lines privatePart;
    };
    const char* todo = "        // TODO Code einfügen";
    // Empty braces give a default value for whatever type the method returns, so the generator
    // needs no knowledge of the type. A "kein" method becomes void and must not have this line.
    const char* ret = "        return {};";
    // Both words are compared exactly. "Kein" is no longer the word for void, so it is written as
    // a type name and gets a return line; "Private" does not count as private and lands in the
    // public part.
    const Case cases[] = {
        {"public", "kein", false, {"    void Run(int x)", "    {", "    }", ""}, {}},
        {"public", "kein", true, {"    void Run(int x)", "    {", todo, "    }", ""}, {}},
        {"protected", "double", false, {"    double Run(int x)", "    {", ret, "    }", ""}, {}},
        {"", "Kein", true, {"    Kein Run(int x)", "    {", todo, ret, "    }", ""}, {}},
        {"Private", "kein", false, {"    void Run(int x)", "    {", "    }", ""}, {}},
        {"private", "kein", false, {}, {"private:", "    void Run(int x)", "    {", "    }", ""}},
        {"private", "bool", true, {}, {"private:", "    bool Run(int x)", "    {", todo, ret, "    }", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.access << "|" << c.returnType << "|" << c.todo);
        TClassModel m = bare();
        m.todoComments = c.todo;
        // Every row passes the modifier "static", and no expected line contains it, so each row
        // also proves that C++ output drops the modifier.
        m.methods = {{"Run", c.access, c.returnType, "int x", "static"}};
        // The model has no properties, so "private:" can come only from a private method; that is
        // why the label belongs to privatePart and not to the frame.
        const Lines expected = concat({{"#ifndef K_H", "#define K_H", "", "class K", "{", "public:"},
                                       c.publicPart,
                                       c.privatePart,
                                       {"};", "", "#endif // K_H"}});
        EXPECT_TRUE(linesEqual(expected, GenerateCpp(m).source));
    }
}

// Public methods keep their order in the public part, private ones in the private part before the
// fields; every method gets its own comment line.
TEST(CppGenerator, PublicAndPrivatePartsKeepListOrder)
{
    TClassModel m = bare();
    m.commentStyle = TCommentStyle::XmlFormat;
    // Private and public entries alternate so that sorting and order are both tested: A, B, C, D
    // must come out as B, D and then A, C. D has an empty access level and still counts as public.
    m.methods = {{"A", "private", "kein", "", ""}, {"B", "public", "kein", "", ""},
                 {"C", "private", "kein", "", ""}, {"D", "", "kein", "", ""}};
    // The unknown kind keeps accessors out of the public part, leaving just the field to show that
    // fields follow the private methods.
    m.properties = {{"P", "int", "Lesen"}};
    const Lines expected{
        "#ifndef K_H", "#define K_H", "", "/// K", "class K", "{", "public:",
        "    /// B", "    void B()", "    {", "    }", "",
        "    /// D", "    void D()", "    {", "    }", "",
        "private:",
        "    /// A", "    void A()", "    {", "    }", "",
        "    /// C", "    void C()", "    {", "    }", "",
        "    int fP{};",
        "};", "", "#endif // K_H",
    };
    EXPECT_TRUE(linesEqual(expected, GenerateCpp(m).source));
}

TEST(CppGenerator, NamespaceAndBaseClass)
{
    TClassModel m = bare();
    m.namespaceName = "app";
    m.baseClass = "std::exception";
    m.imports = {"exception"};
    // Includes must stay outside the namespace, or the library's declarations would end up inside
    // app. The namespace lines are set off by empty lines, and the base class is inherited
    // publicly with its name as given.
    const Lines expected{"#ifndef K_H", "#define K_H", "", "#include <exception>", "", "namespace app {", "",
                         "class K : public std::exception", "{", "public:", "};", "", "} // namespace app", "",
                         "#endif // K_H"};
    const auto panes = GenerateCpp(m);
    EXPECT_TRUE(linesEqual(expected, panes.source));
    // main stands outside the namespace, so the type needs the app:: prefix. Index 4 is the line
    // after the include, the empty line, the head of main and its brace.
    EXPECT_EQ("    [[maybe_unused]] app::K objTest;", panes.example.at(4));
}

// The example sets only the first property, and only when it can be written; it calls only the first
// method, only when that is public, and shows a call that needs arguments as a comment.
TEST(CppGenerator, ExampleUsesFirstEntriesOnly)
{
    struct Case {
        const char* what;
        std::vector<TPropertyEntry> properties;
        std::vector<TMethodEntry> methods;
        Lines middle;
    };
    // The generator does not search on for a usable entry: when Name can only be read, Ort is not
    // set in its place, and when Los is private, Stop is not called. A call with parameters
    // repeats the declared text "int a, int b", which is no valid argument list, so it has to stay
    // a comment. With both entries present, the property is set before the method is called.
    const Case cases[] = {
        {"no entries", {}, {}, {}},
        {"first property written and read", {{"Name", "int", "schreiben/lesen"}, {"Ort", "int", "schreiben"}}, {},
         {"    objTest.SetName({});"}},
        {"first property written only", {{"Name", "int", "schreiben"}}, {}, {"    objTest.SetName({});"}},
        {"first property read only", {{"Name", "int", "lesen"}, {"Ort", "int", "schreiben"}}, {}, {}},
        {"first property of an unknown kind", {{"Name", "int", "Schreiben"}, {"Ort", "int", "schreiben"}}, {}, {}},
        {"first method without parameters", {}, {{"Los", "public", "int", "", ""}, {"Stop", "public", "kein", "", ""}},
         {"    objTest.Los();"}},
        {"first method with parameters", {}, {{"Los", "", "kein", "int a, int b", ""}},
         {"    // objTest.Los(int a, int b);"}},
        {"first method private", {}, {{"Los", "private", "kein", "", ""}, {"Stop", "public", "kein", "", ""}}, {}},
        {"first method protected", {}, {{"Los", "protected", "kein", "", ""}}, {"    objTest.Los();"}},
        {"both", {{"Name", "int", "schreiben"}}, {{"Los", "public", "kein", "", ""}},
         {"    objTest.SetName({});", "    objTest.Los();"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TClassModel m = bare();
        m.properties = c.properties;
        m.methods = c.methods;
        const Lines expected = concat({{"#include \"K.h\"", "", "int main()", "{", "    [[maybe_unused]] K objTest;"},
                                       c.middle,
                                       {"    return 0;", "}"}});
        EXPECT_TRUE(linesEqual(expected, GenerateCpp(m).example));
    }
}
