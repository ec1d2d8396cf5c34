// What users of a desktop program expect of the designer: keys, mnemonics, Enter adds, German Qt
// dialogs, the status dialog's and the about box's layout.

#include "DesignerFixture.h"

#include "ui/AboutDialog.h"
#include "ui/DesktopConventions.h"
#include "ui/Widgets.h"
#include "ui/EventsDialog.h"
#include "ui/NamespaceDialog.h"
#include "ui/StatusDialog.h"
#include "ui/StructureDialog.h"
#include "ui/EnumerationDialog.h"
#include "ui/CompilerDialog.h"
#include "ui/UserInteraction.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabWidget>
#include <QtTest>

#include <memory>

using namespace zentaric;
using namespace zentaric::ui;
using namespace Qt::StringLiterals;

namespace {

// Finds the letter that Alt triggers in a caption: the character after the first single '&', in
// lower case so that letters compare regardless of case. A doubled "&&" is a literal ampersand and
// is passed over, so "A && &B" gives 'b'. The result is a null QChar for an empty caption, one
// without a marker, or one whose only '&' is its last character, and callers test for it with
// isNull().
QChar mnemonic(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] == u'&' && caption[i + 1] != u'&')
            return caption[i + 1].toLower();
        // Steps over the second '&' of a pair; otherwise "&&B" would read it as a marker and yield
        // 'b'.
        if (caption[i] == u'&')
            ++i;
    }
    return {};
}

// The captions of the buttons and check boxes the person sees in `window` now.
QStringList visibleCaptions(QWidget* window)
{
    QStringList out;
    // findChildren searches the whole object tree, which can include dialogs parented to the
    // window, hence the check of b->window(). isVisible() also drops what lies on tab pages that
    // are not in front, so callers must bring a page forward before asking.
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (b->window() == window && !qobject_cast<QToolButton*>(b) && !b->text().isEmpty() && b->isVisible())
            out << b->text();
    return out;
}

} // namespace

// Each test function, and each row of a data-driven one, runs on a freshly built designer: init()
// makes it and cleanup() destroys it, so queued answers and recorded messages never carry over.
class DesktopTest : public QObject {
    Q_OBJECT

private:
    // Declared before designer_ so that it is destroyed after it: the directory outlives the
    // designer using it.
    std::unique_ptr<QTemporaryDir> home_;
    std::unique_ptr<TDesignerFixture> designer_;

    TDesignerWindow* form() { return designer_->form; }
    QAction* act(const char* name) { return action(form(), QString::fromLatin1(name)); }
    template <class T>
    T* c(const char* name) { return designer_->designer<T>(name); }

    // Must leave the window active, since shortcuts go to the active window. A failed QVERIFY
    // returns only from start(), but as it happens during init(), QtTest then skips the test
    // function.
    void start()
    {
        designer_ = std::make_unique<TDesignerFixture>();
        form()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form()));
    }

    // Keys reach the window's commands while it is the active window, as it is again after a dialog
    // closed on a desktop; the offscreen platform leaves a closed dialog active.
    void press(const QKeySequence& keys)
    {
        QApplication::setActiveWindow(form());
        // Ends the whole run. A QVERIFY here would only return from press(), and the calling test
        // would go on as if the key had been sent.
        if (!QTest::qWaitForWindowActive(form()))
            qFatal("the designer does not become active");
        QTest::keySequence(form(), keys);
    }

