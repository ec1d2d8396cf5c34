/*
 * Drives a TDesignerSession through its commands and checks that undo and redo restore the design
 * exactly, that the right calls are joined into one step, and that the modified flag follows
 * saving. Most tests start from the Designer fixture, a filled C# design with an empty history. A
 * listener in the fixture counts rows from the change notices alone, so a command, undo or redo
 * that changes a list without the right notice is caught as well. The last test works on
 * TUndoStack directly, with steps that only write to a log.
 */
#include "designer/DesignerSession.h"
#include "designer/UndoStack.h"

#include "model_dump.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using namespace zentaric;

namespace {

namespace fs = std::filesystem;

// Lets the session run without a window: messages are dropped and a question for text is answered
// with nothing.
class SilentFront final : public IDesignerFront {
public:
    void showMessage(const TOutcome&) override {}
    std::optional<std::string> askText(const std::string&, const std::string&, const std::string&) override
    {
        return std::nullopt;
    }
};

// Follows the rows of every list by the notices alone, as an item model does.
class RowCounter final : public IDesignListener {
public:
    // Indexed by the value of TDesignList, so those values have to stay below 6. The counts start
    // at zero, which is right only if the counter subscribes while the lists are still empty.
    std::array<std::size_t, 6> rows{};
    void designChanged(const TDesignChange& change) override
    {
        auto& n = rows[static_cast<std::size_t>(change.list)];
        if (change.kind == TDesignChange::Kind::Inserted)
            n += change.count;
        // The count is unsigned: removing more rows than were announced wraps to a huge number,
        // which expectRowsFollowed then reports. Other kinds of change leave the count as it is.
        if (change.kind == TDesignChange::Kind::Removed)
            n -= change.count;
    }
};

// expectRowsFollowed checks just the lists named here, so a new list needs an entry here and a
// place in RowCounter::rows.
constexpr std::array kLists{TDesignList::Imports, TDesignList::Properties, TDesignList::Methods,
                            TDesignList::Events,  TDesignList::EnumMembers, TDesignList::StructMembers};

// The order of the members matters. The session is built on the front, and the subscription comes
// last, so it is destroyed first, while the counter and the session it ties together still exist.
struct Designer {
    SilentFront front;
    TDesignerSession session{front};
    RowCounter counter;
    TDesignSubscription subscription = session.subscribe(counter);

    // C#, one or two entries in every list, the history empty.
    Designer()
    {
        session.firstShow(std::nullopt);
        session.setClassName("Kunde");
        session.addImport("System");
        session.addImport("System.IO");
        session.addProperty({"Name", "string", "schreiben/lesen"});
        session.addProperty({"Alter", "int", "lesen"});
        session.addMethod({"Speichern", "public", "kein", "", ""});
        session.addEvent({"Geaendert", "public", "object sender"});
        session.addEnumMember({"Rot", "1"});
        session.addEnumMember({"Gruen", "2"});
        session.addStructMember({"public", "int", "X"});
        // Drops the steps made by the filling above. Without it canUndo would stay true after a
        // test has undone its single command.
        session.resetHistory();
    }

    // Compares the counts built from notices with the real list sizes. Contents are not looked at
    // here; the model comparison does that.
    void expectRowsFollowed()
    {
        for (TDesignList list : kLists)
            EXPECT_EQ(counter.rows[static_cast<std::size_t>(list)], session.listSize(list));
    }
};

// One command and the text that undoText must give after it and redoText after its undo.
struct CommandRow {
    const char* step; // the name "Bearbeiten" gives the step
    std::function<void(TDesignerSession&)> command;
};

} // namespace

