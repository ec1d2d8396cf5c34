/*
 * Drives a TDesignerSession without a window and checks what it leaves in the model, what it shows
 * or asks, and what it returns. RecordingFront takes the place of the user interface: it answers
 * the text box and notes messages, questions and design changes in the order they come. Tests use
 * either the fixture's session, with a folder of files per test, or a FreshSession for each table
 * row, so that no row sees what an earlier one left. Many tests clear the recorded messages just
 * before the step they are about.
 */
#include "designer/DesignerSession.h"

#include "documents/ClassDocument.h"
#include "OutcomeText.h"
#include "model_dump.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace zentaric;
using zentaric_test::failureOf;

namespace {

namespace fs = std::filesystem;
using Kind = TOutcomeKind;
using Texts = std::vector<std::string>;

// Records what the session asks of a front and the languages and documents it tells of; the
// unit-name box answers as told.
class RecordingFront final : public IDesignerFront, public IDesignListener {
public:
    std::vector<TOutcome> messages;
    std::vector<std::string> questions; // "caption|prompt|default"
    // An empty optional means the box was cancelled; an empty string means it was confirmed with
    // nothing in it. The session treats the two differently when it generates.
    std::optional<std::string> answer;
    // Filled when the language field alone changes. A document that replaces the whole design is
    // counted in replaced and adds nothing here, even if it brings another language.
    std::vector<int> languagesShown;
    int replaced = 0;
    int panesCleared = 0;
    // Must be set before the session reports a language change: the change names only the field,
    // and designChanged reads the new value from the session's model.
    const TDesignerSession* session = nullptr;
    TDesignSubscription subscription;

    void showMessage(const TOutcome& message) override { messages.push_back(message); }
    std::optional<std::string> askText(const std::string& caption, const std::string& prompt,
                                       const std::string& defaultText) override
    {
        questions.push_back(caption + "|" + prompt + "|" + defaultText);
        // Returned again for each further question until a test sets another answer.
        return answer;
    }
    void designChanged(const TDesignChange& change) override
    {
        if (change.kind == TDesignChange::Kind::Field && change.field == TDesignField::Language)
            languagesShown.push_back(static_cast<int>(session->model().language));
        if (change.kind == TDesignChange::Kind::Reset)
            ++replaced;
    }
    void clearCodePanes() override { ++panesCleared; }

    // The texts without kind and caption, for tests that compare only wording and order.
    Texts texts() const
    {
        Texts out;
        for (const TOutcome& m : messages)
            out.push_back(m.text);
        return out;
    }
};

// A session of its own for one row of a table.
struct FreshSession {
    // Declared before the session, because members are built in this order and the session is
    // handed a reference to the front.
    RecordingFront front;
    TDesignerSession session{front};
    FreshSession()
    {
        // The pointer comes first, so that the front can already read the model when the
        // subscription brings its first change.
        front.session = &session;
        front.subscription = session.subscribe(front);
    }
};

class DesignerSessionTest : public ::testing::Test {
protected:
    RecordingFront front;
    TDesignerSession session{front};
    fs::path folder;

