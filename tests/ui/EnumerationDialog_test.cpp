/*
 * Drives the enumeration dialog through its own fields, buttons and menu entries. Qt Test calls
 * init() before and cleanup() after each test slot, so no test sees the members or code of
 * another. Input goes in through addMember() or enterFarbe(); the results are read back from the
 * member list, the code pane and the messages that the fixture records.
 */
#include "DesignerFixture.h"

#include "ui/EnumerationDialog.h"
#include "ui/Widgets.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace zentaric;
using namespace zentaric::ui;
using namespace Qt::StringLiterals;

namespace {

const QString kHint = u"Hinweis"_s;
const QString kInfo = u"information"_s;
const TShownMessage kNoName{kInfo, kHint, u"Bitte geben Sie einen Namen ein."_s};

// Farbe with the members Rot = 1 and Gruen, as the dialog generates it with its level shown.
const Lines kCSharpFarbe{"    // Farbe", "    [Flags]", "    public enum Farbe", "    {", "        Rot = 1,",
                         "        Gruen,", "    }"};

} // namespace

class EnumerationDialogTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TDesignerFixture> designer_;
    TEnumerationDialog* dialog_ = nullptr;

    template <class T>
    T* c(const char* name) { return control<T>(dialog_, QString::fromLatin1(name)); }
    QCheckBox* flags() { return c<QCheckBox>("chkFlags"); }
    TReportList* list() { return c<TReportList>("lvEnums"); }
    CodePane* code() { return dialog_->txtCode(); }
    void press(const char* button) { c<QPushButton>(button)->click(); }
    const QList<TShownMessage>& messages() { return designer_->interaction.messages; }

    // Adding empties both fields, so each call sets the two of them anew, an empty value included.
    void addMember(const QString& name, const QString& value)
    {
        c<QLineEdit>("txtMemName")->setText(name);
        c<QLineEdit>("txtMemWert")->setText(value);
        press("btnAdd");
    }

    void enterFarbe()
    {
        c<QLineEdit>("txtEnumName")->setText(u"Farbe"_s);
        flags()->setChecked(true);
        addMember(u"Rot"_s, u"1"_s);
        // An empty value leaves the member without a number: the generated line is "Gruen,", while
        // Rot becomes "Rot = 1,".
        addMember(u"Gruen"_s, QString());
    }

private slots:
    void init()
    {
        designer_ = std::make_unique<TDesignerFixture>();
        dialog_ = designer_->dialogs().enumeration;
    }

    void cleanup() { designer_.reset(); }

    void addTakesBothFieldsAsTheyAreAndTheMenuDeletes()
    {
        addMember(u"Rot"_s, u"1"_s);
        addMember(QString(), QString()); // no check
        press("btnAdd");                 // the fields emptied after the add: another empty member
        QCOMPARE(rows(list()), (QStringList{u"Rot|1"_s, u"|"_s, u"|"_s}));
        QCOMPARE(messages(), QList<TShownMessage>{});

        // Without a selected row the delete entry has to leave all three rows. Clearing first
        // keeps the check independent of what the adds left selected.
        list()->clearSelection();
        action(dialog_, u"Eintraglschen1"_s)->trigger();
        QCOMPARE(list()->rowCount(), 3);
        list()->selectRow(0);
        action(dialog_, u"Eintraglschen1"_s)->trigger();
        QCOMPARE(rows(list()), (QStringList{u"|"_s, u"|"_s}));
        action(dialog_, u"KompletteListelschen1"_s)->trigger();
        QCOMPARE(list()->rowCount(), 0);
    }



    void addingAppendsAndReplacingLeavesOne()
    {
        designer_->comments(TCommentStyle::NormalForm);
        dialog_->show();
        enterFarbe();
        press("btnGenerate"); // after the pane's first, empty line
        // The untouched pane already holds one empty line, and generating appends behind it: 1 + 7
        // = 8 lines.
        Lines expected{""};
        expected.insert(expected.end(), kCSharpFarbe.begin(), kCSharpFarbe.end());
        QCOMPARE(toQ(code()->lines()), toQ(expected));

        // The comment form is read when the command runs.
        designer_->comments(TCommentStyle::NoComments);
        press("btnGenerate");
        // Without comments the block lacks its first line, "// Farbe", hence begin() + 1: the pane
        // now holds 8 + 6 = 14 lines.
        expected.insert(expected.end(), kCSharpFarbe.begin() + 1, kCSharpFarbe.end());
        QCOMPARE(toQ(code()->lines()), toQ(expected));

        designer_->comments(TCommentStyle::NormalForm);
        // This button replaces the contents instead of appending: the 14 lines give way to the 7
        // of one block.
        press("btnGen2");
        QCOMPARE(toQ(code()->lines()), toQ(kCSharpFarbe));

        // Typed text after the last line break stays a line of its own.
        code()->setText(code()->text() + u"// eigene Zeile"_s);
        press("btnGenerate");
        expected = kCSharpFarbe;
        expected.push_back("// eigene Zeile");
        expected.insert(expected.end(), kCSharpFarbe.begin(), kCSharpFarbe.end());
        QCOMPARE(toQ(code()->lines()), toQ(expected));
        QCOMPARE(messages(), QList<TShownMessage>{});
    }

    void withoutANameNothingIsGenerated()
    {
        dialog_->show();
        addMember(u"Rot"_s, QString());
        // A known line in the pane shows whether a refused command touched it.
        code()->setLines({"bleibt"});
        press("btnGenerate");
        QCOMPARE(messages(), QList<TShownMessage>{kNoName});
        QCOMPARE(code()->lines(), Lines{"bleibt"});

        // Messages pile up in the fixture, so the first is dropped and the next comparison can
        // again expect exactly one.
        designer_->interaction.messages.clear();
        press("btnGen2"); // empties the pane first, then finds no name
        QCOMPARE(messages(), QList<TShownMessage>{kNoName});
        QCOMPARE(code()->lines(), Lines{});
    }

    void codeLoeschenEmptiesThePane()
    {
        dialog_->show();
        enterFarbe();
        press("btnGenerate");
        press("Button3");
        QCOMPARE(code()->lines(), Lines{});
        QVERIFY(dialog_->isVisible());
    }
};

// Supplies main(), so this test builds into a program of its own. The class with Q_OBJECT is
// defined in a .cpp file, which is why the moc output has to be included after it.
QTEST_MAIN(EnumerationDialogTest)
#include "EnumerationDialog_test.moc"