TEST(UndoHistory, EveryCommandUndoneAndRedoneGivesTheExactDesignBeforeAndAfter)
{
    const std::vector<CommandRow> rows = {
        {"Klassenname ändern", [](TDesignerSession& s) { s.setClassName("Kundin"); }},
        {"Basisklasse ändern", [](TDesignerSession& s) { s.setBaseClass("Person"); }},
        {"ToDo-Kommentare ändern", [](TDesignerSession& s) { s.setTodoComments(true); }},
        {"Enumeration ändern", [](TDesignerSession& s) { s.setEnumCode({"enum A", "{", "}"}); }},
        {"Eigenschaft hinzufügen", [](TDesignerSession& s) { s.addProperty({"Ort", "string", "lesen"}); }},
        {"Eigenschaft hinzufügen", [](TDesignerSession& s) { s.insertEntry(0, TPropertyEntry{"Id", "int", "lesen"}); }},
        {"Import hinzufügen", [](TDesignerSession& s) { s.addImport("System.Linq"); }},
        {"Strukturelement hinzufügen", [](TDesignerSession& s) { s.addStructMember({"public", "int", "Y"}); }},
        {"Eigenschaft löschen", [](TDesignerSession& s) { s.removeEntry(TDesignList::Properties, 0); }},
        {"Import löschen", [](TDesignerSession& s) { s.removeEntry(TDesignList::Imports, 1); }},
        {"Enumerationswert löschen", [](TDesignerSession& s) { s.removeEntry(TDesignList::EnumMembers, 0); }},
        {"Methode ändern",
         [](TDesignerSession& s) { s.replaceEntry(0, TMethodEntry{"Laden", "private", "int", "", ""}); }},
        {"Ereignis ändern", [](TDesignerSession& s) { s.replaceEntry(0, TEventEntry{"Neu", "public", ""}); }},
        {"Eigenschaft verschieben", [](TDesignerSession& s) { s.moveEntry(TDesignList::Properties, 1, 0); }},
        {"Enumerationswert verschieben", [](TDesignerSession& s) { s.moveEntry(TDesignList::EnumMembers, 0, 1); }},
        {"Liste leeren: Eigenschaften", [](TDesignerSession& s) { s.clearList(TDesignList::Properties); }},
        {"Liste leeren: Importe", [](TDesignerSession& s) { s.clearList(TDesignList::Imports); }},
        {"Eigenschaft duplizieren", [](TDesignerSession& s) { s.duplicateEntry(TDesignList::Properties, 0); }},
        {"Strukturelement duplizieren", [](TDesignerSession& s) { s.duplicateEntry(TDesignList::StructMembers, 0); }},
        {"Sprache wählen", [](TDesignerSession& s) { s.selectLanguage(static_cast<int>(TTargetLanguage::VB6)); }},
        {"Sprache wählen", [](TDesignerSession& s) { s.selectLanguage(static_cast<int>(TTargetLanguage::Cpp)); }},
        {"Übernehmen: Enumeration",
         [](TDesignerSession& s) {
             // Three setters between beginStep and endStep have to make one step under the given
             // name; the checks below would find canUndo still true after one undo if they made
             // three.
             s.beginStep("Übernehmen: Enumeration");
             s.setEnumName("Farbe");
             s.setEnumFlags(true);
             s.setEnumCode({"enum Farbe"});
             s.endStep();
         }},
    };
    for (const CommandRow& row : rows) {
        SCOPED_TRACE(row.step);
        // A new fixture for each row, so that the command under test is the only step in the
        // history.
        Designer d;
        // A copy, not a reference: the session goes on changing its model, and the state before
        // the command is needed after the undo.
        const TClassModel before = d.session.model();
        // Kept beside the model because choosing a language can change the offered types and
        // access levels, and undo has to bring those back too.
        const TDesignerChoices choicesBefore = d.session.choices();
        row.command(d.session);
        const TClassModel after = d.session.model();
        // Guards the row itself. A command that changed nothing would make the comparison after
        // undo pass without proving anything.
        ASSERT_FALSE(after == before);
        EXPECT_EQ(d.session.undoText(), row.step);
        EXPECT_TRUE(d.session.isModified());

        d.session.undo();
        EXPECT_SAME_MODEL(d.session.model(), before);
        EXPECT_EQ(d.session.choices().propertyTypes, choicesBefore.propertyTypes);
        EXPECT_EQ(d.session.choices().classAccessLevels, choicesBefore.classAccessLevels);
        // One undo has to empty the history, which shows that the command was recorded as exactly
        // one step.
        EXPECT_FALSE(d.session.canUndo());
        EXPECT_EQ(d.session.redoText(), row.step);
        // Undo and redo must send notices like the commands do, or a view that follows the rows
        // would drift from the model.
        d.expectRowsFollowed();

        d.session.redo();
        EXPECT_SAME_MODEL(d.session.model(), after);
        EXPECT_FALSE(d.session.canRedo());
        d.expectRowsFollowed();
    }
}

