#include "DesignerFixture.h"

#include "generators/Generation.h"
#include "ui/EnumerationDialog.h"
#include "ui/Widgets.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

using namespace zentaric;
using namespace zentaric::ui;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(zentaric::Lines)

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
    QComboBox* level() { return c<QComboBox>("cboAccessLV"); }
    QCheckBox* flags() { return c<QCheckBox>("chkFlags"); }
    TReportList* list() { return c<TReportList>("lvEnums"); }
    CodePane* code() { return dialog_->txtCode(); }
    void press(const char* button) { c<QPushButton>(button)->click(); }
    const QList<TShownMessage>& messages() { return designer_->interaction.messages; }

    void addMember(const QString& name, const QString& value)
    {
        c<QLineEdit>("txtMemName")->setText(name);
        c<QLineEdit>("txtMemWert")->setText(value);
        press("btnAdd");
    }

    // Shown as the designer's enumeration button shows it, every time anew.
    void reshow()
    {
        dialog_->hide();
        dialog_->show();
    }

    void enterFarbe()
    {
        c<QLineEdit>("txtEnumName")->setText(u"Farbe"_s);
        flags()->setChecked(true);
        addMember(u"Rot"_s, u"1"_s);
        addMember(u"Gruen"_s, QString());
    }

    static TClassModel documentWithEnumLevel(TTargetLanguage language, const std::string& accessLevel)
    {
        TClassModel m;
        m.language = language;
        m.className = "Kunde";
        m.enumModel = {"Farbe", false, accessLevel, {{"Rot", "1"}}};
        return m;
    }

private slots:
    void init()
    {
        designer_ = std::make_unique<TDesignerFixture>();
        dialog_ = designer_->dialogs().enumeration;
    }

    void cleanup() { designer_.reset(); }

    void everyShowFillsTheLevelsForTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("levels");
        QTest::addColumn<bool>("flagsEnabled");
        QTest::newRow("VBNet") << 1
                               << QStringList{u"Public"_s, u"Private"_s, u"Friend"_s, u"Protected"_s,
                                              u"Protected Friend"_s}
                               << true;
        QTest::newRow("CSharp") << 2 << QStringList{u"public"_s, u"internal"_s} << true;
        QTest::newRow("Java") << 6 << QStringList{u"public"_s, u"protected"_s, u"private"_s} << false;
    }

    void everyShowFillsTheLevelsForTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(QStringList, levels);
        QFETCH(bool, flagsEnabled);
        flags()->setChecked(true);
        designer_->pick(static_cast<TTargetLanguage>(language));
        QWidget* shown = whileModal(
            this, [&] { designer_->designer<QToolButton>("ToolButton7")->click(); },
            [&](QWidget*) {
                QCOMPARE(items(level()), levels);
                QCOMPARE(level()->currentText(), levels.constFirst());
                QCOMPARE(level()->currentIndex(), 0);
                QCOMPARE(flags()->isEnabled(), flagsEnabled);
            });
        QCOMPARE(shown, static_cast<QWidget*>(dialog_));
        QVERIFY(flags()->isChecked()); // a tick stays, also where it is not used
    }

    // A level read from a class document survives the refill of every show while the language
    // offers it; a language whose list lacks it shows the first item.
    void shownLevelIsKeptOnlyWhileTheListHoldsIt()
    {
        designer_->openDocument(documentWithEnumLevel(TTargetLanguage::CSharp, "internal"));
        dialog_->show();
        QCOMPARE(level()->currentText(), u"internal"_s);
        QCOMPARE(level()->currentIndex(), 1);
        press("btnGen2");
        QCOMPARE(code()->lines(), (Lines{"    /// <summary>", "    /// Farbe", "    /// </summary>",
                                         "    internal enum Farbe", "    {", "        Rot = 1,", "    }"}));
        reshow();
        QCOMPARE(level()->currentText(), u"internal"_s);

        designer_->pick(TTargetLanguage::Java);
        reshow();
        QCOMPARE(level()->currentText(), u"public"_s);
        QCOMPARE(level()->currentIndex(), 0);

        // Compared exactly: a level that differs in case is not an item.
        designer_->pick(TTargetLanguage::VBNet);
        level()->setEditText(u"friend"_s);
        reshow();
        QCOMPARE(level()->currentText(), u"Public"_s);
        level()->setEditText(u"Protected Friend"_s);
        reshow();
        QCOMPARE(level()->currentText(), u"Protected Friend"_s);
        QCOMPARE(level()->currentIndex(), 4);
        QCOMPARE(messages(), QList<TShownMessage>{});
    }

    void addTakesBothFieldsAsTheyAreAndTheMenuDeletes()
    {
        addMember(u"Rot"_s, u"1"_s);
        addMember(QString(), QString()); // no check
        press("btnAdd");                 // the fields emptied after the add: another empty member
        QCOMPARE(rows(list()), (QStringList{u"Rot|1"_s, u"|"_s, u"|"_s}));
        QCOMPARE(messages(), QList<TShownMessage>{});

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
        Lines expected{""};
        expected.insert(expected.end(), kCSharpFarbe.begin(), kCSharpFarbe.end());
        QCOMPARE(toQ(code()->lines()), toQ(expected));

        // The comment form is read when the command runs.
        designer_->comments(TCommentStyle::NoComments);
        press("btnGenerate");
        expected.insert(expected.end(), kCSharpFarbe.begin() + 1, kCSharpFarbe.end());
        QCOMPARE(toQ(code()->lines()), toQ(expected));

        designer_->comments(TCommentStyle::NormalForm);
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
        code()->setLines({"bleibt"});
        press("btnGenerate");
        QCOMPARE(messages(), QList<TShownMessage>{kNoName});
        QCOMPARE(code()->lines(), Lines{"bleibt"});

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

QTEST_MAIN(EnumerationDialogTest)
#include "EnumerationDialog_test.moc"
