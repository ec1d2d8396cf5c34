// What the structure and enumeration dialogs share: their controls as the person meets them; the
// lists every show refills for the designer's language, keeping a level only while the list holds
// it; their fields and member list, which edit the session's design; the block they generate in
// the designer's language and comment form; their code pane, handed to the designer by
// "Übernehmen" and folded into the class; its styler and the way Tab runs through them. One row
// per dialog.

#include "DesignerFixture.h"

#include "ui/CodeBlockDialog.h"
#include "ui/StructureDialog.h"
#include "ui/EnumerationDialog.h"
#include "ui/Widgets.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>
#include <optional>
#include <utility>

using namespace zentaric;
using namespace zentaric::ui;
using namespace Qt::StringLiterals;

namespace {

// One row describes one dialog by object names and small functions, so that each test body can run
// for both. The lambdas in the table capture nothing, which lets them convert to these plain
// function pointers. A test reads the row through row_ after start().
struct DialogCase {
    TCodeBlockDialog* (*dialog)(const TDesignerDialogs&);
    // Names the pane in the designer that receives the block, not the dialog's own code pane.
    const char* designerPane;
    const char* clear;
    const char* takeOver;
    // Holds the opening line without its indent; the test that reads it puts four spaces in front.
    // That test picks no language, so it relies on a new designer generating C#.
    std::string region; // the region the class generator folds the block into (C#)
    // Must add exactly one member, because a test counts one row after the call, and must leave
    // more than one line of code in the pane.
    void (*fillAndGenerate)(QWidget* dialog);
    // Lists the whole Tab cycle once, starting at the first control; the test itself adds the
    // return to the start.
    QStringList tabOrder; // object names, the dialog's code pane as "txtCode"
    const char* nameField;
    const char* levelBox;
    const char* memberList;
    std::string (*nameOf)(const TClassModel&);
    std::string (*levelOf)(const TClassModel&);
    void (*setName)(TDesignerSession&, const std::string&);
    TDesignList members;
    // Works on the selected row, so a test selects one first. The structure dialog has a button
    // for it, the enumeration dialog is driven through its menu action.
    void (*removeSelected)(QWidget* dialog);
    const char* showButton; // the designer's button that shows the dialog
    const char* generate;   // the generate button, run after "clear"
    // The order counts: shownLevels() reports the boxes in this order, and the expected lists in
    // the level test follow it.
    QStringList levelBoxes;  // refilled at every show for the designer's language
    QStringList choices;     // the boxes and ticks a show refills or enables, described by `describe`
    // For the structure this is a data type that no language list offers, for the enumeration the
    // flags tick, which Java disables.
    void (*enterBeforeShow)(QWidget* dialog); // input a show must keep
    // Replaces the whole block in the model, name and single member included, so the generated
    // code is known in full.
    void (*setLevel)(TClassModel&, const std::string&); // a block with that level in a class document
};

// click() does nothing on a disabled button, so a command that is wrongly disabled shows up in the
// checks that follow.
void press(QWidget* dialog, const char* name) { control<QPushButton>(dialog, QString::fromLatin1(name))->click(); }

// Enters Punkt with the single member public Int32 X. The member's fields are filled before btnAdd
// is pressed and the code is generated last, so the block includes the member.
void punkt(QWidget* d)
{
    control<QLineEdit>(d, u"txtName"_s)->setText(u"Punkt"_s);
    // setEditText writes into the line edit instead of choosing an item, so the text need not be
    // in the box's list.
    control<QComboBox>(d, u"cboAccessLevel"_s)->setEditText(u"public"_s);
    control<QComboBox>(d, u"cboDTZugriff"_s)->setEditText(u"public"_s);
    control<QComboBox>(d, u"cboDataTyp"_s)->setEditText(u"Int32"_s);
    control<QLineEdit>(d, u"txtdtName"_s)->setText(u"X"_s);
    press(d, "btnAdd");
    press(d, "btnGen");
}

void farbe(QWidget* d)
{
    control<QLineEdit>(d, u"txtEnumName"_s)->setText(u"Farbe"_s);
    control<QCheckBox>(d, u"chkFlags"_s)->setChecked(true);
    control<QLineEdit>(d, u"txtMemName"_s)->setText(u"Rot"_s);
    control<QLineEdit>(d, u"txtMemWert"_s)->setText(u"1"_s);
    press(d, "btnAdd");
    // btnGen2 replaces the code in the pane, whereas btnGenerate would add to what is already
    // there.
    press(d, "btnGen2");
}

// Punkt in the level given, with the members public Int32 X and private Int32 Y; generated anew.
void punktWithTwoMembers(QWidget* d, const QString& level)
{
    control<QLineEdit>(d, u"txtName"_s)->setText(u"Punkt"_s);
    control<QComboBox>(d, u"cboAccessLevel"_s)->setEditText(level);
    // Each round fills all three member fields again, so the result does not depend on what btnAdd
    // leaves in them.
    for (const auto& [access, name] : {std::pair{u"public"_s, u"X"_s}, std::pair{u"private"_s, u"Y"_s}}) {
        control<QComboBox>(d, u"cboDTZugriff"_s)->setEditText(access);
        control<QComboBox>(d, u"cboDataTyp"_s)->setEditText(u"Int32"_s);
        control<QLineEdit>(d, u"txtdtName"_s)->setText(name);
        press(d, "btnAdd");
    }
    // Emptying the pane first keeps earlier code out of the block, which the test compares line by
    // line.
    press(d, "btnClear");
    press(d, "btnGen");
}

// Farbe with flags, in the level shown, with the members Rot = 1 and Gruen; replacing the code.
void farbeWithTwoMembers(QWidget* d, const QString&)
{
    control<QLineEdit>(d, u"txtEnumName"_s)->setText(u"Farbe"_s);
    control<QCheckBox>(d, u"chkFlags"_s)->setChecked(true);
    // Gruen has no value on purpose: it must come out as a bare name, while Rot carries "= 1". The
    // value field is set for it too, so that the "1" of the first round cannot stay behind.
    for (const auto& [name, value] : {std::pair{u"Rot"_s, u"1"_s}, std::pair{u"Gruen"_s, QString()}}) {
        control<QLineEdit>(d, u"txtMemName"_s)->setText(name);
        control<QLineEdit>(d, u"txtMemWert"_s)->setText(value);
        press(d, "btnAdd");
    }
    press(d, "btnGen2");
}

// By row of kDialogs.
void (*const kTwoMembers[])(QWidget*, const QString&) = {&punktWithTwoMembers, &farbeWithTwoMembers};

// The position in this table is the "row" number in the test data: 0 is the structure, 1 the
// enumeration. kTwoMembers is indexed the same way, so a row moved or inserted here must be moved
// there and in the data functions as well.
const DialogCase kDialogs[] = {
    {.dialog = [](const TDesignerDialogs& d) -> TCodeBlockDialog* { return d.structure; },
     .designerPane = "memStruct",
     .clear = "btnClear",
     .takeOver = "btnAbbrechen",
     .region = "#region Structs",
     .fillAndGenerate = &punkt,
     .tabOrder = {u"txtName"_s, u"cboAccessLevel"_s, u"cboDataTyp"_s, u"cboDTZugriff"_s, u"txtdtName"_s, u"btnAdd"_s,
                  u"btnRemove"_s, u"lvContent"_s, u"btnGen"_s, u"txtCode"_s, u"btnClear"_s, u"btnAbbrechen"_s},
     .nameField = "txtName",
     .levelBox = "cboAccessLevel",
     .memberList = "lvContent",
     .nameOf = [](const TClassModel& m) { return m.structModel.name; },
     .levelOf = [](const TClassModel& m) { return m.structModel.accessLevel; },
     .setName = [](TDesignerSession& s, const std::string& name) { s.setStructName(name); },
     .members = TDesignList::StructMembers,
     .removeSelected = [](QWidget* d) { press(d, "btnRemove"); },
     .showButton = "ToolButton11",
     .generate = "btnGen",
     .levelBoxes = {u"cboAccessLevel"_s, u"cboDTZugriff"_s},
     .choices = {u"cboAccessLevel"_s, u"cboDTZugriff"_s, u"cboDataTyp"_s},
     .enterBeforeShow = [](QWidget* d) { control<QComboBox>(d, u"cboDataTyp"_s)->setEditText(u"Punkt3D"_s); },
     .setLevel = [](TClassModel& m, const std::string& level) { m.structModel = {"Punkt", level, {{"public", "Int32", "X"}}}; }},
    {.dialog = [](const TDesignerDialogs& d) -> TCodeBlockDialog* { return d.enumeration; },
     .designerPane = "memEnum",
     .clear = "Button3",
     .takeOver = "Button1",
     .region = "#region Enums",
     .fillAndGenerate = &farbe,
     .tabOrder = {u"txtEnumName"_s, u"cboAccessLV"_s, u"chkFlags"_s, u"txtMemName"_s, u"txtMemWert"_s, u"btnAdd"_s,
                  u"lvEnums"_s, u"btnGenerate"_s, u"btnGen2"_s, u"txtCode"_s, u"Button3"_s, u"Button1"_s},
     .nameField = "txtEnumName",
     .levelBox = "cboAccessLV",
     .memberList = "lvEnums",
     .nameOf = [](const TClassModel& m) { return m.enumModel.name; },
     .levelOf = [](const TClassModel& m) { return m.enumModel.accessLevel; },
     .setName = [](TDesignerSession& s, const std::string& name) { s.setEnumName(name); },
     .members = TDesignList::EnumMembers,
     .removeSelected = [](QWidget* d) { action(d, u"Eintraglschen1"_s)->trigger(); },
     .showButton = "ToolButton7",
     .generate = "btnGen2",
     .levelBoxes = {u"cboAccessLV"_s},
     .choices = {u"cboAccessLV"_s, u"chkFlags"_s},
     .enterBeforeShow = [](QWidget* d) { control<QCheckBox>(d, u"chkFlags"_s)->setChecked(true); },
     .setLevel = [](TClassModel& m, const std::string& level) { m.enumModel = {"Farbe", false, level, {{"Rot", "1"}}}; }},
};

// One step of a level test: the language picked, a level box set, the dialog shown anew.
struct LevelStep {
    // Without a value the language of the step before stays picked.
    std::optional<TTargetLanguage> language{}; // picked first, if any
    // When empty, the step leaves the boxes alone and only hides and shows the dialog.
    QString box{};                             // the level box then set, if any: either
    QString typed{};                           // typed into it, or
    // Any value from 0 up wins over the typed text; -1 means that the text is used.
    int chosen = -1;                           // the item chosen from its list
    // Follows the order of DialogCase::levelBoxes, for example "internal (1)" and then "public
    // (0)" for the structure.
    QStringList shown{};                       // every level box after the show: "text (index)"
};

// A box as "name: item|item = shown text", a tick as "name: ticked, enabled".
QString describe(QWidget* dialog, const QString& name)
{
    // The text after "=" is what the box shows, which in an editable box need not be one of the
    // items before it: the data type box lists its types and still ends in "= Punkt3D".
    if (auto* box = qobject_cast<QComboBox*>(control<QWidget>(dialog, name)))
        return name + u": "_s + items(box).join(u'|') + u" = "_s + box->currentText();
    // Ticked and enabled are reported apart because they are independent: under Java the flags box
    // is expected as "ticked, disabled".
    const auto* tick = control<QCheckBox>(dialog, name);
    return name + (tick->isChecked() ? u": ticked"_s : u": not ticked"_s) +
           (tick->isEnabled() ? u", enabled"_s : u", disabled"_s);
}

} // namespace