    void SetUp() override
    {
        front.session = &session;
        front.subscription = session.subscribe(front);
        // The folder bears the name of the running test, so tests of this fixture do not meet in
        // each other's files.
        folder = fs::temp_directory_path() /
                 ("zentaric-session-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Files left by a run that broke off before TearDown would otherwise still be there, and a
        // test that lists the folder would count them.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // The designer as it stands after its first show, without a document.
    void started()
    {
        // The first show without a document chooses C#. An ASSERT in a helper leaves only the
        // helper, so the calling test goes on even if this fails.
        ASSERT_TRUE(session.firstShow(std::nullopt));
        // Drops what the start itself recorded, so that later comparisons see only the steps of
        // the test.
        front.messages.clear();
        front.languagesShown.clear();
    }

    // Writes the model through the real document code and returns the full path, ready for
    // openDocument. A failed save is reported, but the path is returned all the same.
    std::string saved(const TClassModel& model, const std::string& name)
    {
        const std::string path = (folder / name).string();
        EXPECT_TRUE(SaveClassDocument(model, path).ok());
        return path;
    }
};

// The lists differ in how they refuse. Properties and methods report each missing field at once,
// structure members only the first one missing in the order data type, access level, name, and
// events and imports give no message at all.
TEST_F(DesignerSessionTest, AddChecksOfEveryListGiveTheirMessagesInOrder)
{
    const std::string info = "Hinweis";
    struct Case {
        const char* what;
        std::function<bool(TDesignerSession&)> add;
        Texts messages;
        bool added;
    };
    // An entry counts as filled as soon as it holds a character, even a blank, so {" ", " ", " "}
    // is taken as a structure member. For an all-empty structure member only the data type is
    // named, since the check stops there.
    const Case cases[] = {
        {"property, all empty", [](auto& s) { return s.addProperty({"", "", ""}); },
         {"Es ist kein Name vergeben", "Es ist kein Datentyp vergeben", "Es ist keine Zugriffsart vergeben"}, false},
        {"property, no data type", [](auto& s) { return s.addProperty({"Zahl", "", "lesen"}); },
         {"Es ist kein Datentyp vergeben"}, false},
        {"property, name and access empty", [](auto& s) { return s.addProperty({"", "Int32", ""}); },
         {"Es ist kein Name vergeben", "Es ist keine Zugriffsart vergeben"}, false},
        {"property, blanks count as filled", [](auto& s) { return s.addProperty({" ", "List<int>", "Lesen"}); }, {},
         true},
        {"method, all empty", [](auto& s) { return s.addMethod({"", "", "", "x", "static"}); },
         {"Es ist kein Name vergeben", "Es ist keine Sichtbarkeit vergeben",
          "Es ist kein Rückgabe Datentyp vergeben. Möchten Sie keinen haben wählen Sie \"kein\" aus."},
         false},
        {"method, parameters and modifier may stay empty",
         [](auto& s) { return s.addMethod({"Speichern", "public", "kein", "", ""}); }, {}, true},
        {"event, no name", [](auto& s) { return s.addEvent({"", "public", "p"}); }, {}, false},
        {"event, no access level", [](auto& s) { return s.addEvent({"Geaendert", "", ""}); }, {}, false},
        {"event, parameters may stay empty", [](auto& s) { return s.addEvent({"Geaendert", "public", ""}); }, {},
         true},
        {"import, empty", [](auto& s) { return s.addImport(""); }, {}, false},
        {"import", [](auto& s) { return s.addImport("System.IO"); }, {}, true},
        {"structure member, all empty", [](auto& s) { return s.addStructMember({"", "", ""}); },
         {"Es wurde kein Datentyp eingetragen"}, false},
        {"structure member, no data type", [](auto& s) { return s.addStructMember({"public", "", "X"}); },
         {"Es wurde kein Datentyp eingetragen"}, false},
        {"structure member, no access level", [](auto& s) { return s.addStructMember({"", "Int32", ""}); },
         {"Es wurde keine Zugriffsart eingetragen"}, false},
        {"structure member, no name", [](auto& s) { return s.addStructMember({"public", "Int32", ""}); },
         {"Es wurde kein Name eingetragen"}, false},
        {"structure member", [](auto& s) { return s.addStructMember({"public", "Int32", "X"}); }, {}, true},
        {"structure member, blanks count as filled", [](auto& s) { return s.addStructMember({" ", " ", " "}); }, {},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreshSession f;
        RecordingFront& fresh = f.front;
        TDesignerSession& s = f.session;
        // A copy and not a reference, because the model in the session changes with the next line.
        const TClassModel before = s.model();
        EXPECT_EQ(c.add(s), c.added);
        EXPECT_EQ(fresh.texts(), c.messages);
        for (const TOutcome& m : fresh.messages) {
            EXPECT_EQ(m.kind, Kind::Information);
            EXPECT_EQ(m.caption, info);
        }
        // A refused entry must leave the entire model as it was, not just its own list, so
        // complete dumps are compared. An accepted one must show up in the dump.
        if (!c.added)
            EXPECT_EQ(zentaric_test::dumpModel(s.model()), zentaric_test::dumpModel(before));
        else
            EXPECT_NE(zentaric_test::dumpModel(s.model()), zentaric_test::dumpModel(before));
    }
}

// A is added before B and must stand before it. The other lists get one entry each, which shows
// that every add reaches its own list and no other.
TEST_F(DesignerSessionTest, AddedEntriesGoToTheEndOfTheirList)
{
    session.addProperty({"A", "int", "lesen"});
    session.addProperty({"B", "int", "lesen"});
    session.addMethod({"M", "public", "kein", "", ""});
    session.addEvent({"E", "public", ""});
    session.addImport("System");
    session.addStructMember({"public", "Int32", "X"});
    session.addEnumMember({"Rot", ""}); // the enumeration takes any member
    const TClassModel& m = session.model();
    EXPECT_EQ(m.properties, (std::vector<TPropertyEntry>{{"A", "int", "lesen"}, {"B", "int", "lesen"}}));
    EXPECT_EQ(m.methods, (std::vector<TMethodEntry>{{"M", "public", "kein", "", ""}}));
    EXPECT_EQ(m.events, (std::vector<TEventEntry>{{"E", "public", ""}}));
    EXPECT_EQ(m.imports, Texts{"System"});
    EXPECT_EQ(m.structModel.members, (std::vector<TStructMember>{{"public", "Int32", "X"}}));
    EXPECT_EQ(m.enumModel.members, (std::vector<TEnumMember>{{"Rot", ""}}));
}

TEST_F(DesignerSessionTest, ChoosingALanguageAppliesItsProfileOnceToModelAndLists)
{
    struct Case {
        int language;
        TCommentStyle comments;
        const char* accessLevel; // "x": the profile has no list and keeps the level
        std::size_t dataTypes;
        Texts modifiers;         // empty: the C# list stays
        const char* exportFilter;
        bool enumCodeEmptied;
        const char* notice;
    };
    const Texts cs{"abstract", "partial", "sealed", "static"};
    // One row per language index. Only Java, index 6, empties the enumeration code. Where the
    // level stays "x" the profile brings no list of access levels and leaves the model's value
    // alone.
    const Case cases[] = {
        {0, TCommentStyle::NormalForm, "x", 12, {}, "*.cls", false, nullptr},
        {1, TCommentStyle::XmlFormat, "Public", 18,
         {"MustInherit", "NotInheritable", "NotOverridable", "Overridable"}, "*.vb", false, nullptr},
        {2, TCommentStyle::XmlFormat, "public", 15, cs, "*.cs", false, nullptr},
        {3, TCommentStyle::NoComments, "x", 20, {}, "*.pas", false, nullptr},
        {4, TCommentStyle::NoComments, "x", 20, {}, "*.pas", false, nullptr},
        {5, TCommentStyle::NoComments, "x", 17, {}, "*.pas", false, nullptr},
        {6, TCommentStyle::NormalForm, "public", 11, {"abstract", "final", "static"}, "*.cs", true, nullptr},
        {7, TCommentStyle::NoComments, "x", 13, {}, "*.h", false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        FreshSession f;
        RecordingFront& fresh = f.front;
        TDesignerSession& s = f.session;
        // Chooses C# first, so a profile without modifiers of its own is seen to keep the C# list
        // instead of an empty one.
        s.firstShow(std::nullopt);
        fresh.languagesShown.clear();
        // A level no language knows, set before the language is chosen: if it is still there
        // afterwards the profile left it alone, and if not the profile replaced it.
        s.setClassAccessLevel("x");
        s.setEnumCode({"    public enum Farbe"});
        s.selectLanguage(c.language);

        const TClassModel& m = s.model();
        EXPECT_EQ(m.language, static_cast<TTargetLanguage>(c.language));
        EXPECT_EQ(m.commentStyle, c.comments);
        EXPECT_EQ(m.classAccessLevel, c.accessLevel);
        EXPECT_EQ(m.enumCode, c.enumCodeEmptied ? Lines{} : Lines{"    public enum Farbe"});
        EXPECT_EQ(s.choices().propertyTypes.size(), c.dataTypes);
        // Return types are the property types with "kein" added at the end, for methods without a
        // result: C# has 15 property types and so 16 return types.
        EXPECT_EQ(s.choices().returnTypes.size(), c.dataTypes + 1);
        EXPECT_EQ(s.choices().returnTypes.back(), "kein");
        EXPECT_EQ(s.choices().classModifiers, c.modifiers.empty() ? cs : c.modifiers);
        EXPECT_EQ(s.exportDialog().filter, c.exportFilter);
        // Exactly one change may be told for each choice. A second entry would mean the profile
        // was applied twice.
        EXPECT_EQ(fresh.languagesShown, std::vector<int>{c.language});
        if (c.notice)
            EXPECT_EQ(fresh.messages, (std::vector<TOutcome>{TOutcome::notice(c.notice)}));
        else
            EXPECT_TRUE(fresh.messages.empty());
    }
}

TEST_F(DesignerSessionTest, ChoosingNoLanguageKeepsTheListsAndTheModel)
{
    started();
    // Differs from the XmlFormat that C# presets, so a preset applied again by mistake would be
    // noticed.
    session.setCommentStyle(TCommentStyle::NoComments);
    const TDesignerChoices before = session.choices();
    // An index of -1 means nothing is selected. The language goes back to None, but the lists and
    // the comment style of the last one remain.
    session.selectLanguage(-1);
    EXPECT_EQ(session.model().language, TTargetLanguage::None);
    EXPECT_EQ(session.model().commentStyle, TCommentStyle::NoComments);
    EXPECT_EQ(session.choices().propertyTypes, before.propertyTypes);
    EXPECT_EQ(session.choices().returnTypes, before.returnTypes);
    EXPECT_TRUE(front.messages.empty());
}

// The language is recorded once, for C#. Java comes in with the document as a replacement of the
// whole design, yet its profile still takes effect: the comment style and the 11 data types are
// those of Java.
TEST_F(DesignerSessionTest, FirstShowChoosesCSharpThenOpensTheDocumentNamed)
{
    TClassModel java;
    java.language = TTargetLanguage::Java;
    java.className = "Konto";
    java.properties = {{"Saldo", "double", "lesen"}};
    const std::string path = saved(java, "Konto.ztc");

    EXPECT_TRUE(session.firstShow(path));
    // C# chosen, then the whole design replaced by the document, its language with it.
    EXPECT_EQ(front.languagesShown, (std::vector<int>{2}));
    EXPECT_EQ(front.replaced, 1);
    EXPECT_TRUE(front.messages.empty());
    const TClassModel& m = session.model();
    EXPECT_EQ(m.language, TTargetLanguage::Java);
    EXPECT_EQ(m.commentStyle, TCommentStyle::NormalForm); // the Java preset
    EXPECT_EQ(m.className, "Konto");
    EXPECT_EQ(m.properties, java.properties);
    EXPECT_EQ(m.enumCode, Lines{}); // the Java profile empties it
    EXPECT_EQ(session.choices().propertyTypes.size(), 11u);
}

TEST_F(DesignerSessionTest, UnreadableDocumentKeepsTheDesignerAsItWas)
{
    // The file does not exist. The call reports that with one error and returns false, but C# was
    // chosen before the attempt, so the designer can be used.
    EXPECT_FALSE(session.firstShow((folder / "gibtesnicht.ztc").string()));
    ASSERT_EQ(front.messages.size(), 1u);
    EXPECT_EQ(front.messages[0].kind, Kind::Error);
    EXPECT_EQ(session.model().language, TTargetLanguage::CSharp);

    session.setClassName("Bleibt");
    const std::string before = zentaric_test::dumpModel(session.model());
    // The Sprache element is never closed, so this is not well-formed XML. The stream is a
    // temporary and closes at the end of the statement, which makes sure the text is on disk
    // before it is opened.
    std::ofstream(folder / "kaputt.ztc") << "<Zentaric><Sprache>6</Zentaric>";
    EXPECT_FALSE(session.openDocument((folder / "kaputt.ztc").string()));
    EXPECT_EQ(zentaric_test::dumpModel(session.model()), before);
    // Listeners must not be told of a replacement that did not happen.
    EXPECT_EQ(front.replaced, 0);
}

TEST_F(DesignerSessionTest, OpeningACppDocumentShowsNoNotice)
{
    started();
    TClassModel cpp;
    cpp.language = TTargetLanguage::Cpp;
    ASSERT_TRUE(session.openDocument(saved(cpp, "Cpp.ztc")));
    EXPECT_EQ(front.messages, std::vector<TOutcome>{});
}

TEST_F(DesignerSessionTest, NewClassStartsFromAnEmptyDesignKeepingTheLanguageAndItsPresets)
{
    started();
    session.setClassName("Kunde");
    session.setBaseClass("Person");
    session.setNamespaceName("Firma");
    session.addImport("System");
    session.addProperty({"A", "int", "lesen"});
    session.addMethod({"M", "public", "kein", "", ""});
    session.addEvent({"E", "public", ""});
    session.setEnumName("Farbe");
    session.setEnumFlags(true);
    session.addEnumMember({"Rot", "1"});
    session.setEnumCode({"enum"});
    session.setStructName("Punkt");
    session.addStructMember({"X", "public", "int"});
    session.setStructCode({"struct"});
    // Taken from the session after all changes; the fields a new class starts without are then
    // emptied one by one. Whatever is not emptied here, such as the language and the comment
    // style, has to survive newClass.
    TClassModel expected = session.model();
    expected.className.clear();
    expected.properties.clear();
    expected.methods.clear();
    expected.events.clear();
    // Nothing of the last class may end up in the new one.
    expected.namespaceName.clear();
    expected.imports.clear();
    expected.enumModel.name.clear();
    expected.enumModel.flags = false;
    expected.enumModel.members.clear();
    expected.enumCode.clear();
    expected.structModel.name.clear();
    expected.structModel.members.clear();
    expected.structCode.clear();
    const std::vector<std::string> modifiers = session.choices().classModifiers;

    session.newClass();
    EXPECT_EQ(zentaric_test::dumpModel(session.model()), zentaric_test::dumpModel(expected));
    // The type lists are empty after newClass although the language is kept, while the class
    // modifiers stay as they were.
    EXPECT_TRUE(session.choices().propertyTypes.empty());
    EXPECT_TRUE(session.choices().returnTypes.empty());
    EXPECT_EQ(session.choices().classModifiers, modifiers);
    EXPECT_TRUE(front.messages.empty());
}

TEST_F(DesignerSessionTest, OpeningReplacesTheDesignWithTheDocumentAlone)
{
    // Whatever the design held before, the document opened is what a fresh designer shows of it.
    TClassModel a;
    a.language = TTargetLanguage::CSharp;
    a.className = "A";
    a.namespaceName = "Firma";
    a.imports = {"System"};
    a.properties = {{"Alt", "int", "lesen"}};
    a.enumModel.name = "Farbe";
    a.enumModel.members = {{"Rot", "1"}};
    TClassModel b;
    b.language = TTargetLanguage::Java;
    b.className = "B";
    b.classAccessLevel = "public";
    b.properties = {{"Neu", "double", "lesen"}};
    const std::string pathA = saved(a, "A.ztc");
    const std::string pathB = saved(b, "B.ztc");

    // Opens the second document and nothing else. Its model and type list are the measure for all
    // the sessions below that had something open before.
    FreshSession alone;
    ASSERT_TRUE(alone.session.firstShow(pathB));
    const std::string expected = zentaric_test::dumpModel(alone.session.model());

    // The histories to be wiped out: another document, another document with unsaved edits, and
    // the same document already open.
    const std::function<void(TDesignerSession&)> before[] = {
        [&](TDesignerSession& s) { s.openDocument(pathA); },
        [&](TDesignerSession& s) {
            s.openDocument(pathA);
            s.addProperty({"Dazu", "int", "lesen"});
            s.setStructCode({"struct X {};"});
        },
        [&](TDesignerSession& s) { s.openDocument(pathB); },
    };
    for (std::size_t i = 0; i < std::size(before); ++i) {
        SCOPED_TRACE(i);
        FreshSession f;
        f.session.firstShow(std::nullopt);
        before[i](f.session);
        ASSERT_TRUE(f.session.openDocument(pathB));
        EXPECT_EQ(zentaric_test::dumpModel(f.session.model()), expected);
        // Straight after opening, the design equals its document, whatever unsaved edits the
        // session held before.
        EXPECT_FALSE(f.session.isModified());
        EXPECT_EQ(f.session.choices().propertyTypes, alone.session.choices().propertyTypes);
    }
}

TEST_F(DesignerSessionTest, UnsavedWorkIsNamedInTheQuestionBeforeItWouldBeDiscarded)
{
    TClassModel kunde;
    kunde.language = TTargetLanguage::CSharp;
    kunde.className = "Kunde";
    const std::string path = saved(kunde, "Kunde.ztc");
    struct Case {
        const char* what;
        std::function<void(TDesignerSession&)> steps;
        // Empty when nothing would be lost, and then nobody is asked. Otherwise the question names
        // the file without its folder, or "Unbenannt" while there is no document.
        std::optional<std::string> question;
    };
    const Case cases[] = {
        {"fresh start", [](TDesignerSession&) {}, std::nullopt},
        {"typed without a document", [](TDesignerSession& s) { s.setClassName("X"); },
         "Änderungen an „Unbenannt“ speichern?"},
        {"opened", [&](TDesignerSession& s) { s.openDocument(path); }, std::nullopt},
        {"opened and changed",
         [&](TDesignerSession& s) {
             s.openDocument(path);
             s.addImport("System");
         },
         "Änderungen an „Kunde.ztc“ speichern?"},
        {"changed and saved",
         [&](TDesignerSession& s) {
             s.openDocument(path);
             s.addImport("System");
             (void)s.saveDocument(path);
         },
         std::nullopt},
        {"changed back",
         [&](TDesignerSession& s) {
             // The name goes to "Anders" and back to the saved "Kunde". No question may follow, so
             // it is the content that counts and not the fact that something was typed.
             s.openDocument(path);
             s.setClassName("Anders");
             s.setClassName("Kunde");
         },
         std::nullopt},
        {"new class after changes",
         [](TDesignerSession& s) {
             // After newClass the empty design is the new starting point, so the dropped name no
             // longer counts as unsaved work.
             s.setClassName("X");
             s.newClass();
         },
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreshSession f;
        // The first show sets a language and its presets. The "fresh start" row makes sure these
        // do not count as changes by the user.
        f.session.firstShow(std::nullopt);
        c.steps(f.session);
        EXPECT_EQ(f.session.unsavedWorkQuestion(), c.question);
    }
}

TEST_F(DesignerSessionTest, GenerateAsksForAUnitNameOnlyWhereTheLanguageHasUnits)
{
    struct Case {
        int language;
        std::optional<std::string> answer;
        bool asks;
        const char* firstLine; // of the source pane
    };
    // Only the Delphi languages, 3 to 5, ask for a unit name. A cancelled box falls back to
    // "Unit1", while an emptied one is used as it is and gives "unit ;".
    const Case cases[] = {
        {3, std::nullopt, true, "unit Unit1;"}, // cancelled: "Unit1"
        {4, "Einheit", true, "unit Einheit;"},
        {5, "", true, "unit ;"},                // an emptied field is taken as it is
        {2, "Einheit", false, nullptr},
        {0, "Einheit", false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        FreshSession f;
        RecordingFront& fresh = f.front;
        TDesignerSession& s = f.session;
        s.selectLanguage(c.language);
        s.setClassName("Kasse");
        // Has to be set before generate, which asks during the call and uses the answer in the
        // same run.
        fresh.answer = c.answer;
        PaneWriter source;
        PaneWriter example;
        const GenerateResult result = s.generate(source, example);
        EXPECT_TRUE(result.ok());
        EXPECT_EQ(fresh.questions, c.asks ? Texts{"Hinweis|Geben Sie unit Name ein.|Unit1"} : Texts{});
        // The panes of the front are cleared only on the way that asks for a unit name.
        EXPECT_EQ(fresh.panesCleared, c.asks ? 1 : 0);
        ASSERT_FALSE(source.lines().empty());
        if (c.firstLine) {
            EXPECT_EQ(source.lines().front(), c.firstLine);
        }
    }
}

TEST_F(DesignerSessionTest, GenerateRefusesWithoutLanguage)
{
    for (int language : {-1}) {
        SCOPED_TRACE(language);
        FreshSession f;
        RecordingFront& fresh = f.front;
        TDesignerSession& s = f.session;
        s.selectLanguage(language);
        // Only what generate itself shows is of interest, not what choosing the language may have
        // brought.
        fresh.messages.clear();
        PaneWriter source;
        PaneWriter example;
        EXPECT_FALSE(s.generate(source, example).ok());
        EXPECT_EQ(fresh.messages,
                  (std::vector<TOutcome>{TOutcome::information("Bitte Sprache auswählen", "Sprache wählen")}));
        // The refusal comes before anything is written or asked, so both panes stay empty and no
        // unit name is requested.
        EXPECT_TRUE(source.lines().empty());
        EXPECT_TRUE(example.lines().empty());
        EXPECT_TRUE(fresh.questions.empty());
    }
}

TEST_F(DesignerSessionTest, StatusWithoutALanguageAsksForOne)
{
    // The session is used without started(), so no language has been chosen yet. The rows are
    // returned in full all the same, and the request for a language comes as a message beside
    // them.
    session.setClassName("Kunde");
    const std::vector<TStatusRow> rows = session.status();
    EXPECT_EQ(rows.front(), (TStatusRow{"Verwendetet Programmiersprache", ""}));
    EXPECT_EQ(rows.back(), (TStatusRow{"Klassenname", "Kunde"}));
    EXPECT_EQ(front.messages, (std::vector<TOutcome>{TOutcome::information("Bitte Sprache wählen", "Hinweis")}));
}

TEST_F(DesignerSessionTest, DocumentDialogs)
{
    const std::string filter = "Zentaric Klasse (*.ztc);;Alle Dateien (*.*)";
    // The dialog needs no session, hence the call on the class. The flag picks saving or opening,
    // which changes the title and the fourth field but not the filter or the extension.
    EXPECT_EQ(TDesignerSession::documentDialog(true), (TFileDialogSpec{"Klasse speichern", filter, "ztc", true, ""}));
    EXPECT_EQ(TDesignerSession::documentDialog(false), (TFileDialogSpec{"Klasse öffnen", filter, "ztc", false, ""}));
}

TEST_F(DesignerSessionTest, SaveNamesTheFileWrittenOrShowsWhyNot)
{
    started();
    // The extension is added when it is missing: "Kunde" is written as "Kunde.ztc", and the result
    // names the file as it is on disk.
    EXPECT_EQ(session.saveDocument((folder / "Kunde").string()), (folder / "Kunde.ztc").string());
    EXPECT_TRUE(front.messages.empty());
    // The folder "fehlt" was never created, so writing must fail. The reason goes to the front as
    // an error.
    EXPECT_FALSE(session.saveDocument((folder / "fehlt" / "Kunde.ztc").string()).ok());
    ASSERT_EQ(front.messages.size(), 1u);
    EXPECT_EQ(front.messages[0].kind, Kind::Error);
}

TEST_F(DesignerSessionTest, ExportDialogFollowsTheLanguagesFormat)
{
    struct Case {
        int language;
        TFileDialogSpec dialog;
    };
    const std::string title = "Als Klasse exportieren";
    const Case cases[] = {
        {0, {title, "Visual Basic Klasse (*.cls)", "cls", true, ""}},
        {1, {title, "Visual Basic.Net Klasse (*.vb)", "vb", true, ""}},
        {2, {title, "C# Klasse (*.cs)", "cs", true, ""}},
        {3, {title, "Delphi Klasse (*.pas)", "pas", true, ""}},
        {6, {title, "Java Klasse (*.java)", "java", true, ""}},
        {7, {title, "C++ Header (*.h)", "h", true, ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        FreshSession f;
        TDesignerSession& s = f.session;
        s.firstShow(std::nullopt);
        // Prepared once while C# is still chosen, so that anything remembered from this first call
        // would show up in the comparison after the change of language.
        s.prepareExportDialog();
        s.selectLanguage(c.language);
        EXPECT_EQ(s.prepareExportDialog(), c.dialog);
    }
}

TEST_F(DesignerSessionTest, CompileNeedsAnExportAndRunsOneCompilerAtATime)
{
    started();
    const TCompilerPaths settings{};
    // Stands for a machine on which no compiler is found.
    const auto noDetection = [](TTargetLanguage) { return std::string(); };
    // The tool button's step offers the export, which the window asks about; the button's says so.
    EXPECT_EQ(session.compileStep(TCompileControl::ToolButton, settings, noDetection).kind,
              TCompileStep::Kind::ExportFirst);
    EXPECT_EQ(session.compileStep(TCompileControl::Button, settings, noDetection).kind, TCompileStep::Kind::Message);
    EXPECT_EQ(front.messages, (std::vector<TOutcome>{
                                  TOutcome::information("Die Klasse muss vorher gespeichert werden.", "Klasse speichern")}));

    front.messages.clear();
    session.setClassName("Kunde");
    // The session adds the extension of the language, here ".cs" for C#, and remembers the file as
    // the one to compile.
    const TExportResult exported = session.exportClass((folder / "Kunde").string(), {"public class Kunde {}"});
    ASSERT_EQ(exported, TExportResult((folder / "Kunde.cs").string()));
    EXPECT_EQ(session.exportedFile(), (folder / "Kunde.cs").string());
    EXPECT_EQ(front.messages,
              (std::vector<TOutcome>{TOutcome::information("Klasse wurde erfolgreich gespeichert.", "Hinweis")}));

    front.messages.clear();
    // Marks a compiler as running. The mark stays until compileFinished is called, which is why a
    // second start is refused below and accepted after that call.
    ASSERT_TRUE(session.startCompile("/usr/bin/csc"));
    EXPECT_TRUE(session.isCompiling());
    // The refusal is the one the fronts were shown.
    const TOutcome stillRunning =
        TOutcome::information("Der Compiler läuft noch. Bitte warten Sie, bis er fertig ist.", "Hinweis");
    EXPECT_EQ(failureOf(session.startCompile("/usr/bin/csc")), stillRunning);
    EXPECT_EQ(front.messages, std::vector<TOutcome>{stillRunning});
    session.compileFinished();
    EXPECT_TRUE(session.startCompile("/usr/bin/csc"));
    session.compileFinished();

    // A language without a compiler is not offered by the fronts; should one get here, it is told.
    front.messages.clear();
    session.selectLanguage(static_cast<int>(TTargetLanguage::VB6));
    const TOutcome noCompiler =
        TOutcome::information("Kompiliert werden können nur Visual Basic .NET, C#, Delphi, Java und C++.", "Hinweis");
    EXPECT_EQ(failureOf(session.startCompile("/usr/bin/vbc")), noCompiler);
    EXPECT_FALSE(session.isCompiling());
    EXPECT_EQ(front.messages, std::vector<TOutcome>{noCompiler});

    // A failed export forgets the file exported before.
    EXPECT_FALSE(session.exportClass((folder / "fehlt" / "Kunde").string(), {"x"}).ok());
    // Had the old path stayed, the next compile would have used "Kunde.cs" although the user had
    // just tried to export something else.
    EXPECT_EQ(session.exportedFile(), "");
}

// One rule for the window and the command line: a design whose include or namespace could make
// the compiler read a file of the machine is not compiled, nor a class file exported from one.
TEST_F(DesignerSessionTest, CompileRefusesADesignWithAnImportOrNamespaceFinding)
{
    started();
    session.selectLanguage(static_cast<int>(TTargetLanguage::Cpp));
    session.setClassName("Kunde");
    // The quotes are part of the import itself, as C++ allows both <name> and "name". That is why
    // the name stands in two pairs of quotes in the message below.
    session.addImport("\"/etc/shadow\"");
    // No such compiler exists. Neither compileStep nor startCompile minds, so the test can get as
    // far as an accepted start without a compiler on the machine.
    const TCompilerPaths settings = compilerPaths({{TTargetLanguage::Cpp, "/nicht/da/g++"}});
    const auto noDetection = [](TTargetLanguage) { return std::string(); };
    const std::string refusal = "Kompilierung nicht möglich: Import 1: \"\"/etc/shadow\"\" ist kein gültiger "
                                "Header-Name (<Name> oder \"Name\", relativ, ohne \"..\" und Steuerzeichen).";
    // Asks on all three ways: the step for each of the two controls and the start itself. Each
    // gives the same text, hence three messages. The list is cleared first, so the helper can be
    // called repeatedly.
    const auto refused = [&] {
        front.messages.clear();
        for (TCompileControl control : {TCompileControl::ToolButton, TCompileControl::Button}) {
            const TCompileStep step = session.compileStep(control, settings, noDetection);
            EXPECT_EQ(step, (TCompileStep{TCompileStep::Kind::Message, refusal, "Hinweis", {}}));
        }
        EXPECT_EQ(failureOf(session.startCompile("/nicht/da/g++")), TOutcome::information(refusal, "Hinweis"));
        EXPECT_FALSE(session.isCompiling());
        EXPECT_EQ(front.texts(), (Texts{refusal, refusal, refusal}));
    };

    // Exporting such a design is allowed; only compiling it is refused.
    ASSERT_TRUE(session.exportClass((folder / "Kunde").string(), {"#include \"/etc/shadow\""}).ok());
    refused();
    // The class file still holds the include after the design lost it.
    session.removeEntry(TDesignList::Imports, 0);
    refused();
    // Exported again, it may be compiled; a finding of any other name does not stop it.
    session.addProperty({"class", "int", "lesen"});
    ASSERT_TRUE(session.exportClass((folder / "Kunde").string(), {"class Kunde {};"}).ok());
    front.messages.clear();
    EXPECT_EQ(session.compileStep(TCompileControl::ToolButton, settings, noDetection).kind,
              TCompileStep::Kind::Compile);
    EXPECT_TRUE(session.startCompile("/nicht/da/g++"));
    session.compileFinished();
    // A namespace that breaks its line, set after the export, stops it again.
    session.setNamespaceName("Firma\n#include </dev/zero>");
    // The file exported last has no finding, so this refusal comes from the present design: both
    // the export and the current model have to pass. The line break appears in the message as a
    // replacement character.
    front.messages.clear();
    EXPECT_EQ(session.compileStep(TCompileControl::ToolButton, settings, noDetection).text,
              "Kompilierung nicht möglich: Namespace: \"Firma\uFFFD#include </dev/zero>\" ist kein gültiger "
              "Namespace in C++.");
}

TEST_F(DesignerSessionTest, DialogsKeepTheShownLevelOnlyWhileTheirListHoldsIt)
{
    struct Case {
        int language;
        const char* shown;
        const char* enumLevel;
        bool flagsChange;
        bool flagsEnabled;
        const char* structLevel;
    };
    // A level the dialog's list does not hold is replaced by the language's default, with upper
    // and lower case kept apart: "public" becomes "Public" in VB.NET. In C# the defaults differ,
    // "public" for the enumeration and "private" for the structure.
    const Case cases[] = {
        {1, "Friend", "Friend", true, true, "Friend"},
        {1, "public", "Public", true, true, "Public"}, // compared exactly
        {2, "internal", "internal", true, true, "internal"},
        {2, "Public", "public", true, true, "private"},
        {6, "protected", "protected", true, false, "private"},
        {0, "irgendwas", "irgendwas", false, false, "private"}, // no enumerations: the level stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.language) + " " + c.shown);
        FreshSession f;
        TDesignerSession& s = f.session;
        s.selectLanguage(c.language);
        // Both levels are set before the dialogs are shown, because showing a dialog is what
        // corrects the level in the model.
        s.setEnumAccessLevel(c.shown);
        s.setStructAccessLevel(c.shown);
        const TEnumDialogLists enumLists = s.showEnumDialog();
        EXPECT_EQ(s.model().enumModel.accessLevel, c.enumLevel);
        EXPECT_EQ(enumLists.flagsEnabledChanges, c.flagsChange);
        // When the flags box is not to be changed, flagsEnabled has no meaning and is not
        // compared.
        if (c.flagsChange) {
            EXPECT_EQ(enumLists.flagsEnabled, c.flagsEnabled);
        }
        const TStructDialogShow shown = s.showStructDialog();
        EXPECT_EQ(s.model().structModel.accessLevel, c.structLevel);
        EXPECT_EQ(shown.dataTypes, s.choices().propertyTypes);
    }
}

TEST_F(DesignerSessionTest, EnumerationWithoutANameGeneratesNothing)
{
    started();
    session.setEnumAccessLevel("public");
    session.addEnumMember({"Rot", ""});
    // The refusal is both returned and shown, so a caller must not show it a second time.
    EXPECT_EQ(session.generateEnum(), TResult<Lines>(TOutcome::information("Bitte geben Sie einen Namen ein.", "Hinweis")));
    EXPECT_EQ(front.messages,
              (std::vector<TOutcome>{TOutcome::information("Bitte geben Sie einen Namen ein.", "Hinweis")}));

    front.messages.clear();
    session.setEnumName("Farbe");
    const TResult<Lines> named = session.generateEnum();
    ASSERT_TRUE(named.ok());
    EXPECT_FALSE(named.value().empty());
    EXPECT_TRUE(front.messages.empty());
    // The edited code is stored as it is given, whether or not it has anything to do with the
    // enumeration in the model.
    session.setEnumCode({"a", "b"});
    EXPECT_EQ(session.model().enumCode, (Lines{"a", "b"}));
}

} // namespace

// A compiler's messages about the exported file are traced to the design while the file holds what
// the design generates (with the unit name Generate was given); a hand-edited pane has no places.
TEST_F(DesignerSessionTest, CompileMessagesAreTracedThroughTheLastExport)
{
    started();
    session.selectLanguage(static_cast<int>(TTargetLanguage::Delphi7));
    session.setClassName("TKunde");
    ASSERT_TRUE(session.addProperty({"Name", "String", "schreiben/lesen"}));
    ASSERT_TRUE(session.addMethod({"Summe", "public", "Integer", "a: Integer", ""}));
    // Becomes the unit name in the generated text. The session has to remember it, as it later
    // generates again to compare with the exported file.
    front.answer = "Kunde";
    PaneWriter source;
    PaneWriter example;
    ASSERT_TRUE(session.generate(source, example).ok());
    const Lines pane = source.take();
    // The method's declaration, found by its text.
    const auto declared = std::find_if(pane.begin(), pane.end(), [](const std::string& line) {
        return line.find("class function Summe(a: Integer): Integer;") != std::string::npos;
    });
    ASSERT_NE(declared, pane.end());
    // Compilers count lines from 1, the pane from 0. The report below gives the line back as a
    // pane index, hence line - 1 there.
    const std::size_t line = static_cast<std::size_t>(declared - pane.begin()) + 1;
    const std::vector<TDiagnostic> said{{TSeverity::Error, "Kunde.pas", line, 5, "", "Fehler hier"},
                                        {TSeverity::Error, "", 0, 0, "", "Compilation aborted"}};

    ASSERT_TRUE(session.exportClass((folder / "Kunde").string(), pane).ok());
    const TCompileVerdict verdict{false, "gescheitert", "Hinweis", "Ausgabe", "", said};
    const TCompileReport report = session.compileReport(verdict);
    ASSERT_EQ(report.diagnostics.size(), 2u);
    // The location counts from 0 and the text for the user from 1, so method(0) reads "Methode 1".
    EXPECT_EQ(report.diagnostics[0],
              (TReportedDiagnostic{TDesignLocation::method(0), "Methode 1 \"Summe\"", "Fehler",
                                   "Kunde.pas:" + std::to_string(line) + ":5", "Fehler hier", line - 1}));
    EXPECT_EQ(report.diagnostics[1], (TReportedDiagnostic{TDesignLocation::none(), "Ohne Ort", "Fehler", "",
                                                          "Compilation aborted", std::nullopt}));
    EXPECT_EQ(report.output, "Ausgabe");
    EXPECT_TRUE(report.worthListing());

    // Exported as the command line does, generated straight into the file.
    front.answer = "Kunde";
    // The generator writes into the export directly, with the example pane thrown away. The
    // callback's result tells whether generating worked, and tracing must work as well as after
    // exportClass.
    ASSERT_EQ(session.exportGenerated((folder / "Kunde").string(),
                                      [&](PaneWriter& out) {
                                          PaneWriter discarded = PaneWriter::discarding();
                                          return session.generate(out, discarded).ok();
                                      }),
              TExportResult((folder / "Kunde.pas").string()));
    EXPECT_EQ(session.locateCompileDiagnostics(said)[0].location, TDesignLocation::method(0));

    Lines edited = pane;
    // One more line at the top moves all the others down by one. The message's line number would
    // now hit the wrong member, so no place is given for any of them.
    edited.insert(edited.begin(), "{ von Hand }");
    ASSERT_TRUE(session.exportClass((folder / "Kunde").string(), edited).ok());
    EXPECT_EQ(session.locateCompileDiagnostics(said)[0].location, TDesignLocation::none());
    EXPECT_EQ(session.exportedPaneLine(said[0]), std::nullopt);
}

TEST_F(DesignerSessionTest, ADocumentWhoseNameIsNotUtf8OpensAndSavesBackUnderItsName)
{
    started();
    TClassModel m;
    m.language = TTargetLanguage::Java;
    m.className = "Kunde";
    // The byte \xfc followed by "n" is not valid UTF-8. A path that went through a text conversion
    // on its way would come back changed.
    const std::string path = saved(m, "K\xfcnde.ztc");
    ASSERT_TRUE(session.openDocument(path));
    EXPECT_EQ(session.document().path(), path);
    session.setClassName("Kunde 2");
    EXPECT_EQ(session.saveDocument(session.document().path()), path);
    Texts names;
    // Lists what is really on disk. If saving had altered the name, a second file would stand
    // beside the first one.
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, Texts{"K\xfcnde.ztc"});
    const TResult<TClassDocument> back = ReadClassDocumentFile(path);
    ASSERT_TRUE(back.ok());
    EXPECT_EQ(back->className, "Kunde 2");
}