TEST(UndoHistory, AStepThatRefusedOrChangedNothingIsNoStep)
{
    Designer d;
    // The fixture already set this name, so nothing changes.
    d.session.setClassName("Kunde");
    d.session.addProperty({"", "int", "lesen"}); // no name: refused
    d.session.moveEntry(TDesignList::Properties, 0, 0);
    // The fixture holds one event, so row 5 does not exist.
    d.session.removeEntry(TDesignList::Events, 5);
    // Removes the one event and is the only real step of this test. The second call finds the list
    // empty and must not record another, so a single undo below empties the history.
    d.session.clearList(TDesignList::Events);
    d.session.clearList(TDesignList::Events);
    EXPECT_EQ(d.session.undoText(), "Liste leeren: Ereignisse");
    d.session.undo();
    EXPECT_FALSE(d.session.canUndo());
}

TEST(UndoHistory, TypingIntoOneFieldIsOneStepUntilTheEditEnds)
{
    Designer d;
    // Three calls on one field in a row count as typing and join into one step, from "" to "Kun".
    for (const char* typed : {"K", "Ku", "Kun"})
        d.session.setBaseClass(typed);
    // Closes that step. The next two calls start a new one, which runs from "Kun" to "Kunde" with
    // "Kunx" joined into it.
    d.session.endTyping();
    d.session.setBaseClass("Kunx");
    d.session.setBaseClass("Kunde");
    d.session.setClassName("A"); // another field: another step
    d.session.setClassName("AB");

    // Three steps are on the stack. The first undo takes the class name from "AB" back to "Kunde",
    // the second the base class from "Kunde" to "Kun", the third from "Kun" to "".
    d.session.undo();
    EXPECT_EQ(d.session.model().className, "Kunde");
    d.session.undo();
    EXPECT_EQ(d.session.model().baseClass, "Kun");
    d.session.undo();
    EXPECT_EQ(d.session.model().baseClass, "");
    EXPECT_FALSE(d.session.canUndo());
    // Two redos bring back both base class steps, "Kun" and then "Kunde"; the class name step is
    // still undone.
    d.session.redo();
    d.session.redo();
    EXPECT_EQ(d.session.model().baseClass, "Kunde");

    // A command between two edits of one field keeps them apart.
    d.session.setBaseClass("X");
    // The import between "X" and "XY" keeps the two from joining, so the undo below takes back
    // "XY" only and stops at "X".
    d.session.addImport("Y");
    d.session.setBaseClass("XY");
    d.session.undo();
    EXPECT_EQ(d.session.model().baseClass, "X");
}