// Runs its tests once per data row, most rows standing for one dialog. A test first calls start(),
// which turns the row number into row_ and dialog_, and then drives the dialog through the names
// and functions of that row. Designer, session and dialog are new for each row, so no row sees
// what another has entered.
class CodeBlockDialogTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TDesignerFixture> designer_;
    // Set by start() together with dialog_. init() builds a new fixture before each row, so
    // neither pointer may be used in a test before start() has run.
    const DialogCase* row_ = nullptr;
    TCodeBlockDialog* dialog_ = nullptr;

    // Serves as the data function of tests that need nothing but the dialog. Tests with further
    // columns declare "row" themselves, under the same name and type, since start() fetches it.
    void rows()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("structure") << 0;
        QTest::newRow("enumeration") << 1;
    }

    // QFETCH reads from the data row now running, so it works in this helper as it would in the
    // test function itself.
    void start()
    {
        QFETCH(int, row);
        row_ = &kDialogs[row];
        dialog_ = row_->dialog(designer_->dialogs());
    }

    // The designer's copy of the block; the dialog's own pane is dialog_->txtCode(). The two are
    // expected to differ until the block is taken over.
    CodePane* designerPane() { return designer_->designer<CodePane>(row_->designerPane); }
    QComboBox* box(const QString& name) { return control<QComboBox>(dialog_, name); }
    // The index stands beside the text because the two can disagree in an editable box: a typed
    // level may be shown while another item, or none, is the current one.
    QStringList shownLevels()
    {
        QStringList shown;
        for (const QString& name : row_->levelBoxes)
            shown << box(name)->currentText() + u" ("_s + QString::number(box(name)->currentIndex()) + u')';
        return shown;
    }
    // Presses the designer's generate button at each call, so the lines reflect the panes as they
    // are at that moment. A caller that needs the same text twice keeps the result.
    Lines generatedSource()
    {
        designer_->designer<QPushButton>("Button2")->click();
        return designer_->designer<CodePane>("quellcode")->lines();
    }

