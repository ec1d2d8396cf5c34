/*
 * Pins down the stored form of a class document and what opening one does to a designer. Models go
 * through WriteClassDocument to bytes and through OpenClassDocument back into a model, and
 * hand-written documents enter at the second step to cover layouts and failures the writer does
 * not produce. Opening replaces single values, appends list entries and, when it fails, leaves the
 * designer as it was, so many expectations start from a copy of the model before. The last tests
 * go through real files in a temporary folder.
 */
#include "documents/ClassDocument.h"
#include "FreshDesigner.h"
#include "OutcomeText.h"
#include "TestFiles.h"
#include "model_dump.h"
#include "languages/ByLanguage.h"
#include "model/LanguageProfile.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace zentaric;
using namespace zentaric_test;
namespace fs = std::filesystem;

namespace {

const std::string kDeclaration = R"(<?xml version="1.0" encoding="ISO-8859-1" standalone="yes"?>)";

// Wraps a body in what stands around it in a written document, so a test shows only the elements
// it is about. The declaration says ISO-8859-1, so the body must not contain UTF-8 text outside
// ASCII.
std::string document(const std::string& body)
{
    return kDeclaration + "\n<Zentaric Version=\"2.0\">\n" + body + "\n</Zentaric>\n";
}

// Every stored field set, each to a value no other field holds.
TClassModel sampleModel()
{
    TClassModel m = freshDesigner();
    m.language = TTargetLanguage::VBNet;
    // The comment form and the two code blocks at the end are set although a document does not
    // store them; the first test uses that to see that they do not come back.
    m.commentStyle = TCommentStyle::NoComments;
    m.className = "Kunde";
    m.baseClass = "Person";
    m.classModifier = "MustInherit";
    m.classAccessLevel = "Friend";
    m.namespaceName = "Firma.Kunden";
    m.todoComments = true;
    m.imports = {"System", "System.IO"};
    m.properties = {{"Name", "String", "schreiben/lesen"}, {"Alter", "Integer", "lesen"}};
    m.methods = {{"Speichern", "Public", "kein", "ziel As String", "Overridable"},
                 {"Laden", "Private", "Boolean", "", ""}};
    m.events = {{"Geaendert", "Public", "sender As Object"}};
    m.enumModel = {"Farbe", true, "Friend", {{"Rot", "1"}, {"Gruen", ""}}};
    m.structModel = {"Punkt", "Private", {{"Public", "Integer", "X"}, {"Friend", "Double", "Y"}}};
    m.enumCode = {"enum code"};
    m.structCode = {"struct code"};
    return m;
}

// The designer is a copy, so the caller's model stays as it was and can serve for the expected
// result. A failed opening is reported here and the unchanged copy returned.
TClassModel opened(TClassModel designer, const std::string& bytes)
{
    EXPECT_EQ(failureText(OpenClassDocument(designer, bytes), ""), "");
    return designer;
}

} // namespace

TEST(ClassDocument, SaveThenOpenGivesBackEveryStoredFieldInItsOwnPlace)
{
    const TClassModel saved = sampleModel();
    const TClassModel back = opened(freshDesigner(), WriteClassDocument(saved));

    // Not stored: the comment form follows the opened language's preset, the code blocks stay.
    TClassModel expected = saved;
    expected.commentStyle = TCommentStyle::XmlFormat;
    expected.enumCode = Lines{""};
    expected.structCode = Lines{""};
    EXPECT_SAME_MODEL(back, expected);
}

TEST(ClassDocument, OpeningTwiceAppendsEveryListEntryTwice)
{
    const std::string bytes = WriteClassDocument(sampleModel());
    const TClassModel once = opened(freshDesigner(), bytes);
    // The model already holds everything the document says, so the single values come out the same
    // and just the lists grow: System, System.IO, System, System.IO.
    const TClassModel twice = opened(once, bytes);

    TClassModel expected = once;
    // Copies first and then appends from the original, since a vector must not be given a range of
    // itself to insert. The entries come in the same order again, not each beside its twin.
    const auto doubled = [](const auto& list) {
        auto out = list;
        out.insert(out.end(), list.begin(), list.end());
        return out;
    };
    expected.imports = doubled(once.imports);
    expected.properties = doubled(once.properties);
    expected.methods = doubled(once.methods);
    expected.events = doubled(once.events);
    expected.enumModel.members = doubled(once.enumModel.members);
    expected.structModel.members = doubled(once.structModel.members);
    EXPECT_SAME_MODEL(twice, expected);
}