TEST(UndoHistory, TheCleanStateFollowsSavingAndTheNewStartsOfTheHistory)
{
    const fs::path folder = fs::temp_directory_path() / "zentaric-undo-clean";
    // Clears what an aborted run may have left, since the folder name is the same each time.
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string path = (folder / "Kunde.ztc").string();

    SilentFront front;
    TDesignerSession session{front};
    session.firstShow(std::nullopt);
    EXPECT_FALSE(session.canUndo());
    session.setClassName("K");
    EXPECT_TRUE(session.isModified()); // a class never saved shows its changes
    session.undo();
    EXPECT_FALSE(session.isModified());
    session.setClassName("Kunde2");
    // The save marks the current place in the history as clean. The test stops if it fails,
    // because the file is opened again further down.
    ASSERT_TRUE(session.saveDocument(path));
    EXPECT_FALSE(session.isModified());
    session.setClassName("Kunde23"); // typing on after saving is a step of its own
    EXPECT_TRUE(session.isModified());
    session.undo();
    EXPECT_FALSE(session.isModified());
    EXPECT_EQ(session.model().className, "Kunde2");
    // Modified is measured from the saved place in both directions: one step below it counts as
    // changed just as one step above it does, and the redo returns to it.
    session.undo();
    EXPECT_TRUE(session.isModified()); // before the save
    session.redo();
    EXPECT_FALSE(session.isModified());

    // Undone below the save, then another change: the saved state is out of reach.
    session.undo();
    // The new step discards the redo that led back to the saved place, so no undo or redo can
    // reach it any more.
    session.addImport("Z");
    EXPECT_TRUE(session.isModified());

    // Opening a file starts the history anew; neither the import nor the undone name may be left
    // to undo or redo.
    ASSERT_TRUE(session.openDocument(path));
    EXPECT_FALSE(session.canUndo());
    EXPECT_FALSE(session.canRedo());
    // Makes a step first, so that newClass has something to drop.
    session.addImport("Z");
    session.newClass();
    EXPECT_FALSE(session.canUndo());
    fs::remove_all(folder);
}

TEST(UndoHistory, ClearingALargeListIsUndoneWithoutLosingARow)
{
    Designer d;
    // The 5000 rows come on top of the two of the fixture, hence the 5002 below, with "P4999" as
    // the last one.
    for (int i = 0; i < 5000; ++i)
        d.session.addProperty({"P" + std::to_string(i), "int", "lesen"});
    const TClassModel full = d.session.model();
    d.session.clearList(TDesignList::Properties);
    d.session.undo();
    EXPECT_SAME_MODEL(d.session.model(), full);
    d.session.redo();
    EXPECT_EQ(d.session.listSize(TDesignList::Properties), 0u);
    // Undoes the same step a second time: the first undo must not use up the rows that the step
    // keeps.
    d.session.undo();
    ASSERT_EQ(d.session.listSize(TDesignList::Properties), 5002u);
    EXPECT_EQ(d.session.model().properties.back().name, "P4999");
    d.expectRowsFollowed();
}

TEST(UndoHistory, DuplicateNamesPassTheDuplicateCheck)
{
    // Here row is the index at the moment the entry has its turn, after the copies made by the
    // entries before it.
    struct Row {
        TDesignList list;
        std::size_t row;
        const char* expected;
    };
    Designer d;
    d.session.addProperty({"Wert", "int", "lesen"});
    d.session.addEvent({"wert2", "public", ""}); // members share one name space, case aside
    d.session.addProperty({"Nr7", "int", "lesen"});
    // The entries run in order on one designer. Properties start as Name, Alter, Wert, Nr7; two
    // copies of row 0 give Name, Name3, Name2, Alter, Wert, Nr7, so Wert is at 4. Its copy becomes
    // "Wert3" because the event holds "wert2", and it pushes Nr7 to 6. "Nr7" gives "Nr2": the
    // number at the end is dropped and counting begins at 2.
    const std::vector<Row> rows = {
        {TDesignList::Properties, 0, "Name2"},  {TDesignList::Properties, 0, "Name3"},
        {TDesignList::Properties, 4, "Wert3"},  {TDesignList::Properties, 6, "Nr2"},
        {TDesignList::Methods, 0, "Speichern2"}, {TDesignList::EnumMembers, 0, "Rot2"},
        {TDesignList::Imports, 0, "System2"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.expected);
        const std::optional<std::size_t> copy = d.session.duplicateEntry(r.list, r.row);
        // The copy stands directly below its source. The test has to stop here without one, since
        // the checks below index with it.
        ASSERT_EQ(copy, r.row + 1);
        const TClassModel& m = d.session.model();
        switch (r.list) {
        case TDesignList::Properties:
            EXPECT_EQ(m.properties[*copy].name, r.expected);
            EXPECT_EQ(m.properties[*copy].dataType, m.properties[r.row].dataType);
            break;
        case TDesignList::Methods:
            EXPECT_EQ(m.methods[*copy].name, r.expected);
            break;
        case TDesignList::EnumMembers:
            EXPECT_EQ(m.enumModel.members[*copy].name, r.expected);
            EXPECT_EQ(m.enumModel.members[*copy].value, "1");
            break;
        default:
            EXPECT_EQ(m.imports[*copy], r.expected);
        }
    }
    // A row that does not exist gives no index back instead of a copy.
    EXPECT_FALSE(d.session.duplicateEntry(TDesignList::Events, 9));
}

