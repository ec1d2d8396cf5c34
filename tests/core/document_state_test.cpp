// The designer's current document and the list "Zuletzt geöffnet".

#include "designer/DocumentState.h"
#include "designer/RecentDocuments.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace zentaric;

namespace {

// Properties, methods, events and both member lists hold one entry, so the changes in the second
// test can reach for index 0. Two calls with the same name give equal models.
TClassModel design(const std::string& className)
{
    TClassModel m;
    m.language = TTargetLanguage::CSharp;
    m.className = className;
    m.properties = {{"Name", "String", kAccessReadWrite}};
    m.methods = {{"Speichern", "Public", kNoReturn, "", ""}};
    m.events = {{"Geaendert", "Public", ""}};
    m.enumModel = {"Farbe", false, "Public", {{"Rot", "1"}}};
    m.structModel = {"Punkt", "Public", {{"Public", "Integer", "X"}}};
    return m;
}

} // namespace

TEST(DocumentState, ModifiedMeansDifferentFromWhatWasLastOpenedOrSaved)
{
    TDocumentState state;
    // Even without a document there is a design to compare with: A, passed here, is unmodified, B
    // is not.
    state.startWithoutDocument(design("A"));
    EXPECT_FALSE(state.hasDocument());
    EXPECT_EQ(state.documentName(), "");
    EXPECT_FALSE(state.isModified(design("A")));
    EXPECT_TRUE(state.isModified(design("B")));

    state.setDocument("/home/anna/Klassen/Kunde.ztc", design("B"));
    EXPECT_EQ(state.path(), "/home/anna/Klassen/Kunde.ztc");
    EXPECT_EQ(state.documentName(), "Kunde.ztc");
    EXPECT_FALSE(state.isModified(design("B")));
    EXPECT_TRUE(state.isModified(design("A"))); // changed back to an older design is still a change

    // Restored work is unsaved even where it equals what the document holds.
    state.setDocument("/home/anna/Klassen/Kunde.ztc");
    // The call without a design leaves nothing to match: B, unmodified a moment ago, now counts as
    // modified although the path is the same. Passing a design again, as below, ends that.
    EXPECT_TRUE(state.isModified(design("B")));
    state.setDocument("/home/anna/Klassen/Kunde.ztc", design("C"));
    EXPECT_FALSE(state.isModified(design("C")));

    // An empty path means no document. The design C from the call before is dropped too, so C
    // itself counts as modified.
    state.setDocument("");
    EXPECT_FALSE(state.hasDocument());
    EXPECT_TRUE(state.isModified(design("C")));
}

TEST(DocumentState, EveryFieldADocumentStoresCountsAndNoOther)
{
    struct Change {
        const char* field;
        void (*apply)(TClassModel&);
        bool stored;
    };
    // A change must give a value that design() does not already hold, or a stored field would seem
    // unnoticed: the enumeration value goes from 1 to 2, the structure's data type from Integer to
    // Long. A field newly stored in documents needs a row here.
    const Change changes[] = {
        {"Sprache", [](TClassModel& m) { m.language = TTargetLanguage::Java; }, true},
        {"Klassenname", [](TClassModel& m) { m.className += "x"; }, true},
        {"From", [](TClassModel& m) { m.baseClass = "Basis"; }, true},
        {"Modifier", [](TClassModel& m) { m.classModifier = "sealed"; }, true},
        {"AccessLevel", [](TClassModel& m) { m.classAccessLevel = "internal"; }, true},
        {"Namespace", [](TClassModel& m) { m.namespaceName = "Firma"; }, true},
        {"ToDo", [](TClassModel& m) { m.todoComments = true; }, true},
        {"using", [](TClassModel& m) { m.imports.push_back("System"); }, true},
        {"Eigenschaft Datentyp", [](TClassModel& m) { m.properties[0].dataType = "Integer"; }, true},
        {"Eigenschaft Zugriff", [](TClassModel& m) { m.properties[0].access = kAccessRead; }, true},
        {"Methode Modifiers", [](TClassModel& m) { m.methods[0].modifier = "static"; }, true},
        {"Methode Parameters", [](TClassModel& m) { m.methods[0].parameters = "int a"; }, true},
        {"Event Parameter", [](TClassModel& m) { m.events[0].parameters = "int a"; }, true},
        {"Enum Flags", [](TClassModel& m) { m.enumModel.flags = true; }, true},
        {"Enum Wert", [](TClassModel& m) { m.enumModel.members[0].value = "2"; }, true},
        {"Struct Datentyp", [](TClassModel& m) { m.structModel.members[0].dataType = "Long"; }, true},
        {"Struct Name", [](TClassModel& m) { m.structModel.name = "Ort"; }, true},
        // What the designer shows but a document does not keep.
        {"Kommentarform", [](TClassModel& m) { m.commentStyle = TCommentStyle::NormalForm; }, false},
        {"Enumerationscode", [](TClassModel& m) { m.enumCode = {"enum Farbe { Rot }"}; }, false},
        {"Strukturcode", [](TClassModel& m) { m.structCode = {"struct Punkt {}"}; }, false},
    };
    for (const Change& change : changes) {
        TDocumentState state;
        state.setDocument("/k/Kunde.ztc", design("Kunde"));
        TClassModel changed = design("Kunde");
        change.apply(changed);
        EXPECT_EQ(state.isModified(changed), change.stored) << change.field;
    }
}

