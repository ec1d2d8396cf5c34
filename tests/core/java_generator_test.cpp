#include "GoldenText.h"
#include "LinesMatcher.h"

#include "generators/Generation.h"
#include "generators/Generators.h"
#include "languages/ByLanguage.h"

#include <gtest/gtest.h>

using namespace zentaric;

namespace {

// Every access kind plus an unknown one; methods with and without modifier and return value, an
// empty access level and an empty return type; and the fields Java must ignore filled in.
TClassModel kunde(TCommentStyle style)
{
    TClassModel m;
    m.language = TTargetLanguage::Java;
    m.commentStyle = style;
    m.todoComments = true;
    m.className = "Kunde";
    m.classAccessLevel = "public";
    m.classModifier = "final";
    m.imports = {"java.util.List", "java.io.*"};
    m.properties = {
        {"Name", "String", "schreiben/lesen"},
        {"Alter", "int", "lesen"},
        {"Kennwort", "String", "schreiben"},
        {"Notiz", "String", "Lesen"},
    };
    m.methods = {
        {"Speichern", "public", "kein", "", "static"},
        {"Summe", "private", "int", "int a, int b", ""},
        {"Pruefe", "", "Kein", "", ""},
        {"Leer", "protected", "", "", "abstract"},
    };
    // A tab typed into the enumeration pane is stored as blanks like any other line.
    m.enumCode = {"\tpublic enum Farbe {", "        Rot;", "", "    }"};
    m.baseClass = "Person";
    m.namespaceName = "de.firma";
    m.events = {{"Geaendert", "public", ""}};
    m.structCode = {"struct"};
    m.enumModel = {"Farbe", true, "public", {{"Rot", ""}}};
    return m;
}

// A class with no imports and no enumeration block, to look at one construct at a time.
TClassModel bare(TCommentStyle style)
{
    TClassModel m;
    m.language = TTargetLanguage::Java;
    m.commentStyle = style;
    m.className = "K";
    m.classAccessLevel = "public";
    m.enumCode.clear();
    return m;
}

} // namespace

// Only Normalform comments; XML Format, Keine Kommentare and an unselected box give the same text.
TEST(JavaGenerator, FullClassForEveryCommentForm)
{
    struct Case {
        TCommentStyle style;
        const char* golden;
    };
    const Case cases[] = {
        {TCommentStyle::NormalForm, "java_kunde_normalform_source.txt"},
        {TCommentStyle::XmlFormat, "java_kunde_uncommented_source.txt"},
        {TCommentStyle::NoComments, "java_kunde_uncommented_source.txt"},
        {TCommentStyle::None, "java_kunde_uncommented_source.txt"},
    };
    const Lines example{
        "public class Test {",
        "    public static void main(String[] args) {",
        "        Kunde objTest = new Kunde();",
        "        objTest.Name = 12;",
        "        objTest.Speichern();",
        "    }",
        "}",
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.style));
        const auto result = Generate(kunde(c.style));
        ASSERT_TRUE(result.ok());
        EXPECT_TRUE(linesEqual(readGolden(c.golden), result->panes.source));
        EXPECT_TRUE(linesEqual(example, result->panes.example));
        EXPECT_EQ(result->sourceStyle, (TPaneStyle{TStyler::CSharp, true}));
        EXPECT_EQ(result->exampleStyle, (TPaneStyle{TStyler::CSharp, true}));
    }
}

// The head names the access level and the modifier only when they are not empty; the headings of
// empty lists are left out even under Normalform.
TEST(JavaGenerator, EmptyClassHeads)
{
    struct Case {
        const char* access;
        const char* modifier;
        TCommentStyle style;
        const char* head;
    };
    const Case cases[] = {
        {"public", "", TCommentStyle::NormalForm, "public class K {"},
        {"", "", TCommentStyle::NormalForm, "class K {"},
        {"", "abstract", TCommentStyle::XmlFormat, "abstract class K {"},
        {"public", "final", TCommentStyle::None, "public final class K {"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.head);
        TClassModel m = bare(c.style);
        m.classAccessLevel = c.access;
        m.classModifier = c.modifier;
        EXPECT_TRUE(linesEqual({c.head, "", "", "}"}, GenerateJava(m).source));
    }
}