TEST(UndoHistory, MoveKeepsEveryOtherRowInItsOrder)
{
    Designer d;
    d.session.addProperty({"C", "int", "lesen"});
    d.session.addProperty({"D", "int", "lesen"});
    // Reads the session anew at each call and puts a blank after each name, the last one too.
    const auto names = [&d] {
        std::string out;
        for (const auto& p : d.session.model().properties)
            out += p.name + " ";
        return out;
    };
    // The target is the index the row has after the move: Name goes from 0 to 2, and Alter and C
    // each close up by one.
    d.session.moveEntry(TDesignList::Properties, 0, 2);
    EXPECT_EQ(names(), "Alter C Name D ");
    d.session.moveEntry(TDesignList::Properties, 3, 0);
    EXPECT_EQ(names(), "D Alter C Name ");
    d.session.undo();
    d.session.undo();
    EXPECT_EQ(names(), "Name Alter C D ");
}

TEST(UndoStack, GroupsLimitAndTheCleanState)
{
    std::vector<int> log;
    // Each step logs -n when undone and n when redone, so the log shows both direction and order.
    // With the default key of -1 neighbouring steps stay separate.
    const auto step = [&log](int n, int key = -1) {
        return TUndoStep{"s" + std::to_string(n), [&log, n] { log.push_back(-n); }, [&log, n] { log.push_back(n); }, key};
    };
    TUndoStack stack;
    stack.beginGroup("g");
    stack.push(step(1));
    // A group inside a group adds its steps to the outer one, and the text of the outer one is
    // kept.
    stack.beginGroup("inner");
    stack.push(step(2));
    stack.endGroup();
    EXPECT_FALSE(stack.canUndo()); // not while a group is open
    stack.endGroup();
    // A group without steps leaves nothing on the stack, so the count stays 1.
    stack.beginGroup("empty");
    stack.endGroup();
    EXPECT_EQ(stack.count(), 1u);
    EXPECT_EQ(stack.undoText(), "g");
    stack.undo();
    stack.redo();
    // Undo runs a group backwards and redo forwards. The log begins with -2, so push itself runs
    // neither action.
    EXPECT_EQ(log, (std::vector<int>{-2, -1, 1, 2}));

    stack.setLimit(3);
    stack.clear();
    stack.push(step(1));
    stack.push(step(2));
    stack.setClean();
    stack.push(step(3));
    stack.push(step(4));
    // Step 1 was dropped by the limit; 2, 3 and 4 are left. Undoing 4 and 3 arrives at the state
    // after step 2, where setClean was called.
    EXPECT_EQ(stack.count(), 3u);
    stack.undo();
    stack.undo();
    EXPECT_TRUE(stack.isClean());
    for (int n = 5; n <= 8; ++n)
        stack.push(step(n)); // the state after step 2 falls off the bottom
    // The stack now holds 6, 7 and 8, so three undos get no further back than the state after step
    // 5, and the clean state must not be reported there.
    stack.undo();
    stack.undo();
    stack.undo();
    EXPECT_FALSE(stack.canUndo());
    EXPECT_FALSE(stack.isClean());
}