namespace {

// A design with a little of everything, and the bytes of its document: every element in its
// place, the special characters escaped, the umlauts in ISO-8859-1.
TClassModel wholeDesign()
{
    // Language and class access level are not set here: the 2 and the public in the bytes below
    // come from the fresh designer.
    TClassModel m = freshDesigner();
    m.className = "Kunde";
    m.classModifier = "sealed";
    m.namespaceName = "Firma";
    m.todoComments = true;
    m.imports = {"System"};
    m.properties = {{"Werte", "List<int>", "schreiben/lesen"}};
    m.methods = {{"Speichern", "public", "kein", "a & b", "virtual"}};
    m.events = {{"Ge\xC3\xA4ndert", "public", "\xE2\x82\xAC"}};
    m.enumModel = {"Farbe", false, "public", {{"Rot", "1"}, {"Blau", ""}}};
    m.structModel = {"Punkt", "private", {{"public", "Int32", "X"}}};
    return m;
}

const std::string kWholeDesignBytes = kDeclaration + "\n"
                                            "<Zentaric Version=\"2.0\">\n"
                                            "<Sprache>2</Sprache>\n"
                                            "<Klassenname>Kunde</Klassenname>\n"
                                            "<From></From>\n"
                                            "<Modifier>sealed</Modifier>\n"
                                            "<AccessLevel>public</AccessLevel>\n"
                                            "<Namespace>Firma</Namespace>\n"
                                            "<ToDo>-1</ToDo>\n"
                                            "<imports>\n"
                                            "<using>System</using>\n"
                                            "</imports>\n"
                                            "<Eigenschaften>\n"
                                            "<Eigenschaft>\n"
                                            "<Name>Werte</Name>\n"
                                            "<AccessLevel>List&lt;int&gt;</AccessLevel>\n"
                                            "<Datentyp>schreiben/lesen</Datentyp>\n"
                                            "</Eigenschaft>\n"
                                            "</Eigenschaften>\n"
                                            "<Methoden>\n"
                                            "<Methode>\n"
                                            "<Name>Speichern</Name>\n"
                                            "<AccessLevel>public</AccessLevel>\n"
                                            "<Return>kein</Return>\n"
                                            "<Parameters>a &amp; b</Parameters>\n"
                                            "<Modifiers>virtual</Modifiers>\n"
                                            "</Methode>\n"
                                            "</Methoden>\n"
                                            "<Ereignisse>\n"
                                            "<Event>\n"
                                            "<Name>Ge\xE4ndert</Name>\n"
                                            "<AccessLevel>public</AccessLevel>\n"
                                            "<Parameter>&#8364;</Parameter>\n"
                                            "</Event>\n"
                                            "</Ereignisse>\n"
                                            "<Enums>\n"
                                            "<Enum>\n"
                                            "<Name>Farbe</Name>\n"
                                            "<Flags>0</Flags>\n"
                                            "<AccessLevel>public</AccessLevel>\n"
                                            "<Items>\n"
                                            "<Name>Rot</Name>\n"
                                            "<Wert>1</Wert>\n"
                                            "<Name>Blau</Name>\n"
                                            "<Wert></Wert>\n"
                                            "</Items>\n"
                                            "</Enum>\n"
                                            "</Enums>\n"
                                            "<Structs>\n"
                                            "<Struct>\n"
                                            "<Name>Punkt</Name>\n"
                                            "<AccessLevel>private</AccessLevel>\n"
                                            "<Items>\n"
                                            "<Item>\n"
                                            "<Name>X</Name>\n"
                                            "<AccessLevel>public</AccessLevel>\n"
                                            "<Datentyp>Int32</Datentyp>\n"
                                            "</Item>\n"
                                            "</Items>\n"
                                            "</Struct>\n"
                                            "</Structs>\n"
                                            "</Zentaric>\n";

} // namespace