// A single empty line counts as an enumeration; a pane without lines gives no block at all.
TEST(JavaGenerator, EnumerationBlock)
{
    struct Case {
        const char* what;
        Lines enumCode;
        TCommentStyle style;
        Lines block;
    };
    const Case cases[] = {
        {"no lines", {}, TCommentStyle::NormalForm, {}},
        {"one empty line, Normalform", {""}, TCommentStyle::NormalForm, {"", "    //Enumeration", "", ""}},
        {"one empty line, XML Format", {""}, TCommentStyle::XmlFormat, {"", "", ""}},
        {"lines with a tab, unselected form", {"a", "\tb", ""}, TCommentStyle::None, {"", "a", "    b", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TClassModel m = bare(c.style);
        m.enumCode = c.enumCode;
        EXPECT_TRUE(linesEqual(concat({{"public class K {", ""}, c.block, {"", "}"}}), GenerateJava(m).source));
    }
}

// The properties heading stands whenever there is a property, even one whose access gives no accessor.
TEST(JavaGenerator, AccessorsByAccessKind)
{
    struct Case {
        const char* access;
        Lines accessors;
    };
    const Case cases[] = {
        {"schreiben/lesen",
         {"    //Alter", "    public int GetAlter() {", "        return fAlter;", "    }", "",
          "    public void SetAlter(int value) {", "        fAlter = value;", "    }"}},
        {"lesen", {"    //Alter", "    public int GetAlter() {", "        return fAlter;", "    }"}},
        {"schreiben", {"    //Alter", "    public void SetAlter(int value) {", "        fAlter = value;", "    }"}},
        {"Lesen", {}},
        {"lesen ", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("access \"") + c.access + "\"");
        TClassModel m = bare(TCommentStyle::NormalForm);
        m.properties = {{"Alter", "int", c.access}};
        const Lines expected = concat({{"public class K {", "    private int fAlter ;", "", "    //Eigenschaften"},
                                       c.accessors,
                                       {"", "}"}});
        EXPECT_TRUE(linesEqual(expected, GenerateJava(m).source));
    }
}

// Heads by access level, modifier and return type; the ToDo line stands before the return line.
TEST(JavaGenerator, MethodStubs)
{
    struct Case {
        const char* access;
        const char* modifier;
        const char* returnType;
        bool todo;
        Lines method;
    };
    const char* todo = "        // TODO Code einfügen";
    const Case cases[] = {
        {"public", "static", "kein", false, {"    public static void Run(int x) {", "    }"}},
        {"public", "", "kein", true, {"    public void Run(int x) {", todo, "    }"}},
        {"private", "", "int", false, {"    private int Run(int x) {", "        return null;", "    }"}},
        {"private", "final", "int", true, {"    private final int Run(int x) {", todo, "        return null;", "    }"}},
        {"public", "", "Kein", false, {"    public Kein Run(int x) {", "        return null;", "    }"}},
        {"", "", "", false, {"      Run(int x) {", "        return null;", "    }"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.access << "|" << c.modifier << "|" << c.returnType << "|" << c.todo);
        TClassModel m = bare(TCommentStyle::NoComments);
        m.todoComments = c.todo;
        m.methods = {{"Run", c.access, c.returnType, "int x", c.modifier}};
        EXPECT_TRUE(linesEqual(concat({{"public class K {", "", ""}, c.method, {"}"}}), GenerateJava(m).source));
    }
}

// Every method gets its comment under Normalform, the heading only once.
TEST(JavaGenerator, MethodCommentsUnderNormalform)
{
    TClassModel m = bare(TCommentStyle::NormalForm);
    m.methods = {{"A", "public", "kein", "", ""}, {"B", "public", "kein", "", ""}};
    const Lines expected{
        "public class K {", "", "", "    //Methoden", "    // A", "    public void A() {", "    }",
        "    // B",          "    public void B() {", "    }", "}",
    };
    EXPECT_TRUE(linesEqual(expected, GenerateJava(m).source));
}

TEST(JavaGenerator, ExampleUsesFirstEntriesOnly)
{
    struct Case {
        const char* what;
        std::vector<TPropertyEntry> properties;
        std::vector<TMethodEntry> methods;
        Lines middle;
    };
    const Case cases[] = {
        {"no entries", {}, {}, {}},
        {"properties only", {{"Name", "String", "Lesen"}, {"Ort", "String", "lesen"}}, {},
         {"        objTest.Name = 12;"}},
        {"methods only", {}, {{"Los", "private", "int", "a", ""}, {"Stop", "public", "kein", "", ""}},
         {"        objTest.Los();"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TClassModel m = bare(TCommentStyle::NormalForm);
        m.properties = c.properties;
        m.methods = c.methods;
        const Lines expected = concat({{"public class Test {", "    public static void main(String[] args) {",
                                        "        K objTest = new K();"},
                                       c.middle,
                                       {"    }", "}"}});
        EXPECT_TRUE(linesEqual(expected, GenerateJava(m).example));
    }
}