TEST(RecentDocuments, MostRecentFirstEachOnceAtMostTen)
{
    TRecentDocuments recent;
    // One more than the list holds: the eleventh entry pushes out the first, /k/1.ztc.
    for (int i = 1; i <= 11; ++i)
        recent.add("/k/" + std::to_string(i) + ".ztc");
    const std::vector<std::string> expected{"/k/11.ztc", "/k/10.ztc", "/k/9.ztc", "/k/8.ztc", "/k/7.ztc",
                                            "/k/6.ztc",  "/k/5.ztc",  "/k/4.ztc", "/k/3.ztc", "/k/2.ztc"};
    EXPECT_EQ(recent.paths(), expected);

    recent.add("/k/5.ztc"); // opened again: to the top, not twice
    EXPECT_EQ(recent.paths().front(), "/k/5.ztc");
    EXPECT_EQ(recent.paths().size(), 10u);
    // begin and end come from separate calls, which works only because paths() gives access to the
    // same list each time; a copy per call would make the pair invalid.
    EXPECT_EQ(std::count(recent.paths().begin(), recent.paths().end(), "/k/5.ztc"), 1);

    recent.remove("/k/10.ztc");
    // Removing a path that is not in the list changes nothing, so ten entries less one leave nine.
    recent.remove("/k/nie.ztc");
    EXPECT_EQ(recent.paths().size(), 9u);
    EXPECT_EQ(std::find(recent.paths().begin(), recent.paths().end(), "/k/10.ztc"), recent.paths().end());
}

TEST(RecentDocuments, AStoredListIsTakenWithoutBlanksRepeatsOrExcess)
{
    std::vector<std::string> stored{"/a.ztc", "", "/b.ztc", "/a.ztc"};
    // After the blank and the second /a.ztc go, /a, /b and /x0 to /x11 remain, fourteen paths. The
    // first ten stay in their order, so index 9 is /x7.ztc.
    for (int i = 0; i < 12; ++i)
        stored.push_back("/x" + std::to_string(i) + ".ztc");
    const TRecentDocuments recent(stored);
    ASSERT_EQ(recent.paths().size(), 10u);
    EXPECT_EQ(recent.paths()[0], "/a.ztc");
    EXPECT_EQ(recent.paths()[1], "/b.ztc");
    EXPECT_EQ(recent.paths()[9], "/x7.ztc");
}

TEST(RecentDocuments, TheStoredFormKeepsEveryNameWholeAndDropsRelativeEntries)
{
    // Written and read back: a line break, a "%", umlauts, bytes that are not UTF-8.
    const std::vector<std::string> paths{"/k/zwei\nZeilen.ztc", "/k/100%.ztc", "/k/Übersicht.ztc", "/k/\xFF\xFE.ztc",
                                         "/k/\xE2\x80\xAEgnp.ztc"};
    const std::string stored = storedRecentDocuments(paths);
    // The first line, a lone %, marks the encoded form. Line feeds separate the paths, so one
    // inside a name has to become %0A, and % itself becomes %25 to keep decoding unambiguous.
    // Bytes outside ASCII are written one by one: Ü as %C3%9C, FF FE as %FF%FE.
    EXPECT_EQ(stored, "%\n/k/zwei%0AZeilen.ztc\n/k/100%25.ztc\n/k/%C3%9Cbersicht.ztc\n/k/%FF%FE.ztc\n"
                      "/k/%E2%80%AEgnp.ztc");
    EXPECT_EQ(readStoredRecentDocuments(stored), paths);

    struct Case {
        const char* what;
        std::string stored;
        std::vector<std::string> paths;
    };
    // Without the % line the text is read as plain paths. There a name cut by its line break
    // leaves the tail Zeilen.ztc, which is dropped as relative. A % not followed by two
    // hexadecimal digits, as in 50%.ztc, stays as it is. Empty text gives no entry rather than one
    // empty entry.
    const Case cases[] = {
        {"earlier plain form", "/a.ztc\n/b.ztc", {"/a.ztc", "/b.ztc"}},
        {"earlier form, a name cut by its line break", "/k/zwei\nZeilen.ztc\n/b.ztc", {"/k/zwei", "/b.ztc"}},
        {"relative entry in the encoded form", "%\nKunde.ztc\n/b.ztc", {"/b.ztc"}},
        {"a stray % stays", "%\n/k/50%.ztc\n/k/%zz", {"/k/50%.ztc", "/k/%zz"}},
        {"nothing stored", "", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readStoredRecentDocuments(c.stored), c.paths) << c.what;
}