// Compares every byte, so a changed order, line break or escape shows here; documents have to keep
// this form for the quick scan to accept them.
TEST(ClassDocument, WriterOutputWhole) { EXPECT_EQ(WriteClassDocument(wholeDesign()), kWholeDesignBytes); }

TEST(ClassDocument, ValuesComeBackUnchanged)
{
    struct Case {
        const char* value;
        const char* written; // how the value stands in the file
    };
    // An ampersand is escaped even where it seems to start a reference, or the five-character text
    // would come back as a bare ampersand. A carriage return must be a reference because an XML
    // reader turns a raw CR LF into a single LF. Characters outside ISO-8859-1 become one decimal
    // reference for the whole code point: U+1F600 is 128512, not two halves.
    const Case cases[] = {
        {"List<int>", "List&lt;int&gt;"},
        {"a & b", "a &amp; b"},
        {"&amp;", "&amp;amp;"},
        {" ", "<Klassenname> </Klassenname>"},
        {"\t", "<Klassenname>\t</Klassenname>"},
        {"\xC3\xA4\xC3\x9F", "\xE4\xDF"},                   // fits ISO-8859-1
        {"\xE2\x82\xAC", "&#8364;"},                        // euro sign
        {"\xE6\x97\xA5\xE6\x9C\xAC", "&#26085;&#26412;"},   // two CJK characters
        {"\xF0\x9F\x98\x80", "&#128512;"},                  // beyond the basic plane
        {"a\r\nb", "a&#13;\nb"},
        {"\"'", "\"'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        TClassModel m = freshDesigner();
        m.className = c.value;
        m.properties = {{c.value, c.value, c.value}};
        m.enumModel.members = {{c.value, c.value}};
        const std::string bytes = WriteClassDocument(m);
        EXPECT_NE(bytes.find(c.written), std::string::npos) << bytes;
        const TClassModel back = opened(freshDesigner(), bytes);
        EXPECT_EQ(back.className, c.value);
        EXPECT_EQ(back.properties, m.properties);
        EXPECT_EQ(back.enumModel.members, m.enumModel.members);
    }

    // Malformed UTF-8 in the model still gives a well-formed document.
    TClassModel m = freshDesigner();
    // The literal is split because b would be taken as a further digit of the escape. 0xFF starts
    // no character, so the writer puts U+FFFD, decimal 65533, which reads back as EF BF BD: the
    // original byte is lost. BuildClassDocument refuses broken UTF-8 instead.
    m.className = "a\xFF" "b";
    const std::string bytes = WriteClassDocument(m);
    EXPECT_NE(bytes.find("<Klassenname>a&#65533;b</Klassenname>"), std::string::npos);
    EXPECT_EQ(opened(freshDesigner(), bytes).className, "a\xEF\xBF\xBD" "b");
}

TEST(ClassDocument, ReadsAnyLayoutByNameAndCountsEveryChildOfAList)
{
    // Header elements count only directly under the root, so the 5 inside Unbekannt is passed
    // over, and of the two Sprache elements after it the first wins. Children of a list count
    // whatever their name: beliebig is an import and Anders a property. Inside a property the
    // names decide, in any order.
    const std::string bytes = document(R"(
  <!-- order, indentation and unknown elements do not matter -->
  <Unbekannt><Sprache>5</Sprache></Unbekannt>
  <ToDo>TRUE</ToDo>
  <Namespace>N</Namespace>
  <Sprache>1</Sprache>
  <Sprache>6</Sprache>
  <Klassenname>K</Klassenname>
  <imports>
    <using>System</using>
    <!-- between entries -->
    <beliebig>System.IO</beliebig>
  </imports>
  <Eigenschaften>
    <!-- a name is matched whole: neither its beginning nor a longer name counts -->
    <Eigenschaft><Datentypen>x</Datentypen><Datentyp>lesen</Datentyp><Extra>x</Extra><AccessLevel>String</AccessLevel><Nam>x</Nam><NameX>x</NameX><Name>Name</Name></Eigenschaft>
    <Anders><Name>Leer</Name></Anders>
  </Eigenschaften>
  <Methoden><Methode><Modifiers>M</Modifiers><Return>R</Return><Name>Tu</Name><Parameters>P</Parameters><AccessLevel>A</AccessLevel></Methode></Methoden>
  <Ereignisse><Event><Parameter>P</Parameter><Name>E</Name><AccessLevel>A</AccessLevel></Event></Ereignisse>
  <Enums>
    <Enum><Name>Erste</Name><Flags>1</Flags><AccessLevel>public</AccessLevel><Items><Name>A</Name><Wert>1</Wert></Items></Enum>
    <Enum><Name>Zweite</Name><Flags>0</Flags><AccessLevel>internal</AccessLevel>
      <Items><x>B</x><y>2</y><Name>ohne Partner</Name></Items></Enum>
  </Enums>
  <Structs>
    <Struct><Name>S1</Name><AccessLevel>public</AccessLevel><Items><Item><Datentyp>Int32</Datentyp><Name>X</Name><AccessLevel>public</AccessLevel></Item></Items></Struct>
    <Struct><Name>S2</Name><Items><Glied><Name>Y</Name></Glied></Items></Struct>
  </Structs>)");

    TClassModel before = freshDesigner();
    before.properties = {{"Alt", "bool", "lesen"}};
    const TClassModel back = opened(before, bytes);

    TClassModel expected = before;
    expected.language = TTargetLanguage::VBNet; // the first Sprache counts
    expected.commentStyle = TCommentStyle::XmlFormat;
    expected.className = "K";
    expected.baseClass = "";
    expected.classModifier = "";
    expected.classAccessLevel = ""; // a missing element reads as the empty text and replaces the preset
    expected.namespaceName = "N";
    expected.todoComments = true;
    expected.imports = {"System", "System.IO"};
    // String stood in AccessLevel and lesen in Datentyp: the swapped names of the written form
    // hold for reading as well. Datentypen, Nam and NameX give nothing.
    expected.properties.push_back({"Name", "String", "lesen"});
    expected.properties.push_back({"Leer", "", ""});
    expected.methods = {{"Tu", "A", "R", "P", "M"}};
    expected.events = {{"E", "A", "P"}};
    // Members of both Enum elements are gathered, while name, flags and access come from the last.
    // Members are paired by position, so x and y give B and 2, and the trailing name without a
    // partner is dropped.
    expected.enumModel = {"Zweite", false, "internal", {{"A", "1"}, {"B", "2"}}};
    expected.structModel = {"S2", "", {{"public", "Int32", "X"}, {"", "", "Y"}}};
    EXPECT_SAME_MODEL(back, expected);
}

TEST(ClassDocument, ValueTextAsCharacterDataBlanksOrReferences)
{
    // A value may be plain text, a single CDATA section or blanks, which are kept. References join
    // the text around them: y followed by the reference 65 reads as yA.
    const TClassModel back = opened(freshDesigner(), document("<Sprache>2</Sprache><ToDo>0</ToDo>"
                                                               "<Klassenname><![CDATA[a<b]]></Klassenname>"
                                                               "<From> </From>"
                                                               "<Namespace>x &amp; y&#65;</Namespace>"
                                                               "<imports><using><![CDATA[]]></using></imports>"));
    EXPECT_EQ(back.className, "a<b");
    EXPECT_EQ(back.baseClass, " ");
    EXPECT_EQ(back.namespaceName, "x & yA");
    EXPECT_EQ(back.imports, std::vector<std::string>{""});
}

TEST(ClassDocument, MissingPartsReadAsEmptyAndAppendNothing)
{
    TClassModel before = sampleModel();
    const TClassModel back = opened(before, document("<Sprache>3</Sprache><ToDo>0</ToDo>"));

    TClassModel expected = before;
    expected.language = TTargetLanguage::Delphi7;
    expected.commentStyle = TCommentStyle::NoComments;
    // Missing header elements read as empty and replace what was there, while missing lists, Enums
    // and Structs leave the designer's as they are.
    expected.className = expected.baseClass = expected.classModifier = expected.classAccessLevel = "";
    expected.namespaceName = "";
    expected.todoComments = false;
    EXPECT_SAME_MODEL(back, expected);

    // A saved class whose dialogs were never used: empty enumeration and structure, no members.
    TClassModel emptyDialogs = opened(before, WriteClassDocument(freshDesigner()));
    // Here the document does contain an enumeration and a structure, only empty ones, so name,
    // flags and access are overwritten; the members stay because there are none to append.
    EXPECT_EQ(emptyDialogs.enumModel, (TEnumModel{"", false, "", before.enumModel.members}));
    EXPECT_EQ(emptyDialogs.structModel, (TStructModel{"", "", before.structModel.members}));
}

TEST(ClassDocument, ConversionsOfLanguageAndFlags)
{
    struct Case {
        const char* sprache;
        const char* todo;
        TTargetLanguage language;
        bool flag;
    };
    // An integer may have a sign and leading zeros, so +2 is 2 and 06 is 6. One that stands for no
    // language, such as -1, 9 or 2147483647, gives None and no failure. A flag is true or false in
    // upper or lower case, or a number that counts as true unless it is zero: +.5e3 is 500 and
    // true, -0 and 0.0 are false.
    const Case cases[] = {
        {"0", "0", TTargetLanguage::VB6, false},        {"7", "-1", TTargetLanguage::Cpp, true},
        {"+2", "1", TTargetLanguage::CSharp, true},     {"06", "2", TTargetLanguage::Java, true},
        {"-1", "True", TTargetLanguage::None, true},    {"9", "fALSE", TTargetLanguage::None, false},
        {"-0", "0.0", TTargetLanguage::VB6, false},     {"1", "1.5", TTargetLanguage::VBNet, true},
        {"2147483647", "-0", TTargetLanguage::None, false}, {"1", "+.5e3", TTargetLanguage::VBNet, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.sprache) + " / " + c.todo);
        const std::string body = std::string("<Sprache>") + c.sprache + "</Sprache><ToDo>" + c.todo +
                                 "</ToDo><Enums><Enum><Flags>" + c.todo + "</Flags></Enum></Enums>";
        const TClassModel back = opened(freshDesigner(), document(body));
        EXPECT_EQ(back.language, c.language);
        EXPECT_EQ(back.todoComments, c.flag);
        EXPECT_EQ(back.enumModel.flags, c.flag);
    }
}

