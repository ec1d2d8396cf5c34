/*
 * Tests the dialog that collects events, each with a name, an access level and parameters, from
 * its layout up to the model behind the designer. Each test gets a new fixture from init(). Most
 * tests fill the three fields with type(), click the add button and compare the list's rows,
 * written as "name|level|parameters". The modal test opens the dialog from the designer's button
 * instead and checks that the session's model holds the events after closing.
 */
#include "DesignerFixture.h"

#include "ui/EventsDialog.h"
#include "ui/Widgets.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include <memory>

using namespace zentaric;
using namespace zentaric::ui;
using namespace Qt::StringLiterals;

class EventsDialogTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TDesignerFixture> designer_;
    TEventsDialog* dialog_ = nullptr;

    template <class T>
    T* c(const char* name) { return control<T>(dialog_, QString::fromLatin1(name)); }
    TReportList* list() { return c<TReportList>("Ereignisse"); }

    // Only fills the fields; the caller clicks Button1 to add. setEditText() puts any text into
    // the editable combo box, also a level that its drop-down list lacks, such as "Friend".
    void type(const QString& name, const QString& level, const QString& parameters)
    {
        c<QLineEdit>("Ereignis")->setText(name);
        c<QComboBox>("Sichtbarkeit")->setEditText(level);
        c<QLineEdit>("Parameter")->setText(parameters);
    }

