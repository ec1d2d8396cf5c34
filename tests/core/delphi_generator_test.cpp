/*
 * Checks the Delphi text generated from a class model, both straight through GenerateDelphi and
 * through Generate, which picks the generator by the model's language. One helper builds a full
 * model whose expected text lives in golden files; the other sets only the language and a name, so
 * its expected text is short enough to stand in the tests. The result comes as two panes, source
 * for the unit and example for the code that uses the class, and they are compared line by line.
 * The golden files hold the Delphi 7 form, and the variants are checked by replacing two of its
 * lines.
 */
#include "GoldenText.h"
#include "LinesMatcher.h"

#include "generators/Generation.h"
#include "generators/Generators.h"
#include "languages/ByLanguage.h"

#include <gtest/gtest.h>

using namespace zentaric;

namespace {

// One property of each access kind plus an unknown one, methods of both sections, one with a typed-in
// level, an empty return type; and every field the Delphi generators must ignore filled in.
TClassModel kasse(TTargetLanguage language = TTargetLanguage::Delphi7)
{
    TClassModel m;
    m.language = language;
    m.className = "Kasse";
    // The access text is matched against fixed words, so "Lesen" with a capital letter is the
    // unknown kind here, not another way to write "lesen". That row also has an empty data type.
    m.properties = {
        {"Summe", "Currency", "schreiben/lesen"},
        {"Alter", "Integer", "lesen"},
        {"Kennwort", "string", "schreiben"},
        {"Notiz", "", "Lesen"},
    };
    // "Leer" has an empty return type while "Buchen" and "Drucken" say "kein", so both ways of
    // giving no type reach the generators. "Pruefen" carries the typed-in level.
    m.methods = {
        {"Buchen", "private", "kein", "Betrag: Currency", "virtual"},
        {"Berechne", "private", "Integer", "", ""},
        {"Drucken", "public", "kein", "", "override"},
        {"Leer", "public", "", "a, b: Integer", ""},
        {"Pruefen", "protected", "Boolean", "", ""},
    };
    // None of the values from here on may show up in the panes; if a generator began to read one,
    // the golden comparison would fail.
    m.baseClass = "TObject";
    m.classModifier = "sealed";
    m.classAccessLevel = "public";
    m.namespaceName = "Kassen";
    m.imports = {"SysUtils"};
    m.events = {{"OnBuchen", "public", "Sender: TObject"}};
    m.enumModel = {"Farbe", true, "public", {{"Rot", "1"}}};
    m.structModel = {"Punkt", "public", {{"public", "Integer", "X"}}};
    m.enumCode = {"    Farbe = (Rot);"};
    m.structCode = {"    Punkt = record end;"};
    return m;
}

TClassModel emptyClass(const std::string& name)
{
    TClassModel m;
    m.language = TTargetLanguage::Delphi7;
    m.className = name;
    return m;
}

} // namespace

// Comment form and ToDo flag are not read by these generators: every combination gives the same text.
TEST(DelphiGenerator, FullClassIgnoresCommentFormToDoAndOtherLanguagesFields)
{
    const Lines source = readGolden("delphi_kasse_source.txt");
    const Lines example = readGolden("delphi_kasse_example.txt");
    for (auto style : {TCommentStyle::None, TCommentStyle::XmlFormat, TCommentStyle::NormalForm,
                       TCommentStyle::NoComments}) {
        for (bool todo : {false, true}) {
            // The case is named in the trace because the eight combinations share the same two
            // expectations, and a failure would not otherwise tell which one broke.
            SCOPED_TRACE(testing::Message() << "comment form " << static_cast<int>(style) << ", ToDo " << todo);
            TClassModel m = kasse();
            m.commentStyle = style;
            m.todoComments = todo;
            const auto panes = GenerateDelphi(m, "KasseUnit");
            EXPECT_TRUE(linesEqual(source, panes.source));
            EXPECT_TRUE(linesEqual(example, panes.example));
        }
    }
}

