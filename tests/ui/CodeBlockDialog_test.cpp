// What the structure and enumeration dialogs share: their fields and member list, which edit the
// session's design; their code pane, handed to the designer by "Übernehmen"; its styler and the way
// Tab runs through them. One row per dialog.

#include "DesignerFixture.h"

#include "ui/CodeBlockDialog.h"
#include "ui/StructureDialog.h"
#include "ui/EnumerationDialog.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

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