private slots:
    void init() { designer_ = std::make_unique<TDesignerFixture>(); }
    void cleanup() { designer_.reset(); }

    void controlsAsTheUserMeetsThem_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("buttons"); // object name and caption
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<QList<int>>("widths"); // none: the list widens them to their contents
        QTest::addColumn<QStringList>("menu");  // the member list's entries: object name and text
        QTest::addColumn<QStringList>("editableBoxes");
        // Both member lists end their menu with these three commands. An entry is the object name,
        // a space and the text; the "&" stays in, since menu texts are compared raw, while button
        // captions pass through plainCaption first.
        const QStringList rowCommands{u"Duplizieren &Duplizieren"_s, u"NachOben Nach &oben"_s,
                                      u"NachUnten Nach &unten"_s};
        // The empty width list switches the width check off for this dialog.
        QTest::newRow("structure")
            << 0 << u".Net Struct(ure)"_s
            << QStringList{u"btnAdd Hinzufügen"_s, u"btnRemove Entfernen"_s, u"btnGen Generieren"_s,
                           u"btnAbbrechen Übernehmen"_s, u"btnClear Löschen"_s}
            << QStringList{u"Zugriffsebene"_s, u"Datentyp"_s, u"Name"_s} << QList<int>{}
            << QStringList{u"Eintraglschen1 Eintrag löschen"_s} + rowCommands
            << QStringList{u"cboAccessLevel"_s, u"cboDTZugriff"_s, u"cboDataTyp"_s};
        QTest::newRow("enumeration")
            << 1 << u"Enumeration"_s
            << QStringList{u"chkFlags Flags"_s, u"btnAdd Hinzufügen"_s,
                           u"btnGenerate Generieren und zu vorhandenen Code hinzufügen"_s,
                           u"btnGen2 Generieren und vorhandenen Code ersetzen"_s, u"Button1 Übernehmen"_s,
                           u"Button3 Code löschen"_s}
            << QStringList{u"Name"_s, u"Wert"_s} << QList<int>{150, 150}
            << QStringList{u"Eintraglschen1 Eintrag löschen"_s, u"KompletteListelschen1 Komplette Liste löschen"_s} +
                   rowCommands
            << QStringList{u"cboAccessLV"_s};
    }
    void controlsAsTheUserMeetsThem()
    {
        start();
        QFETCH(QString, title);
        QFETCH(QStringList, buttons);
        QFETCH(QStringList, columns);
        QFETCH(QList<int>, widths);
        QFETCH(QStringList, menu);
        QFETCH(QStringList, editableBoxes);
        QCOMPARE(dialog_->windowTitle(), title);
        QStringList captions;
        for (const QString& entry : buttons) {
            // Everything before the first space is the object name, so "btnAdd Hinzufügen" looks
            // up btnAdd. The entry is then built again from the real caption, and one comparison
            // covers all buttons.
            const QString name = entry.section(u' ', 0, 0);
            captions << name + u' ' + plainCaption(control<QAbstractButton>(dialog_, name)->text());
        }
        QCOMPARE(captions, buttons);
        auto* list = control<TReportList>(dialog_, QString::fromLatin1(row_->memberList));
        QStringList shownColumns;
        QList<int> shownWidths;
        for (int i = 0; i < list->columnCount(); ++i) {
            shownColumns << list->columnCaption(i);
            shownWidths << list->columnWidth(i);
        }
        QCOMPARE(shownColumns, columns);
        if (!widths.isEmpty())
            QCOMPARE(shownWidths, widths);
        QStringList entries;
        // The order of the entries is checked too, as actions() returns them in the order of the
        // list widget.
        for (const QAction* a : list->actions())
            entries << a->objectName() + u' ' + a->text();
        QCOMPARE(entries, menu);
        QCOMPARE(list->selectionBehavior(), QAbstractItemView::SelectRows);
        for (const QString& box : editableBoxes)
            QVERIFY2(control<QComboBox>(dialog_, box)->isEditable(), qPrintable(box));
        // A dialog that was never used holds one empty line, not zero lines; the take-over test
        // depends on the difference.
        QCOMPARE(dialog_->txtCode()->lines(), Lines{""});
    }

    // Typed into the dialog, the design is the session's at once; changed in the session, it shows.
    void fieldsAndMembersEditTheSessionsDesign_data() { rows(); }
    // Goes both ways for the name: typed keys must reach the session's model, and a name set in
    // the session must appear in the field.
    void fieldsAndMembersEditTheSessionsDesign()
    {
        start();
        TDesignerSession& session = designer_->form->session();
        dialog_->show();
        auto* name = control<QLineEdit>(dialog_, QString::fromLatin1(row_->nameField));
        auto* level = control<QComboBox>(dialog_, QString::fromLatin1(row_->levelBox));
        // Sends single key events, as a person would, instead of setting the text at once.
        QTest::keyClicks(name, u"Punkt"_s);
        QCOMPARE(row_->nameOf(session.model()), "Punkt");
        level->setEditText(u"internal"_s);
        QCOMPARE(row_->levelOf(session.model()), "internal");
        row_->setName(session, "Ort");
        QCOMPARE(name->text(), u"Ort"_s);

        row_->fillAndGenerate(dialog_); // adds one member
        auto* members = control<TReportList>(dialog_, QString::fromLatin1(row_->memberList));
        QCOMPARE(session.listSize(row_->members), std::size_t{1});
        QCOMPARE(members->rowCount(), 1);
        // Removing acts on the selection, so without this line there would be nothing to remove.
        members->selectRow(0);
        row_->removeSelected(dialog_);
        // Session and list are both checked, before and after, because the list on screen could
        // otherwise drift from the design it shows.
        QCOMPARE(session.listSize(row_->members), std::size_t{0});
        QCOMPARE(members->rowCount(), 0);
        QCOMPARE(designer_->interaction.messages, QList<TShownMessage>{});
    }

    // Every show refills the lists for the designer's language, each level box at its first item;
    // what the person entered stays, also where the language does not use it.
    void everyShowFillsTheListsForTheLanguage_data()
    {
        QTest::addColumn<int>("row");
        // Holds the number of a TTargetLanguage, cast back in the test: 1 for VBNet, 2 for CSharp
        // and 6 for Java in these rows.
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("choices"); // as `describe` puts them
        QTest::newRow("structure, VBNet")
            << 0 << 1
            << QStringList{u"cboAccessLevel: Public|Friend|Private = Public"_s,
                           u"cboDTZugriff: Public|Friend|Private = Public"_s,
                           u"cboDataTyp: Boolean|Byte|SByte|Short|UInt16|Integer|UInt32|Long|UInt64|Single|Double|"
                           u"Decimal|Currency|DateTime|Char|String|Variant|Object = Punkt3D"_s};
        // The two level lists run in opposite order under C#, so their first items differ: private
        // for the structure, public for its members.
        QTest::newRow("structure, CSharp")
            << 0 << 2
            << QStringList{u"cboAccessLevel: private|internal|public = private"_s,
                           u"cboDTZugriff: public|internal|private = public"_s,
                           u"cboDataTyp: bool|byte|sByte|short|UInt16|Int32|UInt32|long|UInt64|Single|double|decimal|"
                           u"DateTime|char|String = Punkt3D"_s};
        QTest::newRow("enumeration, VBNet")
            << 1 << 1
            << QStringList{u"cboAccessLV: Public|Private|Friend|Protected|Protected Friend = Public"_s,
                           u"chkFlags: ticked, enabled"_s};
        QTest::newRow("enumeration, CSharp")
            << 1 << 2 << QStringList{u"cboAccessLV: public|internal = public"_s, u"chkFlags: ticked, enabled"_s};
        // Java disables the flags tick but must not clear it, so the person's choice is still
        // there when the language changes back.
        QTest::newRow("enumeration, Java")
            << 1 << 6 << QStringList{u"cboAccessLV: public|protected|private = public"_s, u"chkFlags: ticked, disabled"_s};
    }
    void everyShowFillsTheListsForTheLanguage()
    {
        start();
        QFETCH(int, language);
        QFETCH(QStringList, choices);
        // Entered before the language is picked and the dialog shown, so that the refill has
        // something it could lose.
        row_->enterBeforeShow(dialog_);
        designer_->pick(static_cast<TTargetLanguage>(language));
        QWidget* shown = whileModal(
            this, [&] { designer_->designer<QToolButton>(row_->showButton)->click(); },
            [&](QWidget*) {
                // Runs while the dialog is open, because the lists are filled by the show that the
                // button click causes.
                QStringList described;
                for (const QString& name : row_->choices)
                    described << describe(dialog_, name);
                QCOMPARE(described, choices);
                for (const QString& name : row_->levelBoxes)
                    QCOMPARE(box(name)->currentIndex(), 0);
            });
        // Shows that the designer's button opened this dialog and not the other one.
        QCOMPARE(shown, static_cast<QWidget*>(dialog_));
    }

    // A level read from a class document, or chosen, survives the refill of every show while the
    // language offers it; a language whose list lacks it shows the first item. Compared exactly:
    // a level that differs in case is not an item.
    void shownLevelsAreKeptOnlyWhileTheListsHoldThem_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("opened"); // the level boxes at the first show
        QTest::addColumn<Lines>("generated");    // the block of the opened document
        QTest::addColumn<QList<LevelStep>>("steps");
        // The steps build on each other. The document's "internal" is item 1 of the C# list, and
        // item 2 is then chosen for the member level. VBNet offers neither "internal" nor
        // "private", so both boxes fall back to Public. The typed "Friend" is item 1 there and
        // stays, until C# sends both boxes to their first items again.
        QTest::newRow("structure")
            << 0 << QStringList{u"internal (1)"_s, u"public (0)"_s}
            << Lines{"    /// <summary>", "    /// Punkt", "    /// </summary>", "        internal struct Punkt", "        {",
                     "            public Int32 X;", "        }"}
            << QList<LevelStep>{
                   {.box = u"cboDTZugriff"_s, .chosen = 2, .shown = {u"internal (1)"_s, u"private (2)"_s}},
                   {.language = TTargetLanguage::VBNet, .shown = {u"Public (0)"_s, u"Public (0)"_s}},
                   {.box = u"cboAccessLevel"_s, .typed = u"Friend"_s, .shown = {u"Friend (1)"_s, u"Public (0)"_s}},
                   // Neither "Friend" nor "Public" is a C# item.
                   {.language = TTargetLanguage::CSharp, .shown = {u"private (0)"_s, u"public (0)"_s}}};
        // The first step changes nothing and proves that a plain second show keeps the level.
        // Under VBNet the typed "friend" differs from the item "Friend" in case and gives way to
        // Public, while "Protected Friend" matches item 4 and stays.
        QTest::newRow("enumeration")
            << 1 << QStringList{u"internal (1)"_s}
            << Lines{"    /// <summary>", "    /// Farbe", "    /// </summary>", "    internal enum Farbe", "    {",
                     "        Rot = 1,", "    }"}
            << QList<LevelStep>{{.shown = {u"internal (1)"_s}},
                                {.language = TTargetLanguage::Java, .shown = {u"public (0)"_s}},
                                {.language = TTargetLanguage::VBNet,
                                 .box = u"cboAccessLV"_s,
                                 .typed = u"friend"_s,
                                 .shown = {u"Public (0)"_s}},
                                {.box = u"cboAccessLV"_s, .typed = u"Protected Friend"_s, .shown = {u"Protected Friend (4)"_s}}};
    }
    void shownLevelsAreKeptOnlyWhileTheListsHoldThem()
    {
        start();
        QFETCH(QStringList, opened);
        QFETCH(Lines, generated);
        QFETCH(QList<LevelStep>, steps);
        TClassModel m;
        // The language must be C#, since "internal" is then in the list and survives the first
        // show.
        m.language = TTargetLanguage::CSharp;
        m.className = "Kunde";
        row_->setLevel(m, "internal");
        designer_->openDocument(m);
        dialog_->show();
        QCOMPARE(shownLevels(), opened);
        // The pane is emptied before generating, so the comparison sees only the block made from
        // the opened document and the level it shows.
        press(dialog_, row_->clear);
        press(dialog_, row_->generate);
        QCOMPARE(toQ(dialog_->txtCode()->lines()), toQ(generated));

        for (const LevelStep& step : steps) {
            // The language comes before the level, so that the new level is judged by the list of
            // the new language at the show below.
            if (step.language)
                designer_->pick(*step.language);
            if (!step.box.isEmpty()) {
                // The two ways a person can set a level: choosing an item changes the index,
                // typing only the text. The show must treat both alike.
                if (step.chosen >= 0)
                    box(step.box)->setCurrentIndex(step.chosen);
                else
                    box(step.box)->setEditText(step.typed);
            }
            // Qt does nothing when a visible widget is shown again, so the dialog is hidden first
            // to make the next show a real one.
            dialog_->hide();
            dialog_->show();
            QCOMPARE(shownLevels(), step.shown);
        }
        QCOMPARE(designer_->interaction.messages, QList<TShownMessage>{});
    }

    void uebernehmenCopiesThePaneAsItIs_data() { rows(); }
    void uebernehmenCopiesThePaneAsItIs()
    {
        start();
        // A marker that must be gone after the take-over, which proves that the pane is replaced
        // and not added to.
        designerPane()->setLines({"alt"});
        dialog_->show();
        press(dialog_, row_->takeOver); // a fresh pane holds one empty line: a present block
        QCOMPARE(designerPane()->lines(), Lines{""});
        QVERIFY(!dialog_->isVisible());
        // The empty line counts as a block, so the region is written with that one line between
        // its opening and its end.
        QVERIFY(containsBlock(generatedSource(), {"    " + row_->region, "", "    #endregion"}));

        dialog_->show();
        press(dialog_, row_->clear);
        press(dialog_, row_->takeOver); // without lines the block is absent
        // Lines{} has no line at all, unlike Lines{""} above. This is what makes the generator
        // leave out the region.
        QCOMPARE(designerPane()->lines(), Lines{});
        for (const std::string& line : generatedSource())
            QVERIFY2(line.find(row_->region) == std::string::npos, line.c_str());
    }

    // The block follows the designer's language and comment form; "Übernehmen" hands it to the
    // designer's pane, and the class generator folds it into the class in its region.
    void blockFollowsTheLanguageAndReachesTheClass_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("language");
        // Holds the number of a TCommentStyle: 0 in the rows named XML Format, 1 in those named
        // Normalform.
        QTest::addColumn<int>("comments");
        // Used by the structure alone. The enumeration rows pass an empty text because
        // farbeWithTwoMembers ignores it and keeps the level the dialog shows.
        QTest::addColumn<QString>("level");
        QTest::addColumn<Lines>("declaration");
        QTest::addColumn<Lines>("region"); // the lines around the block in the class; none: not looked for
        QTest::newRow("structure, CSharp, XML Format")
            << 0 << 2 << 0 << u"public"_s
            << Lines{"    /// <summary>", "    /// Punkt", "    /// </summary>", "        public struct Punkt", "        {",
                     "            public Int32 X;", "            private Int32 Y;", "        }"}
            << Lines{"    #region Structs", "    #endregion"};
        // Only the level of the structure is given in VB spelling. The member levels are typed as
        // "public" and "private" for each language and come out exactly as typed, hence the small
        // letters in the member lines.
        QTest::newRow("structure, VBNet, Normalform")
            << 0 << 1 << 1 << u"Public"_s
            << Lines{"        ' Punkt", "    Public Structure Punkt", "        public X As Int32", "        private Y As Int32",
                     "    End Structure"}
            << Lines{"    #Region \"Structs\"", "    #End Region"};
        // The flags tick becomes the "[Flags]" line, and Gruen, which has no value, is written
        // without "=".
        QTest::newRow("enumeration, CSharp, Normalform")
            << 1 << 2 << 1 << QString()
            << Lines{"    // Farbe", "    [Flags]", "    public enum Farbe", "    {", "        Rot = 1,", "        Gruen,",
                     "    }"}
            << Lines{"    #region Enums", "    #endregion"};
        QTest::newRow("enumeration, VBNet, XML Format")
            << 1 << 1 << 0 << QString()
            << Lines{"    ''' <summary>", "    '''Farbe", "    ''' </summary>", "    <flags()> _", "    Public Enum Farbe",
                     "        Rot = 1", "        Gruen", "    End Enum"}
            << Lines{"    #Region \"Enums\"", "    #End Region"};
        // The flags tick is set here too, yet the expected Java block has no line for it. With the
        // empty region the test stops at the designer's pane and does not look into the class.
        QTest::newRow("enumeration, Java, XML Format")
            << 1 << 6 << 0 << QString()
            << Lines{"    public enum Farbe {", "        Rot(1),", "        Gruen;", "        Farbe(int Para) {", "        }",
                     "    }"}
            << Lines{};
    }
    void blockFollowsTheLanguageAndReachesTheClass()
    {
        start();
        QFETCH(int, language);
        QFETCH(int, comments);
        QFETCH(QString, level);
        QFETCH(Lines, declaration);
        QFETCH(Lines, region);
        // Language and comment form are picked before the show, which refills the lists, and
        // before the fields are filled and the block is generated.
        designer_->pick(static_cast<TTargetLanguage>(language));
        designer_->comments(static_cast<TCommentStyle>(comments));
        designer_->designer<QLineEdit>("txtKlassenname")->setText(u"Kunde"_s);
        dialog_->show();
        // The distance from the start of the table is the row number, 0 or 1, and picks the
        // matching function.
        kTwoMembers[row_ - kDialogs](dialog_, level);
        QCOMPARE(toQ(dialog_->txtCode()->lines()), toQ(declaration));

        press(dialog_, row_->takeOver);
        QVERIFY(!dialog_->isVisible());
        QCOMPARE(toQ(designerPane()->lines()), toQ(declaration));
        QCOMPARE(toQ(dialog_->txtCode()->lines()), toQ(declaration)); // the dialog keeps its own copy
        // With no region lines there is no front() or back() to read, so the search in the class
        // is skipped.
        if (!region.empty()) {
            // Region start, block and region end must follow each other without a gap: for the
            // VBNet structure that is 1 + 5 + 1 = 7 lines in a row.
            Lines block{region.front()};
            block.insert(block.end(), declaration.begin(), declaration.end());
            block.push_back(region.back());
            // Kept in a variable so that the search and the failure message use the same text from
            // a single generation.
            const Lines source = generatedSource();
            QVERIFY2(containsBlock(source, block), qPrintable(toQ(source).join(u'\n')));
        }
        QCOMPARE(designer_->interaction.messages, QList<TShownMessage>{});
    }

    void closingByTheFrameChangesNothing_data() { rows(); }
    void closingByTheFrameChangesNothing()
    {
        start();
        // Gives the designer's pane a known content, so that a take-over would be noticed.
        designerPane()->setLines({"alt"});
        dialog_->show();
        row_->fillAndGenerate(dialog_);
        // Makes sure the dialog really holds a new block; otherwise the last check would prove
        // nothing.
        QVERIFY(dialog_->txtCode()->lines().size() > 1);
        // Closes the window without pressing the take-over button, so the generated block must
        // stay in the dialog.
        dialog_->close();
        QCOMPARE(designerPane()->lines(), Lines{"alt"});
    }

    void codePaneTakesTheLanguagesStyler_data() { rows(); }
    // The dialog is not shown here, so the styler must follow the language as soon as it is picked
    // and not wait for the next show.
    void codePaneTakesTheLanguagesStyler()
    {
        start();
        // Starting with VBNet makes the C# step a real change of both styler and case rule.
        designer_->pick(TTargetLanguage::VBNet);
        QCOMPARE(dialog_->txtCode()->styler(), TStyler::Basic);
        QVERIFY(!dialog_->txtCode()->caseSensitive());
        // Java shares the styler of C#, so both languages expect the same two results.
        for (TTargetLanguage language : {TTargetLanguage::CSharp, TTargetLanguage::Java}) {
            designer_->pick(language);
            QCOMPARE(dialog_->txtCode()->styler(), TStyler::CSharp);
            QVERIFY(dialog_->txtCode()->caseSensitive());
        }
    }

    void tabOrderRunsDownTheLeftThenTheCode_data() { rows(); }
    void tabOrderRunsDownTheLeftThenTheCode()
    {
        start();
        dialog_->show();
        QWidgetList expected;
        // The code pane is taken from the dialog's own accessor, the other controls are looked up
        // by object name.
        for (const QString& name : row_->tabOrder)
            expected << (name == u"txtCode"_s ? dialog_->txtCode() : control<QWidget>(dialog_, name));
        // Both dialogs have 12 stops, so 13 are asked for and the last must be the first again. An
        // extra, missing or misplaced stop breaks the comparison.
        QCOMPARE(tabChain(expected.constFirst(), static_cast<int>(expected.size()) + 1),
                 expected + QWidgetList{expected.constFirst()});
        // A stop reached by Tab needs a name that a screen reader can speak; the message gives the
        // object name of the one without it.
        for (QWidget* w : expected)
            QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
    }
};

// The test class is defined in a source file, so the moc output has to be included below it for
// its slots to be found and run.
QTEST_MAIN(CodeBlockDialogTest)
#include "CodeBlockDialog_test.moc"