private slots:
    // Runs once, before the first init(), so the German texts are in place when the first window
    // is built.
    void initTestCase() { QVERIFY(installGermanQtTexts(*qApp)); }

    void init()
    {
        // Settings and data of their own: the recent documents and the recovery file.
        home_ = std::make_unique<QTemporaryDir>();
        // Both variables must be set before start() builds the designer.
        qputenv("XDG_CONFIG_HOME", home_->filePath(u"config"_s).toUtf8());
        qputenv("XDG_DATA_HOME", home_->filePath(u"data"_s).toUtf8());
        start();
    }

    // Runs after every row, failed ones too. Only the designer goes here; its directory stays
    // until the next init() replaces it.
    void cleanup() { designer_.reset(); }

    // One row per command: the action's object name, by which action() looks it up, and the key
    // expected for it.
    void everyCommandHasItsKeyShownInTheMenu_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QKeySequence>("keys");
        QTest::newRow("Neue Klasse") << u"NeueKlasse1"_s << QKeySequence(Qt::CTRL | Qt::Key_N);
        QTest::newRow("open") << u"Einstellungenladen1"_s << QKeySequence(Qt::CTRL | Qt::Key_O);
        QTest::newRow("save") << u"Speichern1"_s << QKeySequence(Qt::CTRL | Qt::Key_S);
        QTest::newRow("save as") << u"AlleEinstellungenspeichern1"_s << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
        QTest::newRow("export") << u"Klassenspeichern1"_s << QKeySequence(Qt::CTRL | Qt::Key_E);
        QTest::newRow("Generate") << u"Generieren1"_s << QKeySequence(Qt::Key_F5);
        QTest::newRow("compile") << u"Kompilieren1"_s << QKeySequence(Qt::Key_F7);
        QTest::newRow("print source") << u"Quelltextdrucken1"_s << QKeySequence(Qt::CTRL | Qt::Key_P);
        QTest::newRow("quit") << u"Beenden1"_s << QKeySequence(Qt::CTRL | Qt::Key_Q);
        QTest::newRow("about") << u"Info1"_s << QKeySequence(Qt::Key_F1);
    }

    void everyCommandHasItsKeyShownInTheMenu()
    {
        QFETCH(QString, entry);
        QFETCH(QKeySequence, keys);
        QAction* command = action(form(), entry);
        QCOMPARE(command->shortcut(), keys); // the first key is the one the menu shows
        // Every row queues this answer, so that printing does not find the queue empty. What is
        // left over goes with the fixture at cleanup().
        designer_->interaction.printAnswers.push_back({false, {}});
        QSignalSpy triggered(command, &QAction::triggered);
        // Some of these commands open a dialog and others do not, so the key is sent inside
        // whileModal with a callback that does nothing.
        whileModal(form(), [&] { QTest::keySequence(form(), keys); }, [](QWidget*) {});
        // Also catches a key given to two commands: Qt then reports the shortcut as ambiguous and
        // triggers neither, leaving the count at 0.
        QCOMPARE(triggered.count(), 1);
    }

    // One continuous session in which the steps build on each other, so their order matters.
    // Answers are queued before the key that asks for them.
    void keysRunTheirCommands()
    {
        auto& asked = designer_->interaction;
        c<QLineEdit>("txtKlassenname")->setText(u"Kunde"_s);
        press(QKeySequence(Qt::Key_F5));
        QVERIFY(c<CodePane>("quellcode")->text().contains(u"Kunde"_s));
        QCOMPARE(c<QTabWidget>("PageControl1")->currentIndex(), 1);

        // The class name typed above is an unsaved change, so Ctrl+N asks first.
        asked.unsavedAnswers.push_back(TUnsavedChoice::Discard);
        press(QKeySequence(Qt::CTRL | Qt::Key_N));
        QCOMPARE(c<QLineEdit>("txtKlassenname")->text(), QString());

        // An empty optional stands for a file dialog that was cancelled. Both keys therefore only
        // record their request, and the titles show which command each one reached.
        asked.openAnswers.push_back(std::nullopt);
        press(QKeySequence(Qt::CTRL | Qt::Key_O));
        asked.saveAnswers.push_back(std::nullopt);
        press(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
        QCOMPARE(asked.fileDialogs.size(), std::size_t{2});
        QCOMPARE(asked.fileDialogs[0].title, u"Klasse öffnen"_s);
        QCOMPARE(asked.fileDialogs[1].title, u"Klasse speichern"_s);

        // whileModal returns the dialog that was shown, which is compared by pointer with the
        // about box.
        QCOMPARE(whileModal(form(), [&] { press(QKeySequence(Qt::Key_F1)); }, [](QWidget*) {}),
                 designer_->dialogs().about);

        // F7 is the compile tool button: the same answer, and nothing where the language has none.
        asked.messages.clear();
        // One answer for the click and one for F7, as each run asks the question anew.
        asked.questionAnswers = {false, false}; // no export before compiling
        c<QToolButton>("tbtn_Compile")->click();
        const QList<TShownMessage> byButton = asked.messages;
        // Without this check two empty lists would compare equal and prove nothing.
        QVERIFY2(!byButton.isEmpty(), "no message");
        asked.messages.clear();
        press(QKeySequence(Qt::Key_F7));
        QCOMPARE(asked.messages, byButton);
        designer_->pick(TTargetLanguage::VB6);
        QVERIFY(!c<QToolButton>("tbtn_Compile")->isEnabled());
        asked.messages.clear();
        press(QKeySequence(Qt::Key_F7));
        QCOMPARE(asked.messages, QList<TShownMessage>{});

        // Comes last because it closes the window that press() needs to be active.
        press(QKeySequence(Qt::CTRL | Qt::Key_Q));
        QVERIFY(!form()->isVisible());
    }

    void enterInAnInputFieldAdds()
    {
        auto* properties = c<TReportList>("Eigenschaften");
        auto* methods = c<TReportList>("Methoden");
        c<QTabWidget>("tabFunktionen")->setCurrentIndex(1);
        c<QLineEdit>("txtProperty")->setText(u"Name"_s);
        c<QComboBox>("cboProDatatyp")->setEditText(u"String"_s);
        c<QComboBox>("cboProAccess")->setCurrentText(u"lesen"_s);
        // Key_Return is the main keyboard's key and Key_Enter the keypad's. Qt reports them as
        // different keys, so both are tried.
        QTest::keyClick(c<QLineEdit>("txtProperty"), Qt::Key_Return);
        QCOMPARE(rows(properties), QStringList{u"Name|String|lesen"_s});

        c<QTabWidget>("tabFunktionen")->setCurrentIndex(2);
        c<QLineEdit>("txtMethode")->setText(u"Laden"_s);
        c<QComboBox>("cboMethodeSichtbar")->setEditText(u"public"_s);
        c<QComboBox>("cboMethodeReturn")->setEditText(u"kein"_s);
        QTest::keyClick(c<QLineEdit>("txtMethode"), Qt::Key_Enter); // the keypad's Enter
        QCOMPARE(c<QLineEdit>("txtMethode")->text(), QString()); // emptied: no twin on a second Enter
        // Adding emptied the name, so it is typed again, while visibility and return type keep
        // their values, as the second row shows. Two methods of the same name but different
        // parameters both stay in the list.
        c<QLineEdit>("txtMethode")->setText(u"Laden"_s);
        c<QLineEdit>("txtParameter")->setText(u"pfad As String"_s);
        QTest::keyClick(c<QLineEdit>("txtParameter"), Qt::Key_Return);
        QCOMPARE(rows(methods), (QStringList{u"Laden|public|kein||"_s, u"Laden|public|kein|pfad As String|"_s}));

        // A failed check shows its messages and adds nothing, as the button does.
        c<QLineEdit>("txtProperty")->clear();
        QTest::keyClick(c<QLineEdit>("txtProperty"), Qt::Key_Return);
        // The list was not cleared since init(), so a match also shows that the successful adds
        // above gave no message.
        QCOMPARE(designer_->interaction.messages,
                 (QList<TShownMessage>{{u"information"_s, u"Hinweis"_s, u"Es ist kein Name vergeben"_s}}));
        QCOMPARE(properties->rowCount(), 1);

        // In the dialogs Enter adds and the dialog stays open: it is not their default button.
        TEventsDialog* events = designer_->dialogs().events;
        // The second callback runs while the dialog is open. A failed check inside it leaves only
        // the callback, and the test goes on to the checks after it.
        whileModal(form(), [&] { c<QPushButton>("btnEvents")->click(); }, [&](QWidget* shown) {
            QCOMPARE(shown, events);
            auto* name = control<QLineEdit>(events, u"Ereignis"_s);
            name->setText(u"Geaendert"_s);
            QTest::keyClick(name, Qt::Key_Return);
            auto* parameter = control<QLineEdit>(events, u"Parameter"_s);
            name->setText(u"Geloescht"_s);
            parameter->setText(u"id As Integer"_s);
            // This time Enter comes from the parameter field, so both fields of the dialog are
            // covered.
            QTest::keyClick(parameter, Qt::Key_Return);
            QVERIFY(events->isVisible());
        });
        const std::vector<TEventEntry>& added = form()->session().model().events;
        // Guards the indexing below: on a mismatch QCOMPARE returns before added[0] is read.
        QCOMPARE(added.size(), std::size_t{2});
        QCOMPARE(added[0].name, "Geaendert");
        QCOMPARE(added[1].parameters, "id As Integer");

        TNamespaceDialog* namespaces = designer_->dialogs().namespaces;
        whileModal(form(), [&] { c<QPushButton>("btnNameSpace")->click(); }, [&](QWidget* shown) {
            QCOMPARE(shown, namespaces);
            auto* import = control<QLineEdit>(namespaces, u"txtusing"_s);
            import->setText(u"System.IO"_s);
            QTest::keyClick(import, Qt::Key_Return);
            QVERIFY(namespaces->isVisible());
        });
        QCOMPARE(form()->session().model().imports, std::vector<std::string>{"System.IO"});
    }

    // A letter has to be unique only among the captions reachable at the same time, so the sets
    // differ in scope: the menu bar, each menu, each side page together with the bar, and each
    // dialog.
    void everyMenuEntryAndButtonHasAMnemonicOfItsOwn()
    {
        QMenuBar* bar = form()->menuBar();
        QList<QChar> barLetters;
        for (QAction* menuAction : bar->actions()) {
            QVERIFY2(!mnemonic(menuAction->text()).isNull(), qPrintable(menuAction->text()));
            QVERIFY2(!barLetters.contains(mnemonic(menuAction->text())), qPrintable(menuAction->text()));
            barLetters << mnemonic(menuAction->text());
            // Starts empty for each menu, so two menus may use the same letter. Submenus are not
            // descended into.
            QList<QChar> letters;
            for (QAction* entry : menuAction->menu()->actions()) {
                if (entry->isSeparator())
                    continue;
                const QChar letter = mnemonic(entry->text());
                QVERIFY2(!letter.isNull() && !letters.contains(letter), qPrintable(entry->text()));
                letters << letter;
            }
        }

        // Every side page of the designer with the menu bar, after a language changed captions.
        designer_->pick(TTargetLanguage::VBNet);
        auto* side = c<QTabWidget>("tabFunktionen");
        for (int page = 0; page < side->count(); ++page) {
            side->setCurrentIndex(page);
            // Starts from the bar's letters because Alt plus a letter reaches the menu bar and the
            // page alike. Pages are not compared with each other, as only one is in front.
            QList<QChar> letters = barLetters;
            for (const QString& caption : visibleCaptions(form())) {
                const QChar letter = mnemonic(caption);
                QVERIFY2(!letter.isNull() && !letters.contains(letter), qPrintable(caption));
                letters << letter;
            }
        }
        // Proves that the language change did rename a button, so the loop above saw changed
        // captions.
        QCOMPARE(plainCaption(c<QPushButton>("btnNameSpace")->text()), u"Imports"_s);

        const TDesignerDialogs& d = designer_->dialogs();
        // The element type is spelled out because the pointers are of different dialog classes and
        // could not be deduced to one type.
        for (QDialog* dialog : std::initializer_list<QDialog*>{d.events, d.about, d.namespaces, d.status, d.structure,
                                                                d.enumeration, d.compiler}) {
            whileModal(form(), [&] { dialog->exec(); }, [&](QWidget*) {
                QList<QChar> letters;
                const QStringList captions = visibleCaptions(dialog);
                // With no captions the loop below would check nothing and the dialog would pass
                // unseen.
                QVERIFY2(!captions.isEmpty(), qPrintable(dialog->objectName()));
                for (const QString& caption : captions) {
                    const QChar letter = mnemonic(caption);
                    QVERIFY2(!letter.isNull() && !letters.contains(letter),
                             qPrintable(dialog->objectName() + u": "_s + caption));
                    letters << letter;
                }
            });
        }
    }

    void qtDialogsSpeakGerman()
    {
        // The real implementation instead of the fixture's scripted one, so that Qt's own dialogs
        // appear.
        QtUserInteraction real;
        QStringList buttons;
        // Appends to the shared list, which is why it is cleared between the two dialogs.
        const auto readButtons = [&](QWidget* shown) {
            for (QDialogButtonBox* box : shown->findChildren<QDialogButtonBox*>())
                for (QAbstractButton* b : box->buttons())
                    buttons << plainCaption(b->text());
        };
        whileModal(form(), [&] { real.saveFileName(form(), {u"Klasse speichern"_s, u"Alle Dateien (*)"_s, {}, true, {}, {}}); },
                   readButtons);
        QCOMPARE(buttons, (QStringList{u"Speichern"_s, u"Abbrechen"_s}));

        buttons.clear();
        QPrinter printer;
        whileModal(form(), [&] { real.printDialog(form(), printer); }, readButtons);
        // Unlike the file dialog, this one is asked only for the two captions, so further buttons
        // or another order do not matter.
        QVERIFY2(buttons.contains(u"Drucken"_s) && buttons.contains(u"Abbrechen"_s), qPrintable(buttons.join(u',')));
    }

    void statusDialogKeepsItsWidthAndAboutBoxPutsTheVersionUnderTheName()
    {
        TStatusDialog* status = designer_->dialogs().status;
        c<QLineEdit>("txtKlassenname")->setText(u"Kunde"_s);
        // 370 wide, or as much wider as a font that needs more room widens the columns: never an
        // empty band beside them.
        auto* list = control<TReportList>(status, u"stview"_s);
        const auto checkWidth = [&] {
            // The width of the list that its two columns leave free. A negative value means they
            // do not fit. At a width of 370 a band of 46 passes, but at 420 it fails, since a
            // widened dialog may leave at most 2 pixels.
            const int band = list->viewport()->width() - list->columnWidth(0) - list->columnWidth(1);
            QVERIFY2(status->width() >= 370 && band >= 0 && (status->width() == 370 || band <= 2),
                     qPrintable(u"dialog %1, band %2"_s.arg(status->width()).arg(band)));
        };
        whileModal(form(), [&] { action(form(), u"Status1"_s)->trigger(); }, [&](QWidget* shown) {
            QCOMPARE(shown, status);
            QCOMPARE(status->height(), 204);
            checkWidth();
        });
        // With the short name the columns need less than 370, so the widening below comes from the
        // long value.
        QVERIFY(list->columnWidth(0) + list->columnWidth(1) < 370);

        // A value wider than its column widens the dialog.
        c<QLineEdit>("txtKlassenname")->setText(QString(80, u'W'));
        whileModal(form(), [&] { action(form(), u"Status1"_s)->trigger(); }, [&](QWidget*) {
            QVERIFY(status->width() > 370);
            checkWidth();
        });

        TAboutDialog* about = designer_->dialogs().about;
        whileModal(form(), [&] { act("Info1")->trigger(); }, [&](QWidget*) {
            const QRect name = control<QLabel>(about, u"ProductName"_s)->geometry();
            const QRect version = control<QLabel>(about, u"Version"_s)->geometry();
            // bottom() is the last pixel row inside a QRect: a name at top 10 with height 20 ends
            // at 29. A version starting at 29 would pass here and be caught by the overlap check
            // below.
            QVERIFY2(version.top() >= name.bottom(), qPrintable(u"name %1..%2, version %3..%4"_s.arg(name.top())
                                                                   .arg(name.bottom()).arg(version.top()).arg(version.bottom())));
            QCOMPARE(version.left(), name.left());
            // Nothing overlaps, nothing is cut off.
            QList<QRect> placed;
            // geometry() is relative to the parent, so comparing it with about->rect() relies on
            // these widgets sitting directly in the dialog.
            for (const QString& label : {u"ProductName"_s, u"Version"_s, u"ProgramIcon"_s, u"Copyright"_s,
                                        u"lblMail"_s, u"lblWeb"_s, u"OKButton"_s}) {
                QWidget* w = control<QWidget>(about, label);
                QVERIFY2(w->height() >= w->minimumSizeHint().height() && about->rect().contains(w->geometry()),
                         qPrintable(label));
                // Each widget is compared with those placed before it, which covers all 21 pairs
                // of the seven once.
                for (const QRect& other : placed)
                    QVERIFY2(!other.intersects(w->geometry()), qPrintable(label));
                placed << w->geometry();
            }
        });
    }
};

// Supplies main() with a QApplication and runs the private slots. The moc output is included below
// because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(DesktopTest)
#include "Desktop_test.moc"
