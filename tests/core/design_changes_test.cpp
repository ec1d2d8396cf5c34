// The session's setters and list operations, the notices it sends for each change, and the
// current document it keeps.

#include "designer/DesignerSession.h"

#include "documents/ClassDocument.h"
#include "TestFiles.h"
#include "model_dump.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace zentaric;

namespace {

namespace fs = std::filesystem;
using Kind = TDesignChange::Kind;
using Texts = std::vector<std::string>;

// Stands in for the user interface: messages are kept in order for the tests to compare, and a
// question is answered with nothing, so no test waits for input.
class SilentFront final : public IDesignerFront {
public:
    Texts messages;
    void showMessage(const TOutcome& message) override { messages.push_back(message.text); }
    std::optional<std::string> askText(const std::string&, const std::string&, const std::string&) override
    {
        return std::nullopt;
    }
};

// Indexed by the numeric value of TDesignField, so the order here must follow the enumerators. A
// field added in the middle of the enum without a name at the same place would shift the names
// after it.
const char* const kFieldNames[] = {"Language",    "ClassName",        "BaseClass",       "ClassModifier",
                                   "CommentStyle", "ClassAccessLevel", "TodoComments",    "NamespaceName",
                                   "EnumName",    "EnumFlags",        "EnumAccessLevel", "StructName",
                                   "StructAccessLevel", "EnumCode",    "StructCode"};
// Indexed by the value of TDesignList in the same way.
const char* const kListNames[] = {"Imports", "Properties", "Methods", "Events", "EnumMembers", "StructMembers"};

// A notice as a line: "Field ClassName", "Inserted Properties 2+1", "Moved Methods 0>2", "Reset";
// those told before the change start with "before ".
std::string describe(const TDesignChange& c)
{
    // Looked up before the kind is known, so a notice must carry a valid list value even when its
    // kind has nothing to do with lists, such as Field or Reset.
    const std::string list = kListNames[static_cast<int>(c.list)];
    switch (c.kind) {
    case Kind::Field:
        return std::string("Field ") + kFieldNames[static_cast<int>(c.field)];
    case Kind::Inserted:
        return "Inserted " + list + " " + std::to_string(c.first) + "+" + std::to_string(c.count);
    case Kind::Removed:
        return "Removed " + list + " " + std::to_string(c.first) + "+" + std::to_string(c.count);
    case Kind::Changed:
        return "Changed " + list + " " + std::to_string(c.first) + "+" + std::to_string(c.count);
    case Kind::Moved:
        // The second number is the row the entry ends up in, counted after it was taken out: "0>2"
        // turns A B C D into B C A D.
        return "Moved " + list + " " + std::to_string(c.first) + ">" + std::to_string(c.to);
    case Kind::Choices:
        return "Choices";
    case Kind::Document:
        return "Document";
    case Kind::Reset:
        return "Reset";
    case Kind::History:
        return "History";
    }
    // Reached only by a value outside the cases above. Leaving out a default label lets the
    // compiler warn when a new kind has no case.
    return "?";
}

// Writes both halves of a change into one list, so a test can check the order of the notices as
// well as their text. A change told only afterwards leaves a single line without "before ".
class Recorder final : public IDesignListener {
public:
    Texts told;
    // Run at the end of designChanged, after the notice has been recorded, and not from
    // designChanging. It lets a test act on the session while the listeners are still being told.
    std::function<void()> whenTold;
    void designChanging(const TDesignChange& change) override { told.push_back("before " + describe(change)); }
    void designChanged(const TDesignChange& change) override
    {
        told.push_back(describe(change));
        if (whenTold)
            whenTold();
    }
};

// A started session (C#, no document) with a recorder listening from then on.
struct Started {
    // The order of the members matters. The session is built with the front, so the front comes
    // first; the subscription comes last and is therefore destroyed first, while the recorder and
    // the session it ties together still exist.
    SilentFront front;
    TDesignerSession session;
    Recorder recorder;
    TDesignSubscription subscription;
    explicit Started(TSavedDesign saved = TSavedDesign::Kept) : session(front, saved)
    {
        // The first show runs before the recorder subscribes, so whatever it tells stays out of
        // the record and the tests start from an empty list.
        session.firstShow(std::nullopt);
        subscription = session.subscribe(recorder);
    }
};

std::vector<std::string> names(const std::vector<TPropertyEntry>& entries)
{
    std::vector<std::string> out;
    for (const TPropertyEntry& e : entries)
        out.push_back(e.name);
    return out;
}

// Type and access are fixed, so two entries with the same name are equal. The case that replaces
// an entry with the same one relies on this.
TPropertyEntry property(const std::string& name) { return {name, "int", kAccessRead}; }

// Only joins the path and creates nothing, so it also serves for files that are meant to be
// missing.
std::string fileIn(const zentaric_test::TempFolder& folder, const std::string& name)
{
    return (folder.path() / name).string();
}

// A class document "NAME.ztc" in FOLDER holding a class of that name; its path.
std::string savedClass(const zentaric_test::TempFolder& folder, TTargetLanguage language, const std::string& name,
                       std::vector<TPropertyEntry> properties = {})
{
    TClassModel stored;
    stored.language = language;
    stored.className = name;
    stored.properties = std::move(properties);
    const std::string path = fileIn(folder, name + ".ztc");
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and cannot be
    // used in a function that returns a string.
    EXPECT_TRUE(SaveClassDocument(stored, path).ok());
    return path;
}

} // namespace

