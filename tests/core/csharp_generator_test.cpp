/*
 * Feeds small class models to GenerateCSharp and compares the source and example panes with
 * expected lines, down to the last blank. Most tests start from bareModel, change a few fields and
 * join the fixed head and tail of the class with the part that varies. The expected text keeps the
 * generator's odd spacing, such as double blanks where a word is empty and lines made of blanks
 * only, so tidying either side alone breaks the tests.
 */
#include "generators/Generators.h"

#include "LinesMatcher.h"
#include "SampleModels.h"

#include <gtest/gtest.h>

using namespace zentaric;
using namespace zentaric::samples;

namespace {

// Appends the parts in the order given. An empty part adds nothing, so a row can pass {} for a
// block that must not appear.
Lines join(std::initializer_list<Lines> parts)
{
    Lines out;
    for (const auto& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

// The two lines of blanks stand even without imports. The double blank before "class" is the place
// of the empty modifier.
const Lines kBareHead{"  ", "  ", "namespace N", "{", "    public  class K", "    {"};
const Lines kBareTail{"    }", "}"};

} // namespace

TEST(CSharpGenerator, ImportsAndNamespace)
{
    // An empty namespace does not remove the namespace block: the keyword stays with its trailing
    // blank, followed by the braces as usual.
    TClassModel m = bareModel();
    m.namespaceName.clear();
    EXPECT_TRUE(linesEqual(join({{"  ", "  ", "namespace ", "{", "    public  class K", "    {"}, kBareTail}),
                    GenerateCSharp(m).source));

    m.imports = {"System", "System.IO"};
    m.namespaceName = "A.B";
    EXPECT_TRUE(linesEqual(join({{"using System;", "using System.IO;", "  ", "  ", "namespace A.B", "{",
                           "    public  class K", "    {"},
                          kBareTail}),
                    GenerateCSharp(m).source));
}

TEST(CSharpGenerator, ClassHead)
{
    // The head is four blanks, access level, blank, modifier, blank, "class" and the name, with ":
    // " and the base added only when there is one. When both words are empty their separators
    // remain, which gives 4 + 1 + 1 = 6 blanks in the last row.
    const struct {
        const char* access;
        const char* modifier;
        const char* base;
        const char* head;
    } rows[] = {
        {"public", "", "", "    public  class K"},
        {"public", "sealed", "Basis", "    public sealed class K: Basis"},
        {"internal", "abstract", "", "    internal abstract class K"},
        {"", "", "Basis", "      class K: Basis"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.head);
        TClassModel m = bareModel();
        m.classAccessLevel = r.access;
        m.classModifier = r.modifier;
        m.baseClass = r.base;
        EXPECT_TRUE(linesEqual(join({{"  ", "  ", "namespace N", "{", r.head, "    {"}, kBareTail}),
                        GenerateCSharp(m).source));
    }
}

TEST(CSharpGenerator, PropertyAccessKinds)
{
    const Lines getter{"            get", "            {", "                return fX;", "            }"};
    const Lines setter{"            set", "            {", "                fX = value;", "            }"};
    // The kind is compared exactly, as "Lesen" and "lesen " show. An unknown kind drops just the
    // get and set blocks; the field, the property head and its braces are still written.
    const struct {
        const char* access;
        Lines body;
    } rows[] = {
        {"schreiben/lesen", join({getter, setter})},
        {"lesen", getter},
        {"schreiben", setter},
        {"Lesen", {}},
        {"lesen ", {}},
        {"", {}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.access);
        TClassModel m = bareModel();
        m.properties = {{"X", "int", r.access}};
        // The private field stands before the region and the property inside it, in every row,
        // whatever the access kind.
        EXPECT_TRUE(linesEqual(join({kBareHead,
                              {"        private int fX ;", "    #region Properties", "        public int X",
                               "        {"},
                              r.body,
                              {"        }", "    #endregion"},
                              kBareTail}),
                        GenerateCSharp(m).source));
    }
}

TEST(CSharpGenerator, TwoPropertiesOfTheSameNameAreBothWritten)
{
    TClassModel m = bareModel();
    // Entries are written one by one and not merged by name: first both fields, then both
    // properties in a single region. The unknown kind keeps the bodies empty and the expected text
    // short.
    m.properties = {{"X", "int", "Lesen"}, {"X", "int", "Lesen"}};
    EXPECT_TRUE(linesEqual(join({kBareHead,
                          {"        private int fX ;", "        private int fX ;", "    #region Properties",
                           "        public int X", "        {", "        }", "        public int X", "        {",
                           "        }", "    #endregion"},
                          kBareTail}),
                    GenerateCSharp(m).source));
}

// The return part, the ToDo line, and the modifier that C# never writes.
TEST(CSharpGenerator, MethodSkeletons)
{
    // Only the exact word "kein" turns into void; "Kein" and "String" are copied as they are.
    // Empty words keep their separators: an empty return type leaves two blanks before Run, and an
    // empty access level gives 8 + 1 = 9 blanks before void.
    const struct {
        const char* access;
        const char* returnType;
        bool todo;
        const char* head;
        const char* firstBodyLine;
    } rows[] = {
        {"public", "kein", false, "        public void Run(int a)", ""},
        {"public", "kein", true, "        public void Run(int a)", "    // TODO: Code einfügen"},
        {"private", "Kein", false, "        private Kein Run(int a)", ""},
        {"public", "String", true, "        public String Run(int a)", "    // TODO: Code einfügen"},
        {"public", "", false, "        public  Run(int a)", ""},
        {"", "kein", false, "         void Run(int a)", ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.head);
        TClassModel m = bareModel();
        m.todoComments = r.todo;
        m.methods = {{"Run", r.access, r.returnType, "int a", "static"}};
        EXPECT_TRUE(linesEqual(join({kBareHead,
                              {r.head, "        {", r.firstBodyLine, "            ", "            ", "        }"},
                              kBareTail}),
                        GenerateCSharp(m).source));
    }
}

// The enumeration block stands before the delegate line and the class comment, the structure block
// inside the class before the events.
TEST(CSharpGenerator, CodeBlocks)
{
    // Each leading tab becomes four blanks, so "\t\tRot," comes out with eight. The empty line in
    // the middle must survive, as it belongs to the user's code.
    const Lines several{"\tenum Farbe", "\t{", "\t\tRot,", "", "\t}"};
    const Lines severalOut{"    enum Farbe", "    {", "        Rot,", "", "    }"};
    // An empty list writes no region at all, but a list with one empty string writes the region
    // with an empty line in it. The generator goes by the number of lines and not by their
    // content.
    const struct {
        const char* name;
        Lines enumCode;
        Lines structCode;
        Lines enumOut;
        Lines structOut;
    } rows[] = {
        {"no lines", {}, {}, {}, {}},
        {"one empty enum line", {""}, {}, {"    #region Enums", "", "    #endregion"}, {}},
        {"one empty struct line", {}, {""}, {}, {"    #region Structs", "", "    #endregion"}},
        {"several lines",
         several,
         several,
         join({{"    #region Enums"}, severalOut, {"    #endregion"}}),
         join({{"    #region Structs"}, severalOut, {"    #endregion"}})},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        TClassModel m = bareModel();
        // The class comment and the event are there as landmarks: without them the output could
        // not show that the enumeration block comes before the delegate line and the comment, and
        // the structures before the events.
        m.commentStyle = TCommentStyle::XmlFormat;
        m.events = {{"E", "public", "int a"}};
        m.enumCode = r.enumCode;
        m.structCode = r.structCode;
        EXPECT_TRUE(linesEqual(join({{"  ", "  ", "namespace N", "{"},
                              r.enumOut,
                              {"    public delegate void EventHandler();", "     ///<summary>", "    ///K",
                               "    ///</summary>", "    public  class K", "    {"},
                              r.structOut,
                              {"        public event EventHandler E;"},
                              kBareTail}),
                        GenerateCSharp(m).source));
    }
}

TEST(CSharpGenerator, ExampleNamesOnlyTheFirstEntries)
{
    // These lines open the example in every row; the row without entries shows that they do not
    // depend on what the class contains.
    const Lines usings{"using System;", "using System.Collections.Generic;", "using System.ComponentModel;",
                       "using System.Data;", "using System.Windows.Forms;", "    "};
    // Clearing the namespace as well shows that the example treats an empty one like the source
    // pane does, with the keyword and its trailing blank left standing.
    TClassModel empty = bareModel();
    empty.namespaceName.clear();
    TClassModel propertiesOnly = bareModel();
    propertiesOnly.properties = {{"P1", "int", "lesen"}, {"P2", "int", "lesen"}};
    TClassModel methodsAndEvents = bareModel();
    // Second entries are there to be ignored: M2 and E2 must not show up anywhere in the example.
    methodsAndEvents.methods = {{"M1", "public", "kein", "", ""}, {"M2", "public", "kein", "", ""}};
    methodsAndEvents.events = {{"E1", "public", "int a"}, {"E2", "public", ""}};

    // Each kind of entry has its own place: the property and the method go into the button
    // handler, the event is hooked up in the constructor before InitializeComponent, and its
    // handler follows at the end of the class. Test_E1 takes no parameters although E1 lists "int
    // a", which fits the delegate without parameters in the source pane. Without events both the
    // subscription and the handler are left out.
    const struct {
        const char* name;
        TClassModel model;
        Lines example;
    } rows[] = {
        {"no entries",
         empty,
         join({usings,
               {"namespace ", "{", "    public partial class Form1 : Form", "    {", "        K Test = new K();",
                "        ", "        public Form1()", "        {", "            InitializeComponent();", "        }",
                "    ", "        private void button1_Click(object sender, EventArgs e)", "        {", "        }",
                "    ", "    }", "}"}})},
        {"properties only",
         propertiesOnly,
         join({usings,
               {"namespace N", "{", "    public partial class Form1 : Form", "    {", "        K Test = new K();",
                "        ", "        public Form1()", "        {", "            InitializeComponent();", "        }",
                "    ", "        private void button1_Click(object sender, EventArgs e)", "        {",
                "            Test.P1 = textBox1.Text;", "        }", "    ", "    }", "}"}})},
        {"methods and events",
         methodsAndEvents,
         join({usings,
               {"namespace N", "{", "    public partial class Form1 : Form", "    {", "        K Test = new K();",
                "        ", "        public Form1()", "        {", "            Test.E1+= new EventHandler(Test_E1);",
                "            InitializeComponent();", "        }", "    ",
                "        private void button1_Click(object sender, EventArgs e)", "        {",
                "            Test.M1();", "        }", "    ", "        private void Test_E1()", "        {",
                "            MessageBox.Show(\"Ereignis wird ausgelöst\");", "        }", "    }", "}"}})},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_TRUE(linesEqual(r.example, GenerateCSharp(r.model).example));
    }
}
