// What the structure and enumeration dialogs share: their controls as the person meets them; their
// fields and member list, which edit the session's design; the block they generate in the designer's
// language and comment form; their code pane, handed to the designer by "Übernehmen" and folded into
// the class; its styler and the way Tab runs through them. One row per dialog.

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
#include <utility>

using namespace zentaric;
using namespace zentaric::ui;
using namespace Qt::StringLiterals;

namespace {

struct DialogCase {
    TCodeBlockDialog* (*dialog)(const TDesignerDialogs&);
    const char* designerPane;
    const char* clear;
    const char* takeOver;
    std::string region; // the region the class generator folds the block into (C#)
    void (*fillAndGenerate)(QWidget* dialog);
    QStringList tabOrder; // object names, the dialog's code pane as "txtCode"
    const char* nameField;
    const char* levelBox;
    const char* memberList;
    std::string (*nameOf)(const TClassModel&);
    std::string (*levelOf)(const TClassModel&);
    void (*setName)(TDesignerSession&, const std::string&);
    TDesignList members;
    void (*removeSelected)(QWidget* dialog);
};

void press(QWidget* dialog, const char* name) { control<QPushButton>(dialog, QString::fromLatin1(name))->click(); }

void punkt(QWidget* d)
{
    control<QLineEdit>(d, u"txtName"_s)->setText(u"Punkt"_s);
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
    press(d, "btnGen2");
}

// Punkt in the level given, with the members public Int32 X and private Int32 Y; generated anew.
void punktWithTwoMembers(QWidget* d, const QString& level)
{
    control<QLineEdit>(d, u"txtName"_s)->setText(u"Punkt"_s);
    control<QComboBox>(d, u"cboAccessLevel"_s)->setEditText(level);
    for (const auto& [access, name] : {std::pair{u"public"_s, u"X"_s}, std::pair{u"private"_s, u"Y"_s}}) {
        control<QComboBox>(d, u"cboDTZugriff"_s)->setEditText(access);
        control<QComboBox>(d, u"cboDataTyp"_s)->setEditText(u"Int32"_s);
        control<QLineEdit>(d, u"txtdtName"_s)->setText(name);
        press(d, "btnAdd");
    }
    press(d, "btnClear");
    press(d, "btnGen");
}

// Farbe with flags, in the level shown, with the members Rot = 1 and Gruen; replacing the code.
void farbeWithTwoMembers(QWidget* d, const QString&)
{
    control<QLineEdit>(d, u"txtEnumName"_s)->setText(u"Farbe"_s);
    control<QCheckBox>(d, u"chkFlags"_s)->setChecked(true);
    for (const auto& [name, value] : {std::pair{u"Rot"_s, u"1"_s}, std::pair{u"Gruen"_s, QString()}}) {
        control<QLineEdit>(d, u"txtMemName"_s)->setText(name);
        control<QLineEdit>(d, u"txtMemWert"_s)->setText(value);
        press(d, "btnAdd");
    }
    press(d, "btnGen2");
}

// By row of kDialogs.
void (*const kTwoMembers[])(QWidget*, const QString&) = {&punktWithTwoMembers, &farbeWithTwoMembers};

const DialogCase kDialogs[] = {
    {[](const TDesignerDialogs& d) -> TCodeBlockDialog* { return d.structure; }, "memStruct", "btnClear",
     "btnAbbrechen", "#region Structs", &punkt,
     {u"txtName"_s, u"cboAccessLevel"_s, u"cboDataTyp"_s, u"cboDTZugriff"_s, u"txtdtName"_s, u"btnAdd"_s,
      u"btnRemove"_s, u"lvContent"_s, u"btnGen"_s, u"txtCode"_s, u"btnClear"_s, u"btnAbbrechen"_s},
     "txtName", "cboAccessLevel", "lvContent", [](const TClassModel& m) { return m.structModel.name; },
     [](const TClassModel& m) { return m.structModel.accessLevel; },
     [](TDesignerSession& s, const std::string& name) { s.setStructName(name); }, TDesignList::StructMembers,
     [](QWidget* d) { press(d, "btnRemove"); }},
    {[](const TDesignerDialogs& d) -> TCodeBlockDialog* { return d.enumeration; }, "memEnum", "Button3", "Button1",
     "#region Enums", &farbe,
     {u"txtEnumName"_s, u"cboAccessLV"_s, u"chkFlags"_s, u"txtMemName"_s, u"txtMemWert"_s, u"btnAdd"_s,
      u"lvEnums"_s, u"btnGenerate"_s, u"btnGen2"_s, u"txtCode"_s, u"Button3"_s, u"Button1"_s},
     "txtEnumName", "cboAccessLV", "lvEnums", [](const TClassModel& m) { return m.enumModel.name; },
     [](const TClassModel& m) { return m.enumModel.accessLevel; },
     [](TDesignerSession& s, const std::string& name) { s.setEnumName(name); }, TDesignList::EnumMembers,
     [](QWidget* d) { action(d, u"Eintraglschen1"_s)->trigger(); }},
};

} // namespace

class CodeBlockDialogTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TDesignerFixture> designer_;
    const DialogCase* row_ = nullptr;
    TCodeBlockDialog* dialog_ = nullptr;

    void rows()
    {
        QTest::addColumn<int>("row");
        QTest::newRow("structure") << 0;
        QTest::newRow("enumeration") << 1;
    }

    void start()
    {
        QFETCH(int, row);
        row_ = &kDialogs[row];
        dialog_ = row_->dialog(designer_->dialogs());
    }

    CodePane* designerPane() { return designer_->designer<CodePane>(row_->designerPane); }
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
        const QStringList rowCommands{u"Duplizieren &Duplizieren"_s, u"NachOben Nach &oben"_s,
                                      u"NachUnten Nach &unten"_s};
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
        for (const QAction* a : list->actions())
            entries << a->objectName() + u' ' + a->text();
        QCOMPARE(entries, menu);
        QCOMPARE(list->selectionBehavior(), QAbstractItemView::SelectRows);
        for (const QString& box : editableBoxes)
            QVERIFY2(control<QComboBox>(dialog_, box)->isEditable(), qPrintable(box));
        QCOMPARE(dialog_->txtCode()->lines(), Lines{""});
    }

    // Typed into the dialog, the design is the session's at once; changed in the session, it shows.
    void fieldsAndMembersEditTheSessionsDesign_data() { rows(); }
    void fieldsAndMembersEditTheSessionsDesign()
    {
        start();
        TDesignerSession& session = designer_->form->session();
        dialog_->show();
        auto* name = control<QLineEdit>(dialog_, QString::fromLatin1(row_->nameField));
        auto* level = control<QComboBox>(dialog_, QString::fromLatin1(row_->levelBox));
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
        members->selectRow(0);
        row_->removeSelected(dialog_);
        QCOMPARE(session.listSize(row_->members), std::size_t{0});
        QCOMPARE(members->rowCount(), 0);
        QCOMPARE(designer_->interaction.messages, QList<TShownMessage>{});
    }

    void uebernehmenCopiesThePaneAsItIs_data() { rows(); }
    void uebernehmenCopiesThePaneAsItIs()
    {
        start();
        designerPane()->setLines({"alt"});
        dialog_->show();
        press(dialog_, row_->takeOver); // a fresh pane holds one empty line: a present block
        QCOMPARE(designerPane()->lines(), Lines{""});
        QVERIFY(!dialog_->isVisible());
        QVERIFY(containsBlock(generatedSource(), {"    " + row_->region, "", "    #endregion"}));

        dialog_->show();
        press(dialog_, row_->clear);
        press(dialog_, row_->takeOver); // without lines the block is absent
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
        QTest::addColumn<int>("comments");
        QTest::addColumn<QString>("level");
        QTest::addColumn<Lines>("declaration");
        QTest::addColumn<Lines>("region"); // the lines around the block in the class; none: not looked for
        QTest::newRow("structure, CSharp, XML Format")
            << 0 << 2 << 0 << u"public"_s
            << Lines{"    /// <summary>", "    /// Punkt", "    /// </summary>", "        public struct Punkt", "        {",
                     "            public Int32 X;", "            private Int32 Y;", "        }"}
            << Lines{"    #region Structs", "    #endregion"};
        QTest::newRow("structure, VBNet, Normalform")
            << 0 << 1 << 1 << u"Public"_s
            << Lines{"        ' Punkt", "    Public Structure Punkt", "        public X As Int32", "        private Y As Int32",
                     "    End Structure"}
            << Lines{"    #Region \"Structs\"", "    #End Region"};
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
        designer_->pick(static_cast<TTargetLanguage>(language));
        designer_->comments(static_cast<TCommentStyle>(comments));
        designer_->designer<QLineEdit>("txtKlassenname")->setText(u"Kunde"_s);
        dialog_->show();
        kTwoMembers[row_ - kDialogs](dialog_, level);
        QCOMPARE(toQ(dialog_->txtCode()->lines()), toQ(declaration));

        press(dialog_, row_->takeOver);
        QVERIFY(!dialog_->isVisible());
        QCOMPARE(toQ(designerPane()->lines()), toQ(declaration));
        QCOMPARE(toQ(dialog_->txtCode()->lines()), toQ(declaration)); // the dialog keeps its own copy
        if (!region.empty()) {
            Lines block{region.front()};
            block.insert(block.end(), declaration.begin(), declaration.end());
            block.push_back(region.back());
            const Lines source = generatedSource();
            QVERIFY2(containsBlock(source, block), qPrintable(toQ(source).join(u'\n')));
        }
        QCOMPARE(designer_->interaction.messages, QList<TShownMessage>{});
    }

    void closingByTheFrameChangesNothing_data() { rows(); }
    void closingByTheFrameChangesNothing()
    {
        start();
        designerPane()->setLines({"alt"});
        dialog_->show();
        row_->fillAndGenerate(dialog_);
        QVERIFY(dialog_->txtCode()->lines().size() > 1);
        dialog_->close();
        QCOMPARE(designerPane()->lines(), Lines{"alt"});
    }

    void codePaneTakesTheLanguagesStyler_data() { rows(); }
    void codePaneTakesTheLanguagesStyler()
    {
        start();
        designer_->pick(TTargetLanguage::VBNet);
        QCOMPARE(dialog_->txtCode()->styler(), TStyler::Basic);
        QVERIFY(!dialog_->txtCode()->caseSensitive());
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
        for (const QString& name : row_->tabOrder)
            expected << (name == u"txtCode"_s ? dialog_->txtCode() : control<QWidget>(dialog_, name));
        QCOMPARE(tabChain(expected.constFirst(), static_cast<int>(expected.size()) + 1),
                 expected + QWidgetList{expected.constFirst()});
        for (QWidget* w : expected)
            QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
    }
};

QTEST_MAIN(CodeBlockDialogTest)
#include "CodeBlockDialog_test.moc"