// Through the Generate command, each variant differs from Delphi 7 in exactly its two lines.
TEST(DelphiGenerator, VariantsDifferOnlyInPrivateSectionAndExampleHead)
{
    struct Case {
        TTargetLanguage language;
        const char* privateSection;
        const char* exampleHead;
    };
    const Case cases[] = {
        {TTargetLanguage::Delphi7, "    private", "procedure TForm1.Button1Click(Sender: TObject);"},
        {TTargetLanguage::Delphi2007, "    strict private", "procedure TForm1.Button1Click(Sender: TObject);"},
        {TTargetLanguage::DelphiNet, "    strict private",
         "procedure TWinForm1.Button1_Click(sender: System.Object; e: System.EventArgs);"},
    };
    // Counted from zero, so this is the eighth line of the source pane, right after the line that
    // opens the class.
    constexpr std::size_t kPrivateSectionLine = 7;
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.language));
        // Read afresh for each case, since the next lines overwrite one entry in each text and a
        // shared copy would carry the changes of one variant into the next.
        Lines source = readGolden("delphi_kasse_source.txt");
        Lines example = readGolden("delphi_kasse_example.txt");
        source[kPrivateSectionLine] = c.privateSection;
        example[0] = c.exampleHead;

        ASSERT_TRUE(asksForUnitName(c.language));
        const auto result = Generate(kasse(c.language), "KasseUnit");
        // This has to be an ASSERT: the lines below reach into the result, which holds panes only
        // when generation succeeded.
        ASSERT_TRUE(result.ok());
        EXPECT_TRUE(linesEqual(source, result->panes.source));
        EXPECT_TRUE(linesEqual(example, result->panes.example));
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ(result->sourceStyle, (TPaneStyle{TStyler::Pascal, false}));
        EXPECT_EQ(result->exampleStyle, (TPaneStyle{TStyler::Pascal, true}));
    }
}

// The unit name goes in unchanged: the prefilled default, an emptied field, blanks kept.
TEST(DelphiGenerator, EmptyClassWithEachUnitName)
{
    for (const std::string unit : {"Unit1", "", " Mein Unit "}) {
        SCOPED_TRACE("unit name \"" + unit + "\"");
        const auto panes = GenerateDelphi(emptyClass("Leer"), unit);
        // The name lands between "unit " and ";" without trimming or checking: an empty one gives
        // "unit ;", and " Mein Unit " gives two blanks before "Mein" and one before the semicolon.
        const Lines source{
            "unit " + unit + ";", "    ", "    ", "interface", "    ", "  type", "    Leer= class", "    private",
            "    public", "  end;", "implementation", "end.",
        };
        const Lines example{
            "procedure TForm1.Button1Click(Sender: TObject);",
            "  var Test: Leer;",
            "begin",
            "  Test :=Leer.Create;",
            "end;",
        };
        EXPECT_TRUE(linesEqual(source, panes.source));
        EXPECT_TRUE(linesEqual(example, panes.example));
    }
    EXPECT_EQ(GenerateDelphi(emptyClass("Leer"), kDefaultUnitName).source.front(), "unit Unit1;");
}

// The example names the first property and the first method only, each only when its list has rows.
TEST(DelphiGenerator, ExampleUsesFirstEntriesOnly)
{
    struct Case {
        const char* what;
        std::vector<TPropertyEntry> properties;
        std::vector<TMethodEntry> methods;
        Lines middle;
    };
    // The last case shows that the rows count, not their contents: a property with an empty name
    // still yields both of its lines, as "Test.:=Edit1.Text;". In the other two cases the second
    // row, "Ort" or "Buchen", must leave no trace.
    const Case cases[] = {
        {"properties only", {{"Name", "string", "lesen"}, {"Ort", "string", "lesen"}}, {},
         {"  Test.Name:=Edit1.Text;", "  Form1.Caption := Test.Name;"}},
        {"methods only", {}, {{"Zahlen", "public", "kein", "", ""}, {"Buchen", "private", "Integer", "", ""}},
         {"  Test.Zahlen;"}},
        {"empty property name, method with a typed-in level", {{"", "", ""}}, {{"Intern", "protected", "", "x", ""}},
         {"  Test.:=Edit1.Text;", "  Form1.Caption := Test.;", "  Test.Intern;"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TClassModel m = emptyClass("K");
        m.properties = c.properties;
        m.methods = c.methods;
        Lines expected{"procedure TForm1.Button1Click(Sender: TObject);", "  var Test: K;", "begin",
                       "  Test :=K.Create;"};
        expected.insert(expected.end(), c.middle.begin(), c.middle.end());
        expected.push_back("end;");
        EXPECT_TRUE(linesEqual(expected, GenerateDelphi(m, "Unit1").example));
    }
}