// Each row gets a fresh session and runs its setter twice with the same value. The first call must
// change the model, send one notice and raise the revision by one; the second must do none of
// these.
TEST(DesignChanges, EachSetterTellsItsFieldOnceAndOnlyWhenTheValueDiffers)
{
    struct Case {
        TDesignField field;
        std::function<void(TDesignerSession&)> set;
        std::function<bool(const TClassModel&)> holds;
    };
    // Each value has to differ from what a started session holds, or the first call would tell
    // nothing. That is why the struct code is set to empty: a started design already has some.
    // Language has no row, as it is chosen through selectLanguage, which a later test covers.
    const Case cases[] = {
        {TDesignField::ClassName, [](auto& s) { s.setClassName("Kunde"); },
         [](const TClassModel& m) { return m.className == "Kunde"; }},
        {TDesignField::BaseClass, [](auto& s) { s.setBaseClass("Person"); },
         [](const TClassModel& m) { return m.baseClass == "Person"; }},
        {TDesignField::ClassModifier, [](auto& s) { s.setClassModifier("sealed"); },
         [](const TClassModel& m) { return m.classModifier == "sealed"; }},
        {TDesignField::CommentStyle, [](auto& s) { s.setCommentStyle(TCommentStyle::NoComments); },
         [](const TClassModel& m) { return m.commentStyle == TCommentStyle::NoComments; }},
        {TDesignField::ClassAccessLevel, [](auto& s) { s.setClassAccessLevel("internal"); },
         [](const TClassModel& m) { return m.classAccessLevel == "internal"; }},
        {TDesignField::TodoComments, [](auto& s) { s.setTodoComments(true); },
         [](const TClassModel& m) { return m.todoComments; }},
        {TDesignField::NamespaceName, [](auto& s) { s.setNamespaceName("Firma"); },
         [](const TClassModel& m) { return m.namespaceName == "Firma"; }},
        {TDesignField::EnumName, [](auto& s) { s.setEnumName("Farbe"); },
         [](const TClassModel& m) { return m.enumModel.name == "Farbe"; }},
        {TDesignField::EnumFlags, [](auto& s) { s.setEnumFlags(true); },
         [](const TClassModel& m) { return m.enumModel.flags; }},
        {TDesignField::EnumAccessLevel, [](auto& s) { s.setEnumAccessLevel("internal"); },
         [](const TClassModel& m) { return m.enumModel.accessLevel == "internal"; }},
        {TDesignField::StructName, [](auto& s) { s.setStructName("Punkt"); },
         [](const TClassModel& m) { return m.structModel.name == "Punkt"; }},
        {TDesignField::StructAccessLevel, [](auto& s) { s.setStructAccessLevel("public"); },
         [](const TClassModel& m) { return m.structModel.accessLevel == "public"; }},
        {TDesignField::EnumCode, [](auto& s) { s.setEnumCode({"enum Farbe {}"}); },
         [](const TClassModel& m) { return m.enumCode == Lines{"enum Farbe {}"}; }},
        {TDesignField::StructCode, [](auto& s) { s.setStructCode({}); },
         [](const TClassModel& m) { return m.structCode.empty(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(kFieldNames[static_cast<int>(c.field)]);
        Started started;
        const std::uint64_t revision = started.session.revision();
        c.set(started.session);
        EXPECT_TRUE(c.holds(started.session.model()));
        // The whole record is compared, which also proves that a field is told only after the
        // change, with no "before " line.
        EXPECT_EQ(started.recorder.told, Texts{std::string("Field ") + kFieldNames[static_cast<int>(c.field)]});
        EXPECT_EQ(started.session.revision(), revision + 1);

        // The same value again is no change.
        c.set(started.session);
        EXPECT_EQ(started.recorder.told.size(), 1u);
        EXPECT_EQ(started.session.revision(), revision + 1);
    }
}

// Each case works on its own session with the properties A to D in rows 0 to 3, then compares the
// names left over and the notices sent. An operation that changes nothing must have an empty list
// of notices.
TEST(DesignChanges, ListOperationsChangeTheRowsTheyNameAndTellThoseRows)
{
    struct Case {
        const char* what;
        std::function<void(TDesignerSession&)> operate;
        Texts entries; // the property names afterwards
        Texts told;
    };
    // Inserting tolerates a row beyond the end: 99 becomes row 4, and the notice names the row
    // really used. Removing, replacing and moving ignore such a row instead, and with four entries
    // row 4 is already outside. Replacing sends just the later notice, while inserting, removing
    // and moving announce themselves first. Clearing is told as one removal, "0+4", and clearing a
    // list that is already empty is not told at all.
    const Case cases[] = {
        {"add", [](auto& s) { s.addProperty(property("E")); }, {"A", "B", "C", "D", "E"},
         {"before Inserted Properties 4+1", "Inserted Properties 4+1"}},
        {"insert at a row", [](auto& s) { s.insertEntry(1, property("X")); }, {"A", "X", "B", "C", "D"},
         {"before Inserted Properties 1+1", "Inserted Properties 1+1"}},
        {"insert beyond the end appends", [](auto& s) { s.insertEntry(99, property("X")); },
         {"A", "B", "C", "D", "X"}, {"before Inserted Properties 4+1", "Inserted Properties 4+1"}},
        {"remove", [](auto& s) { s.removeEntry(TDesignList::Properties, 2); }, {"A", "B", "D"},
         {"before Removed Properties 2+1", "Removed Properties 2+1"}},
        {"remove outside the list", [](auto& s) { s.removeEntry(TDesignList::Properties, 4); },
         {"A", "B", "C", "D"}, {}},
        {"replace", [](auto& s) { s.replaceEntry(3, property("Z")); }, {"A", "B", "C", "Z"},
         {"Changed Properties 3+1"}},
        {"replace with the same entry", [](auto& s) { s.replaceEntry(0, property("A")); }, {"A", "B", "C", "D"},
         {}},
        {"replace outside the list", [](auto& s) { s.replaceEntry(4, property("Z")); }, {"A", "B", "C", "D"}, {}},
        {"move down", [](auto& s) { s.moveEntry(TDesignList::Properties, 0, 2); }, {"B", "C", "A", "D"},
         {"before Moved Properties 0>2", "Moved Properties 0>2"}},
        {"move up", [](auto& s) { s.moveEntry(TDesignList::Properties, 3, 1); }, {"A", "D", "B", "C"},
         {"before Moved Properties 3>1", "Moved Properties 3>1"}},
        {"move to the last row", [](auto& s) { s.moveEntry(TDesignList::Properties, 1, 3); }, {"A", "C", "D", "B"},
         {"before Moved Properties 1>3", "Moved Properties 1>3"}},
        {"move onto itself", [](auto& s) { s.moveEntry(TDesignList::Properties, 2, 2); }, {"A", "B", "C", "D"},
         {}},
        {"move outside the list", [](auto& s) { s.moveEntry(TDesignList::Properties, 1, 4); },
         {"A", "B", "C", "D"}, {}},
        {"clear", [](auto& s) { s.clearList(TDesignList::Properties); }, {},
         {"before Removed Properties 0+4", "Removed Properties 0+4"}},
        {"another list", [](auto& s) { s.clearList(TDesignList::Methods); }, {"A", "B", "C", "D"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Started started;
        for (const char* name : {"A", "B", "C", "D"})
            started.session.addProperty(property(name));
        // The four additions left eight lines in the record, which are not part of the case.
        started.recorder.told.clear();
        c.operate(started.session);
        EXPECT_EQ(names(started.session.model().properties), c.entries);
        EXPECT_EQ(started.recorder.told, c.told);
        EXPECT_EQ(started.session.listSize(TDesignList::Properties), c.entries.size());
    }
}

// The type of the entry selects the list, so insertEntry and replaceEntry take no list argument.
// Moving, removing and clearing have no entry to go by and need the list named.
TEST(DesignChanges, EveryListTakesItsEntriesThroughTheSameOperations)
{
    Started started;
    TDesignerSession& s = started.session;
    EXPECT_TRUE(s.insertEntry(0, std::string("System")));
    EXPECT_TRUE(s.insertEntry(0, TMethodEntry{"M", "public", "kein", "", ""}));
    EXPECT_TRUE(s.insertEntry(0, TEventEntry{"E", "public", ""}));
    EXPECT_TRUE(s.insertEntry(0, TEnumMember{"Rot", "1"}));
    EXPECT_TRUE(s.insertEntry(0, TStructMember{"public", "Int32", "X"}));
    EXPECT_TRUE(s.replaceEntry(0, std::string("System.IO")));
    EXPECT_TRUE(s.replaceEntry(0, TEnumMember{"Blau", ""}));
    // With a single event, this is a move onto its own row, so it adds nothing to the expected
    // notices below.
    s.moveEntry(TDesignList::Events, 0, 0);
    s.removeEntry(TDesignList::StructMembers, 0);
    s.clearList(TDesignList::Methods);
    const TClassModel& m = s.model();
    EXPECT_EQ(m.imports, Texts{"System.IO"});
    EXPECT_EQ(m.events, (std::vector<TEventEntry>{{"E", "public", ""}}));
    EXPECT_EQ(m.enumModel.members, (std::vector<TEnumMember>{{"Blau", ""}}));
    EXPECT_TRUE(m.methods.empty());
    EXPECT_TRUE(m.structModel.members.empty());
    // Sixteen lines in the order of the calls: two for each of the five insertions, one for each
    // of the two replacements, and two each for the removal and the clearing.
    EXPECT_EQ(started.recorder.told,
              (Texts{"before Inserted Imports 0+1", "Inserted Imports 0+1", "before Inserted Methods 0+1",
                     "Inserted Methods 0+1", "before Inserted Events 0+1", "Inserted Events 0+1",
                     "before Inserted EnumMembers 0+1", "Inserted EnumMembers 0+1",
                     "before Inserted StructMembers 0+1", "Inserted StructMembers 0+1", "Changed Imports 0+1",
                     "Changed EnumMembers 0+1", "before Removed StructMembers 0+1", "Removed StructMembers 0+1",
                     "before Removed Methods 0+1", "Removed Methods 0+1"}));
}

// Replacing is adding in another place: the same check, the same messages, nothing changed when refused.
TEST(DesignChanges, ReplacingRunsTheAddCheckOfItsList)
{
    struct Case {
        const char* what;
        std::function<bool(TDesignerSession&)> replace;
        Texts messages;
    };
    // Messages come in the order the checks run, and the method row shows that checking goes on
    // after the first fault: three empty values give three messages. An event without a name and
    // an empty import are refused without a message, so there the return value is the only sign.
    const Case cases[] = {
        {"property without a data type", [](auto& s) { return s.replaceEntry(0, TPropertyEntry{"A", "", "lesen"}); },
         {"Es ist kein Datentyp vergeben"}},
        {"method without anything",
         [](auto& s) { return s.replaceEntry(0, TMethodEntry{"", "", "", "", ""}); },
         {"Es ist kein Name vergeben", "Es ist keine Sichtbarkeit vergeben",
          "Es ist kein Rückgabe Datentyp vergeben. Möchten Sie keinen haben wählen Sie \"kein\" aus."}},
        {"event without a name", [](auto& s) { return s.replaceEntry(0, TEventEntry{"", "public", ""}); }, {}},
        {"empty import", [](auto& s) { return s.replaceEntry(0, std::string()); }, {}},
        {"structure member without a name",
         [](auto& s) { return s.replaceEntry(0, TStructMember{"public", "Int32", ""}); },
         {"Es wurde kein Name eingetragen"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Started started;
        TDesignerSession& s = started.session;
        // Gives each list in the table a row 0. Without it a refusal could come from the row being
        // outside the list, and the check itself would not be tested.
        s.addProperty({"A", "int", "lesen"});
        s.addMethod({"M", "public", "kein", "", ""});
        s.addEvent({"E", "public", ""});
        s.addImport("System");
        s.addStructMember({"public", "Int32", "X"});
        // A dump of the whole model is compared, so a refused replacement that touched some other
        // part would be noticed too.
        const std::string before = zentaric_test::dumpModel(s.model());
        started.recorder.told.clear();
        EXPECT_FALSE(c.replace(s));
        // The messages are not cleared after the setup, so this also requires the five valid
        // additions above to have raised none.
        EXPECT_EQ(started.front.messages, c.messages);
        EXPECT_EQ(zentaric_test::dumpModel(s.model()), before);
        EXPECT_TRUE(started.recorder.told.empty());
    }
}

// The fields a profile sets are told one by one, the choice of the language last.
TEST(DesignChanges, ChoosingALanguageTellsTheFieldsItsProfileChangedThenTheLanguage)
{
    struct Case {
        int language;
        Texts told;
    };
    // "Field Language" closes each row, even for 2, where the session is already in C#. This
    // differs from the plain setters, which stay silent when the value is the same. The fields
    // before it are just those whose value the chosen profile really altered.
    const Case cases[] = {
        {2, {"Field Language"}}, // C# again: the profile applies, nothing else differs
        {1, {"Field ClassAccessLevel", "Field Language"}},
        {6, {"Field CommentStyle", "Field EnumCode", "Field Language"}},
        {3, {"Field CommentStyle", "Field Language"}},
        {-1, {"Field Language"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Started started;
        // Gives the enum code a value of its own first, so that a profile which replaces it, as
        // for 6, shows up as "Field EnumCode". For the other choices the text has to survive.
        started.session.setEnumCode({"enum Farbe {}"});
        started.recorder.told.clear();
        started.session.selectLanguage(c.language);
        EXPECT_EQ(started.recorder.told, c.told);
    }
}

// Emptying a design is told part by part, while opening a document swaps the whole model and is
// told as one reset. A listener must handle both ways.
TEST(DesignChanges, NewClassTellsEachPartItEmptiesAndOpeningTellsAReset)
{
    zentaric_test::TempFolder folder;
    const std::string path = savedClass(folder, TTargetLanguage::Java, "Konto");

    Started started;
    TDesignerSession& s = started.session;
    s.setClassName("Kunde");
    s.addProperty(property("A"));
    s.addProperty(property("B"));
    s.addEvent({"E", "public", ""});
    started.recorder.told.clear();
    s.newClass();
    // Only parts that held something are told: the imports and methods were empty and do not
    // appear. The two code texts do, since a new class does not keep the ones a started session
    // has. "Document" closes the list even though no document was open before.
    EXPECT_EQ(started.recorder.told, (Texts{"Field ClassName", "before Removed Properties 0+2",
                                            "Removed Properties 0+2", "before Removed Events 0+1",
                                            "Removed Events 0+1", "Field EnumCode", "Field StructCode", "Choices",
                                            "Document"}));

    started.recorder.told.clear();
    ASSERT_TRUE(s.openDocument(path));
    // The reset is complete before the document is told, so a listener that reacts to "Document"
    // already sees the new model.
    EXPECT_EQ(started.recorder.told, (Texts{"before Reset", "Reset", "Document"}));

    // A document that cannot be read changes nothing and tells nothing.
    started.recorder.told.clear();
    EXPECT_FALSE(s.openDocument(fileIn(folder, "fehlt.ztc")));
    EXPECT_TRUE(started.recorder.told.empty());
}

// The session is held by pointer so that it can be destroyed in the middle of the test while a
// subscription still exists.
TEST(DesignChanges, ListenersLeaveWithTheirSubscriptionAndMayOutliveTheSession)
{
    SilentFront front;
    auto session = std::make_unique<TDesignerSession>(front);
    Recorder first;
    Recorder second;
    TDesignSubscription firstPlace = session->subscribe(first);
    auto secondPlace = std::make_unique<TDesignSubscription>(session->subscribe(second));

    // A listener that makes another leave while they are told: the one that left hears no more.
    first.whenTold = [&] { secondPlace.reset(); };
    // The first listener is told first and drops the second one's subscription during that very
    // notice. The session must therefore cope with its listeners changing while it goes through
    // them, and must not call the one that has just left.
    session->setClassName("A");
    EXPECT_EQ(first.told, Texts{"Field ClassName"});
    EXPECT_TRUE(second.told.empty());

    first.whenTold = nullptr;
    firstPlace.reset();
    session->setClassName("B");
    // Still only the notice for "A": the change to "B" came after the subscription was reset.
    EXPECT_EQ(first.told, Texts{"Field ClassName"});

    // A subscription moved keeps its place; one that outlives its session leaves without harm.
    Recorder third;
    TDesignSubscription thirdPlace = session->subscribe(third);
    // Exactly one notice must follow the move. None would mean the emptied source had taken the
    // listener with it, two that both objects counted as subscribed.
    TDesignSubscription moved = std::move(thirdPlace);
    session->setClassName("C");
    EXPECT_EQ(third.told, Texts{"Field ClassName"});
    // The order is the point: the session goes first, so ending the subscription afterwards must
    // not reach into an object that no longer exists.
    session.reset();
    moved.reset();
}

// The 10,000th property is one row told, like the first: nothing tells the whole list again.
TEST(DesignChanges, AddingToALongListTellsTheOneNewRow)
{
    Started started;
    TDesignerSession& s = started.session;
    // Fills rows 0 to 9998, so the next property lands in row 9999.
    for (int i = 0; i < 9'999; ++i)
        s.addProperty(property("P" + std::to_string(i)));
    started.recorder.told.clear();
    s.addProperty(property("P9999"));
    EXPECT_EQ(started.recorder.told, (Texts{"before Inserted Properties 9999+1", "Inserted Properties 9999+1"}));
}

// Follows one session through the steps that set its document. After each one, isModified is
// checked against the design as it was last started, opened, saved or made new.
TEST(SessionDocument, OpeningSavingAndNewClassDecideTheDocumentAndWhetherTheDesignIsModified)
{
    zentaric_test::TempFolder folder;
    const std::string path = savedClass(folder, TTargetLanguage::CSharp, "Kunde", {{"Name", "String", kAccessReadWrite}});

    Started started;
    TDesignerSession& s = started.session;
    EXPECT_FALSE(s.document().hasDocument());
    EXPECT_FALSE(s.isModified()); // the started design is the one to compare with
    s.setClassName("Entwurf");
    EXPECT_TRUE(s.isModified());
    // Putting the old value back clears the mark, so it comes from comparing the design with the
    // stored state, not from a flag that any change sets for good.
    s.setClassName("");
    EXPECT_FALSE(s.isModified());

    s.newClass();
    ASSERT_TRUE(s.openDocument(path));
    EXPECT_EQ(s.document().path(), path);
    EXPECT_EQ(s.document().documentName(), "Kunde.ztc");
    EXPECT_FALSE(s.isModified());
    s.setClassName("Kunden");
    EXPECT_TRUE(s.isModified());
    s.setClassName("Kunde");
    EXPECT_FALSE(s.isModified());
    // The comment style does change here, but a document does not hold it, so saving would lose
    // nothing and the design counts as unmodified.
    s.setCommentStyle(TCommentStyle::NoComments); // a document does not keep it
    EXPECT_FALSE(s.isModified());

    // Opening replaces the design: the document alone, unmodified, whatever was held before.
    s.addProperty(property("Dazu"));
    ASSERT_TRUE(s.openDocument(path));
    // The document holds only "Name". Two entries would mean that "Dazu" had survived and the file
    // had been added to the old design.
    EXPECT_EQ(s.model().properties.size(), 1u);
    EXPECT_FALSE(s.isModified());

    started.recorder.told.clear();
    const std::string copy = fileIn(folder, "Kopie.ztc");
    s.addImport("System");
    // The name is given without an extension; the session adds ".ztc" and returns the path it
    // really wrote, which is also the one it keeps as its document.
    EXPECT_EQ(s.saveDocument(fileIn(folder, "Kopie")), copy);
    EXPECT_EQ(s.document().path(), copy);
    EXPECT_FALSE(s.isModified());
    // Saving itself adds only "Document", because the model stays as it is; the two lines before
    // it belong to the import.
    EXPECT_EQ(started.recorder.told, (Texts{"before Inserted Imports 0+1", "Inserted Imports 0+1", "Document"}));

    // A failed save keeps the document and the mark.
    s.setClassName("Neu");
    // The folder "fehlt" does not exist, so the file cannot be written. Taking over the new path
    // or clearing the mark before the write had succeeded would leave the user believing the work
    // was stored.
    EXPECT_FALSE(s.saveDocument(fileIn(folder, "fehlt/Kunde.ztc")).ok());
    EXPECT_EQ(s.document().path(), copy);
    EXPECT_TRUE(s.isModified());

    s.newClass();
    EXPECT_FALSE(s.document().hasDocument());
    EXPECT_FALSE(s.isModified());
}

TEST(SessionDocument, ARelativePathIsKeptAbsoluteAndRestoredWorkIsUnsaved)
{
    zentaric_test::TempFolder folder;
    const std::string path = savedClass(folder, TTargetLanguage::Java, "Konto");

    const fs::path before = fs::current_path();
    // The current folder belongs to the whole process. The result is kept in a variable and the
    // folder set back before the ASSERT, because a failed ASSERT leaves the test at once and later
    // tests would then run in the temporary folder.
    fs::current_path(fs::path(path).parent_path());
    Started started;
    const bool opened = started.session.openDocument("./Konto.ztc");
    fs::current_path(before);
    ASSERT_TRUE(opened);
    EXPECT_EQ(started.session.document().path(), path);

    // Work restored from the recovery file is unsaved whatever it holds, under its document's name.
    Started restored;
    // The first path is the file that is read, the second the document the work belongs to. They
    // differ here, which shows that the session keeps the second and that a later save is not
    // aimed at the recovery file.
    ASSERT_TRUE(restored.session.restoreDesign(path, "/home/anna/Konto.ztc"));
    EXPECT_EQ(restored.session.model().className, "Konto");
    EXPECT_EQ(restored.session.document().path(), "/home/anna/Konto.ztc");
    // An opened document would be unmodified at this point. Restored work is marked although
    // nothing was edited, as its document may not hold it yet.
    EXPECT_TRUE(restored.session.isModified());
    EXPECT_EQ(restored.recorder.told, (Texts{"before Reset", "Reset", "Document"}));
}

// A session that keeps no saved design still names its document, and writes and opens as any.
TEST(SessionDocument, WithoutTheSavedDesignTheDocumentIsStillNamed)
{
    zentaric_test::TempFolder folder;
    Started started(TSavedDesign::NotKept);
    started.session.setClassName("Kunde");
    const std::string path = fileIn(folder, "Kunde.ztc");
    // A path that already ends in ".ztc" comes back unchanged, without a second extension. The
    // ASSERT stops the test here if saving fails, since the second session has to read this file.
    ASSERT_EQ(started.session.saveDocument(path), path);
    EXPECT_EQ(started.session.document().path(), path);

    // A second session reads the file, so the class name can only have come from what was written,
    // not from the state of the first.
    Started other(TSavedDesign::NotKept);
    ASSERT_TRUE(other.session.openDocument(path));
    EXPECT_EQ(other.session.model().className, "Kunde");
    EXPECT_EQ(other.session.document().path(), path);
}