// Reading has to finish before the designer is touched: a bad value deep in the Structs part must
// not leave a new language or class name behind.
TEST(ClassDocument, EveryFailureGivesItsMessageAndLeavesTheDesignerUnchanged)
{
    const std::string todo = "<ToDo>0</ToDo>";
    struct Case {
        std::string bytes;
        std::string message;
    };
    const Case cases[] = {
        {document(todo), "'' is not a valid integer value"},
        {document("<Sprache>abc</Sprache>" + todo), "'abc' is not a valid integer value"},
        {document("<Sprache> 2</Sprache>" + todo), "' 2' is not a valid integer value"},
        {document("<Sprache>2.0</Sprache>" + todo), "'2.0' is not a valid integer value"},
        {document("<Sprache>+-2</Sprache>" + todo), "'+-2' is not a valid integer value"},
        {document("<Sprache>2147483648</Sprache>" + todo), "'2147483648' is not a valid integer value"},
        {document("<Sprache><a>2</a></Sprache>" + todo), kNoSingleTextNode},
        // the language is checked first, then the header in order, then ToDo
        {document("<ToDo>nein</ToDo><Sprache>x</Sprache>"), "'x' is not a valid integer value"},
        {document("<Sprache>7</Sprache><ToDo>ja</ToDo>"), "'ja' is not a valid boolean value"},
        {document("<Sprache>2</Sprache>"), "'' is not a valid boolean value"},
        {document("<Sprache>2</Sprache><ToDo>nein</ToDo><Namespace>a<b/></Namespace>"), kNoSingleTextNode},
        {document("<Sprache>2</Sprache>" + todo + "<imports><using><x/></using></imports>"), kNoSingleTextNode},
        // text beside another node, in either order
        {document("<Sprache>2</Sprache>" + todo + "<Namespace><b/>a</Namespace>"), kNoSingleTextNode},
        {document("<Sprache>2</Sprache>" + todo + "<Namespace>a<![CDATA[b]]></Namespace>"), kNoSingleTextNode},
        {document("<Sprache>2</Sprache>" + todo + "<Namespace>a<!-- c -->b</Namespace>"), kNoSingleTextNode},
        {document("<Sprache>2</Sprache>" + todo +
                  "<Eigenschaften><Eigenschaft><Name><b>x</b></Name></Eigenschaft></Eigenschaften>"),
         kNoSingleTextNode},
        {document("<Sprache>2</Sprache>" + todo + "<Enums><Enum><Flags>vielleicht</Flags></Enum></Enums>"),
         "'vielleicht' is not a valid boolean value"},
        {document("<Sprache>2</Sprache>" + todo + "<Enums><Enum><Flags>0</Flags></Enum><Enum/></Enums>"),
         "'' is not a valid boolean value"},
        {document("<Sprache>2</Sprache>" + todo +
                  "<Enums><Enum><Flags>0</Flags><Items><Name>A</Name><Wert><w/></Wert></Items></Enum></Enums>"),
         kNoSingleTextNode},
        {document("<Sprache>2</Sprache>" + todo +
                  "<Structs><Struct><Items><Item><Datentyp><t/></Datentyp></Item></Items></Struct></Structs>"),
         kNoSingleTextNode},
        // not well-formed: the reason, the line and the start of that line
        {kDeclaration + "\n<Zentaric Version=\"2.0\">\n<Sprache>2</Spr>\n</Zentaric>\n",
         "Start- und End-Tag passen nicht zusammen\nLinie: 3\n<Sprache>2</Spr>"},
        {"", "Das Dokument enthält kein Element\nLinie: 1\n"},
        {kDeclaration + "\n<Zentaric/>\n<Zweite/>\n", "Ein XML-Dokument darf nur ein Element auf oberster Ebene haben\n"
                                                      "Linie: 3\n<Zweite/>"},
        {kDeclaration + "\n<Zentaric>\n<Klassenname>\xE4\xF6\xFC</Klassen>\n</Zentaric>",
         "Start- und End-Tag passen nicht zusammen\nLinie: 3\n<Klassenname>\xC3\xA4\xC3\xB6\xC3\xBC</Klassen>"},
        {"<Zentaric><Klassenname>0123456789012345678901234567890123456789</Zentaric>",
         "Start- und End-Tag passen nicht zusammen\nLinie: 1\n<Zentaric><Klassenname>01234567890123456"},
    };
    // The designer starts filled, so a value overwritten or an entry appended before the failure
    // would show in the comparison.
    const TClassModel before = opened(freshDesigner(), WriteClassDocument(sampleModel()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_FALSE(ReadClassDocument(c.bytes).ok());
        TClassModel designer = before;
        const TOpenResult result = OpenClassDocument(designer, c.bytes);
        EXPECT_EQ(failureText(result, "(none)"), c.message);
        // failure() is read only after !result has shown that there is one.
        EXPECT_TRUE(!result && result.failure().kind == TOutcomeKind::Error);
        EXPECT_SAME_MODEL(designer, before);
    }
}

TEST(ClassDocument, CppDocumentOpensWithoutNotice)
{
    TClassModel designer = freshDesigner();
    const TOpenResult result = OpenClassDocument(designer, document("<Sprache>7</Sprache><ToDo>0</ToDo>"));
    EXPECT_EQ(result, TOpenResult(std::nullopt)); // opened, without a notice
    EXPECT_EQ(designer.language, TTargetLanguage::Cpp);
    EXPECT_EQ(designer.commentStyle, TCommentStyle::NoComments);
}

TEST(ClassDocument, DeclaredEncodingDecidesHowBytesRead)
{
    const std::string body = "<Zentaric><Sprache>2</Sprache><ToDo>0</ToDo><Klassenname>";
    struct Case {
        const char* name;
        std::string bytes;
    };
    // All five spell the same word and a euro sign. The ö is the byte F6 in ISO-8859-1 and C3 B6
    // in UTF-8; the euro sign needs a reference in the first. Without a declaration the bytes are
    // UTF-8, and the mark EF BB BF must not become part of the text. The literals are split before
    // e, which is a hexadecimal digit.
    const Case cases[] = {
        {"ISO-8859-1", kDeclaration + body + "Gr\xF6\xDF" "e &#8364;</Klassenname></Zentaric>"},
        {"iso-8859-1 in lower case",
         "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>" + body + "Gr\xF6\xDF" "e &#8364;</Klassenname></Zentaric>"},
        {"UTF-8", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + body +
                      "Gr\xC3\xB6\xC3\x9F" "e \xE2\x82\xAC</Klassenname></Zentaric>"},
        {"no declaration", body + "Gr\xC3\xB6\xC3\x9F" "e &#x20AC;</Klassenname></Zentaric>"},
        {"UTF-8 mark", "\xEF\xBB\xBF" + body + "Gr\xC3\xB6\xC3\x9F" "e \xE2\x82\xAC</Klassenname></Zentaric>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(opened(freshDesigner(), c.bytes).className, "Gr\xC3\xB6\xC3\x9F" "e \xE2\x82\xAC");
    }
}

TEST(ClassDocument, NodesBesideTheRootAreIgnored)
{
    // The comment in front moves the declaration away from the first byte, and the document has to
    // open all the same. The value checked is plain ASCII, so it reads alike in either encoding.
    const std::string bytes = "<!-- vorher -->\n" + WriteClassDocument(sampleModel()) + "<!-- danach -->\n<?pi x?>\n";
    EXPECT_EQ(opened(freshDesigner(), bytes).className, "Kunde");
}

TEST(ClassDocument, FileThatCannotBeOpened)
{
    TempFolder folder;
    const std::string missing = (folder.path() / "fehlt.ztc").string();
    const std::string dir = folder.path().string();
    // The end of the message is the error text of the system, so these lines expect a POSIX system
    // with English messages. A folder gets its own reason instead of being read as an empty file.
    EXPECT_EQ(failureText(ReadClassDocumentFile(missing), "(read)"),
              "Die Datei \"" + missing + "\" kann nicht geöffnet werden: No such file or directory");
    EXPECT_EQ(failureText(ReadClassDocumentFile(dir), "(read)"),
              "Die Datei \"" + dir + "\" kann nicht geöffnet werden: Is a directory");

    TClassModel designer = sampleModel();
    EXPECT_FALSE(OpenClassDocumentFile(designer, missing).ok());
    EXPECT_SAME_MODEL(designer, sampleModel());
}

TEST(ClassDocument, CompletionOfTheConfirmedName)
{
    // The last three letters decide, in lower case: Klasseztc counts as complete without a dot,
    // while Klasse.ZTC gets another ending. A ztc in a folder name does not count, and a text
    // shorter than the ending, down to the empty one, is simply extended.
    const std::pair<const char*, const char*> cases[] = {
        {"Klasse", "Klasse.ztc"},       {"Klasse.ZTC", "Klasse.ZTC.ztc"}, {"Klasse.xml", "Klasse.xml.ztc"},
        {"x.ztc", "x.ztc"},             {"Klasseztc", "Klasseztc"},       {"/a.ztc/b", "/a.ztc/b.ztc"},
        {"tc", "tc.ztc"},               {"", ".ztc"},
    };
    for (const auto& [confirmed, written] : cases)
        EXPECT_EQ(CompleteDocumentName(confirmed), written) << confirmed;
}

TEST(ClassDocument, SaveWritesTheCompletedName)
{
    TempFolder folder;
    const TClassModel m = wholeDesign();
    const TResult<std::string> result = SaveClassDocument(m, (folder.path() / "Kunde").string());
    ASSERT_EQ(failureOf(result), std::nullopt);
    EXPECT_EQ(result.value(), (folder.path() / "Kunde.ztc").string());
    EXPECT_EQ(readFile(result.value()), kWholeDesignBytes);

    // Saving again replaces the file.
    TClassModel changed = m;
    changed.className = "Lieferant";
    // This name already ends in ztc, so it is not extended and the same file is written again.
    EXPECT_EQ(failureOf(SaveClassDocument(changed, result.value())), std::nullopt);
    // The new bytes differ from the old in one element; comparing the whole file also shows that
    // nothing of the old content is left behind.
    std::string changedBytes = kWholeDesignBytes;
    const std::string name = "<Klassenname>Kunde</Klassenname>";
    changedBytes.replace(changedBytes.find(name), name.size(), "<Klassenname>Lieferant</Klassenname>");
    EXPECT_EQ(readFile(result.value()), changedBytes);
}