private slots:
    void init()
    {
        designer_ = std::make_unique<TDesignerFixture>();
        dialog_ = designer_->dialogs().events;
    }

    void cleanup() { designer_.reset(); }

    void controlsAsTheUserMeetsThem()
    {
        QCOMPARE(dialog_->windowTitle(), u"Ereignisse Hinzufügen"_s);
        QCOMPARE(dialog_->height(), 311);
        // The height is exact but the width only has a lower bound, because the columns widen with
        // the captions in the font at hand. Their set widths add up to 118 + 74 + 156 = 348.
        QVERIFY(dialog_->width() >= 384);
        QCOMPARE(dialog_->minimumSize(), dialog_->maximumSize()); // a fixed border
        QCOMPARE(items(c<QComboBox>("Sichtbarkeit")), (QStringList{u"public"_s, u"private"_s}));
        QVERIFY(c<QComboBox>("Sichtbarkeit")->isEditable());
        QCOMPARE(c<QComboBox>("Sichtbarkeit")->currentText(), u"public"_s);
        QCOMPARE(plainCaption(c<QPushButton>("Button1")->text()), u"+ Hinzufügen"_s);
        QCOMPARE(plainCaption(c<QPushButton>("OKBtn")->text()), u"OK"_s);
        QVERIFY(c<QPushButton>("OKBtn")->isDefault());
        QCOMPARE(plainCaption(c<QPushButton>("CancelBtn")->text()), u"Abbrechen"_s);

        QStringList columns;
        const int widths[] = {118, 74, 156};
        for (int i = 0; i < list()->columnCount(); ++i) {
            columns << list()->columnCaption(i);
            // At least the set width, and wide enough for the caption in the font at hand.
            QVERIFY(list()->columnWidth(i) >= widths[i]);
            QVERIFY(list()->columnWidth(i) >= list()->horizontalHeader()->sectionSizeHint(i));
        }
        QCOMPARE(columns, (QStringList{u"Ereignis"_s, u"Zugriffsebene"_s, u"Übergabe Parameter"_s}));
        // The dialog has to be on screen for the next check: in a window that is not shown
        // isVisible() is false for every child, and the check would pass whatever the column
        // widths.
        dialog_->show();
        QVERIFY(!list()->horizontalScrollBar()->isVisible()); // the dialog holds every column
        QVERIFY(list()->showGrid());

        // Right click anywhere in the dialog, the list included, offers the same entries.
        QCOMPARE(dialog_->contextMenuPolicy(), Qt::ActionsContextMenu);
        // Compares pointers, so dialog and list must share the very same QAction objects in the
        // same order, not just equal captions.
        QCOMPARE(dialog_->actions(), list()->actions());
        QStringList entries;
        for (const QAction* a : dialog_->actions())
            entries << a->text();
        QCOMPARE(entries, (QStringList{u"Eintrag löschen"_s, u"Alles löschen"_s, u"&Duplizieren"_s, u"Nach &oben"_s,
                                       u"Nach &unten"_s}));
    }

    // An empty QStringList in the last column means that the add is refused. That takes an empty
    // name or an empty level; empty parameters are accepted and leave a trailing "|". A single
    // blank is not empty, so " " passes as a name.
    void addAppendsWholeRowsAndIgnoresEmptyInputSilently_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("level");
        QTest::addColumn<QString>("parameters");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("complete") << u"Geaendert"_s << u"public"_s << u"sender As Object"_s
                                  << QStringList{u"Geaendert|public|sender As Object"_s};
        QTest::newRow("no parameters") << u"Geladen"_s << u"private"_s << QString() << QStringList{u"Geladen|private|"_s};
        QTest::newRow("typed level") << u"Alt"_s << u"Friend"_s << u"x"_s << QStringList{u"Alt|Friend|x"_s};
        QTest::newRow("blank name counts") << u" "_s << u"public"_s << QString() << QStringList{u" |public|"_s};
        QTest::newRow("no name") << QString() << u"public"_s << u"x"_s << QStringList{};
        QTest::newRow("no level") << u"Geaendert"_s << QString() << u"x"_s << QStringList{};
    }

    void addAppendsWholeRowsAndIgnoresEmptyInputSilently()
    {
        QFETCH(QString, name);
        QFETCH(QString, level);
        QFETCH(QString, parameters);
        QFETCH(QStringList, rows);
        type(name, level, parameters);
        c<QPushButton>("Button1")->click();
        // The fetched variable rows hides the helper function of the same name; the leading ::
        // reaches the function.
        QCOMPARE(::rows(list()), rows);
        QCOMPARE(designer_->interaction.messages, QList<TShownMessage>{});
        // An event added empties its name, so that a second click adds no twin; the rest stays.
        QCOMPARE(c<QLineEdit>("Ereignis")->text(), rows.isEmpty() ? name : QString());
        // Level and parameters stay both after an add and after a refused one, so the same
        // expectation fits every data row.
        QCOMPARE(c<QComboBox>("Sichtbarkeit")->currentText(), level);
        QCOMPARE(c<QLineEdit>("Parameter")->text(), parameters);
    }

    void duplicatesAreKeptAndTheMenuDeletes()
    {
        // The name empties after an add: the twin is typed again.
        for (int twice = 0; twice < 2; ++twice) {
            type(u"A"_s, u"public"_s, QString());
            c<QPushButton>("Button1")->click();
        }
        type(u"B"_s, u"private"_s, u"p"_s);
        c<QPushButton>("Button1")->click();
        QCOMPARE(rows(list()), (QStringList{u"A|public|"_s, u"A|public|"_s, u"B|private|p"_s}));

        list()->clearSelection();
        action(dialog_, u"Eintraglschen1"_s)->trigger();
        QCOMPARE(list()->rowCount(), 3); // no selection: nothing happens
        // Row 1 is the second of two equal rows. One "A|public|" has to remain, which shows that
        // deleting takes the selected row and not everything with the same contents.
        list()->selectRow(1);
        action(dialog_, u"Eintraglschen1"_s)->trigger();
        QCOMPARE(rows(list()), (QStringList{u"A|public|"_s, u"B|private|p"_s}));
        action(dialog_, u"Alleslschen1"_s)->trigger();
        QCOMPARE(list()->rowCount(), 0);
        QCOMPARE(designer_->interaction.messages, QList<TShownMessage>{});
    }

    void okAndCancelOnlyCloseAndKeepWhatWasDone_data()
    {
        QTest::addColumn<QString>("closer");
        QTest::newRow("Abbrechen") << u"CancelBtn"_s;
        QTest::newRow("OK") << u"OKBtn"_s;
    }

    void okAndCancelOnlyCloseAndKeepWhatWasDone()
    {
        QFETCH(QString, closer);
        // This event exists before the dialog opens. It must still stand in front of the new one
        // afterwards, so neither button may clear or reorder what was there.
        designer_->form->session().addEvent({"Alt", "public", ""});
        // The first lambda opens the dialog through the designer's button; the second works in it
        // and closes it with the button under test. The widget returned tells which window came
        // up.
        QWidget* shown = whileModal(
            this, [&] { designer_->designer<QPushButton>("btnEvents")->click(); },
            [&](QWidget*) {
                type(u"Neu"_s, u"private"_s, u"e As EventArgs"_s);
                c<QPushButton>("Button1")->click();
                // The button's name comes from the data row as a QString, while c() takes a const
                // char*, hence the direct call of control().
                control<QPushButton>(dialog_, closer)->click();
                QVERIFY(!dialog_->isVisible());
            });
        QCOMPARE(shown, dialog_);
        // The model sees the event added before the dialog was closed, whichever button closed it.
        const std::vector<TEventEntry> expected{{"Alt", "public", ""}, {"Neu", "private", "e As EventArgs"}};
        QVERIFY(designer_->form->session().model().events == expected);
    }

    void tabOrderRunsFromTheFieldsToTheButtons()
    {
        dialog_->show();
        const QWidgetList expected{c<QLineEdit>("Ereignis"), c<QComboBox>("Sichtbarkeit"), c<QLineEdit>("Parameter"),
                                   c<QPushButton>("Button1"), list(), c<QPushButton>("OKBtn"),
                                   c<QPushButton>("CancelBtn")};
        // Asks for one step more than there are controls: with 7 widgets the chain has 8 entries,
        // and the last must be the first field again, which proves that the order closes into a
        // ring.
        QCOMPARE(tabChain(expected.constFirst(), static_cast<int>(expected.size()) + 1),
                 expected + QWidgetList{expected.constFirst()});
        // Each stop on the tab ring needs an accessible name; on failure the message gives the
        // object name of the widget without one.
        for (QWidget* w : expected)
            QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
    }
};

QTEST_MAIN(EventsDialogTest)
#include "EventsDialog_test.moc"
