/*
 * Drives the designer window through its widgets and checks the preview dock beside it. A test
 * makes its edits inside change(), which returns once the dock has reported an update and has none
 * pending. It then compares the pane's lines, the finding rows or the line markers with fixed text
 * or with what Generate gives for the same model. The settings file is removed before a window is
 * built for a test, so a test starts from the defaults; a second window built within a test stands
 * for the next start of the program. Questions are answered from queues in the fixture.
 */
#include "DesignerFixture.h"

#include "generators/Generation.h"
#include "ui/QtSettingsStore.h"
#include "ui/EventsDialog.h"
#include "ui/PreviewDock.h"
#include "ui/NamespaceDialog.h"
#include "ui/StructureDialog.h"
#include "ui/EnumerationDialog.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>

#include <functional>
#include <memory>
#include <set>

using namespace zentaric;
using namespace zentaric::ui;
using namespace Qt::StringLiterals;

// Qt Test runs the private slots, with init() before and cleanup() after each test function. The
// helpers keep no widget pointers, because a test may replace the window halfway.
class PreviewTest : public QObject {
    Q_OBJECT

private:
    // Owns the window and the scripted answers. Assigning a new fixture is how a test restarts the
    // program: make_unique builds the new window first, and the assignment then destroys the old
    // one.
    std::unique_ptr<TDesignerFixture> designer_;

    // Asked for anew on each call, so that it leads to the new window once designer_ is replaced;
    // a pointer kept from before would dangle.
    TDesignerWindow* form() { return designer_->form; }
    TPreviewDock* dock() { return form()->findChild<TPreviewDock*>(); }
    template <class T>
    T* d(const char* name) { return designer_->designer<T>(name); }
    QAction* toggle() { return action(form(), u"Vorschau1"_s); }

    // Runs a change of the design and waits until the preview has followed it.
    void change(const std::function<void()>& step)
    {
        // The spy must exist before the step runs, or an update sent during the step would not be
        // counted.
        QSignalSpy updated(dock(), &TPreviewDock::updated);
        step();
        // The signal alone is not enough: a step may hold several edits, and an update for an
        // earlier one can come while a later one is still pending. On a timeout the macro returns
        // from change() alone, so the calling test runs on unless it asks currentTestFailed().
        QTRY_VERIFY_WITH_TIMEOUT(!updated.isEmpty() && !dock()->updatePending(), 5000);
    }

    void turnOn()
    {
        // trigger() flips the action, so the preview has to be off beforehand; if it were on, this
        // would close the dock.
        change([this] { toggle()->trigger(); });
    }

    // What Generate would write now: for the checks that the preview keeps up through many edits.
    Lines generated() { return Generate(form()->session().model(), kDefaultUnitName)->panes.source; }

    QStringList findingRows()
    {
        QStringList out;
        for (int i = 0; i < dock()->findings()->count(); ++i)
            out << dock()->findings()->item(i)->text();
        return out;
    }

    std::set<int> markedLines()
    {
        // The changed lines carry marker 1, and markerFindNext takes a bit mask, so 1 << 1 = 2
        // selects it. The search begins at the given line itself, hence line + 1 to get past a
        // hit, and a negative result ends the loop. Lines count from 0.
        std::set<int> out;
        for (int line = dock()->pane()->markerFindNext(0, 1 << 1); line >= 0;
             line = dock()->pane()->markerFindNext(line + 1, 1 << 1))
            out.insert(line);
        return out;
    }

    void addProperty(const QString& name, const QString& type = u"string"_s, const QString& access = u"schreiben/lesen"_s)
    {
        // Goes through the input fields and the button as a person would, so that the form's own
        // handling is covered along with the preview.
        d<QLineEdit>("txtProperty")->setText(name);
        d<QComboBox>("cboProDatatyp")->setEditText(type);
        d<QComboBox>("cboProAccess")->setCurrentText(access);
        d<QPushButton>("btnProperty")->click();
    }

    void addMethod(const QString& name)
    {
        d<QLineEdit>("txtMethode")->setText(name);
        d<QComboBox>("cboMethodeSichtbar")->setEditText(u"public"_s);
        d<QComboBox>("cboMethodeReturn")->setEditText(u"kein"_s);
        d<QPushButton>("btnMethode")->click();
    }

    static QString setting(const char* name)
    {
        // A new store is made for each call, so the value comes from what the window has stored. A
        // missing value shows as "(keiner)" and can be told from an empty one.
        return QString::fromStdString(QtSettingsStore().readText(name).value().value_or("(keiner)"));
    }

    // Deletes the file of a default-constructed store, which is also where the window keeps its
    // settings.
    static void forgetSettings() { QFile::remove(QtSettingsStore().location()); }

private slots:
    void init()
    {
        // This has to come first: the window takes up its settings while it is built, so a file
        // removed later would still have handed it those of the previous test.
        forgetSettings();
        designer_ = std::make_unique<TDesignerFixture>();
    }
    // The window goes before the next init() removes the settings file, so that no old window is
    // left to write it again.
    void cleanup() { designer_.reset(); }

    void offAtFirstStartThenKeptWithItsWidth()
    {
        QVERIFY(!dock()->isVisible());
        auto* view = form()->menuBar()->findChild<QMenu*>(u"Ansicht1"_s);
        QVERIFY(view);
        QCOMPARE(view->title(), u"&Ansicht"_s);
        QVERIFY(view->actions().contains(toggle()));
        QCOMPARE(toggle()->text(), u"&Vorschau"_s);
        QVERIFY(toggle()->isCheckable());
        QVERIFY(!toggle()->isChecked());
        QVERIFY(!toggle()->shortcut().isEmpty());
        QCOMPARE(dock()->pane()->accessibleName(), u"Vorschau"_s);
        QCOMPARE(dock()->findings()->accessibleName(), u"Hinweise"_s);
        QVERIFY(dock()->pane()->isReadOnly());

        turnOn();
        QVERIFY(dock()->isVisible());
        QVERIFY(toggle()->isChecked());
        form()->resizeDocks({dock()}, {333}, Qt::Horizontal);
        // The width is stored with a delay, so it is waited for. It has to be there before the
        // next fixture is made, because that window is built while this one still exists.
        QTRY_COMPARE_WITH_TIMEOUT(setting("Preview_Width"), u"333"_s, 5000);
        QCOMPARE(setting("Preview_Visible"), u"1"_s);

        // The next start shows it again, as wide as it was left.
        designer_ = std::make_unique<TDesignerFixture>();
        QVERIFY(dock()->isVisible());
        QVERIFY(toggle()->isChecked());
        // The width may settle after the window has been built, so this one is waited for while
        // events run; visibility is right at once.
        QTRY_COMPARE(dock()->width(), 333);

        toggle()->trigger();
        QVERIFY(!dock()->isVisible());
        // Hiding is stored at once: the value is compared without waiting, and the next window
        // depends on it.
        QCOMPARE(setting("Preview_Visible"), u"0"_s);
        designer_ = std::make_unique<TDesignerFixture>();
        QVERIFY(!dock()->isVisible());
    }

    void followsEveryKindOfChangeAndLeavesThePanesAlone()
    {
        turnOn();
        // The C# class of the fresh designer: no name, no namespace, XML comments.
        QCOMPARE(toQ(dock()->pane()->lines()),
                 toQ({"  ", "  ", "namespace ", "{", "    #region Enums", "", "    #endregion", "     ///<summary>",
                      "    ///", "    ///</summary>", "    public  class ", "    {", "    #region Structs", "",
                      "    #endregion", "    }", "}"}));
        // Something in the designer's own panes that the preview must not touch.
        d<QPushButton>("Button2")->click();
        auto* pages = d<QTabWidget>("PageControl1");
        // Page 0 is chosen so that a preview update which switched pages would show in the index
        // checked after each step.
        pages->setCurrentIndex(0);
        const Lines source = d<CodePane>("quellcode")->lines();
        const Lines example = d<CodePane>("Example")->lines();
        // Counted after Button2 has run, so that the comparison after the loop covers the steps
        // alone.
        const qsizetype messages = designer_->interaction.messages.size();

        const std::vector<std::pair<const char*, std::function<void()>>> steps = {
            {"typing the class name", [&] { QTest::keyClicks(d<QLineEdit>("txtKlassenname"), u"Kunde"_s); }},
            {"typing the base class", [&] { QTest::keyClicks(d<QLineEdit>("txtErben"), u"Person"_s); }},
            {"a class modifier", [&] { d<QComboBox>("cboModi")->setEditText(u"sealed"_s); }},
            {"the comment form", [&] { d<QComboBox>("cboKommentare")->setCurrentIndex(1); }},
            {"the access level", [&] { d<QComboBox>("cboZugriffebene")->setEditText(u"internal"_s); }},
            {"adding a property", [&] { addProperty(u"Name"_s); }},
            {"adding another", [&] { addProperty(u"Alter"_s, u"int"_s, u"lesen"_s); }},
            {"adding a method", [&] { addMethod(u"Speichern"_s); }},
            {"moving a property", [&] { form()->session().moveEntry(TDesignList::Properties, 1, 0); }},
            {"moving it back", [&] { form()->session().moveEntry(TDesignList::Properties, 0, 1); }},
            {"changing a property in place",
             [&] { QVERIFY(form()->session().replaceEntry(0, TPropertyEntry{"Vorname", "string", "lesen"})); }},
            {"ToDo comments", [&] { d<QCheckBox>("chkToDo")->setChecked(true); }},
            {"deleting a property",
             [&] {
                 // Row 0 is Vorname by now, put in the place of Name, so Alter is the property
                 // that stays and turns up in the Delphi text at the end.
                 auto* list = d<TReportList>("Eigenschaften");
                 list->selectRow(0);
                 list->findChild<QAction*>(u"Eintraglschen1"_s)->trigger();
             }},
            {"clearing the methods",
             [&] { d<TReportList>("Methoden")->findChild<QAction*>(u"Listelschen1"_s)->trigger(); }},
            {"undoing the clearing", [&] { action(form(), u"Rueckgaengig1"_s)->trigger(); }},
            {"clearing them once more",
             [&] { d<TReportList>("Methoden")->findChild<QAction*>(u"Listelschen1"_s)->trigger(); }},
            {"an event and OK",
             [&] {
                 auto* events = designer_->dialogs().events;
                 control<QLineEdit>(events, u"Ereignis"_s)->setText(u"Geaendert"_s);
                 control<QPushButton>(events, u"Button1"_s)->click();
                 control<QPushButton>(events, u"OKBtn"_s)->click();
             }},
            {"the namespace and OK",
             [&] {
                 auto* spaces = designer_->dialogs().namespaces;
                 control<QLineEdit>(spaces, u"namespace"_s)->setText(u"Firma"_s);
                 control<QPushButton>(spaces, u"Button1"_s)->click();
             }},
            {"an import and OK",
             [&] {
                 auto* spaces = designer_->dialogs().namespaces;
                 control<QLineEdit>(spaces, u"txtusing"_s)->setText(u"System.IO"_s);
                 control<QPushButton>(spaces, u"btnusing"_s)->click();
                 control<QPushButton>(spaces, u"Button1"_s)->click();
             }},
            {"an enumeration member and the enumeration taken over",
             [&] {
                 TEnumerationDialog* e = designer_->dialogs().enumeration;
                 control<QLineEdit>(e, u"txtEnumName"_s)->setText(u"Farbe"_s);
                 control<QLineEdit>(e, u"txtMemName"_s)->setText(u"Rot"_s);
                 control<QPushButton>(e, u"btnAdd"_s)->click();
                 // The code is set directly, so Gruen gets in although it was not entered through
                 // txtMemName; Button1 then takes over the text as it stands.
                 e->txtCode()->setLines({"enum Farbe { Rot, Gruen }"});
                 control<QPushButton>(e, u"Button1"_s)->click();
             }},
            {"the enumeration taken over",
             [&] {
                 TEnumerationDialog* e = designer_->dialogs().enumeration;
                 e->txtCode()->setLines({"enum Farbe { Rot }"});
                 control<QPushButton>(e, u"Button1"_s)->click();
             }},
            {"the structure taken over",
             [&] {
                 TStructureDialog* s = designer_->dialogs().structure;
                 s->txtCode()->setLines({"struct Punkt { }"});
                 // In spite of its name, btnAbbrechen hands the structure to the design here: the
                 // loop requires the pane to change after this click.
                 control<QPushButton>(s, u"btnAbbrechen"_s)->click();
             }},
            {"another language", [&] { designer_->pick(TTargetLanguage::VBNet); }},
            {"Delphi, whose unit is not asked for", [&] { designer_->pick(TTargetLanguage::Delphi2007); }},
        };
        for (const auto& [what, step] : steps) {
            const Lines before = dock()->pane()->lines();
            change(step);
            // A failed wait ends change() and not this loop, so the failure is asked for here, and
            // QFAIL adds which step it was.
            if (QTest::currentTestFailed())
                QFAIL(what);
            // Equality with Generate shows that the pane is current. The check after it is needed
            // too: a step without effect would leave pane and model equal as well.
            QVERIFY2(dock()->pane()->lines() == generated(), what);
            QVERIFY2(dock()->pane()->lines() != before, what);
            QVERIFY2(d<CodePane>("quellcode")->lines() == source, what);
            QVERIFY2(d<CodePane>("Example")->lines() == example, what);
            QVERIFY2(pages->currentIndex() == 0, what);
        }
        QCOMPARE(designer_->interaction.messages.size(), messages); // nothing asked, nothing said
        QVERIFY(dock()->pane()->styler() == TStyler::Pascal);
        QVERIFY(!dock()->pane()->caseSensitive());

        // Generate then writes what the preview showed (the unit name box left at its default).
        designer_->interaction.inputAnswers.push_back(u"Unit1"_s);
        // Copied before Button2 is clicked, so that Generate is held to what the preview showed
        // without having asked anything.
        const Lines shown = dock()->pane()->lines();
        // Of all the steps, Delphi 2007 keeps the name and the read-only property; it has no
        // namespace, events, enumeration or structure.
        QCOMPARE(toQ(shown), toQ({"unit Unit1;", "    ", "    ", "interface", "    ", "  type", "    Kunde= class",
                                  "    strict private", "        fAlter: int;", "    public",
                                  "        property Alter: int read fAlter;", "  end;", "implementation", "end."}));
        // Generating Delphi asks for the unit name and uses up the answer queued above. With an
        // empty queue the question would be recorded as unscripted and return no text.
        d<QPushButton>("Button2")->click();
        QCOMPARE(d<CodePane>("quellcode")->lines(), shown);
    }

    void followsOpeningAndNewClass()
    {
        turnOn();
        TClassModel m;
        m.language = TTargetLanguage::Java;
        m.className = "Konto";
        m.properties = {{"Saldo", "double", "lesen"}};
        // The model brings its own language, so opening it also switches the preview from the C#
        // of a fresh designer to Java.
        change([&] { designer_->openDocument(m); });
        QCOMPARE(toQ(dock()->pane()->lines()),
                 toQ({"class Konto {", "    private double fSaldo ;", "", "    //Eigenschaften", "    //Saldo",
                      "    public double GetSaldo() {", "        return fSaldo;", "    }", "", "}"}));

        change([&] { action(form(), u"NeueKlasse1"_s)->trigger(); });
        QCOMPARE(toQ(dock()->pane()->lines()), toQ({"class  {", "", "", "}"})); // Java stays
        // An empty name gives one row saying that it is missing, and no second one about an
        // invalid identifier.
        QCOMPARE(findingRows(), QStringList{u"Klassenname: Der Name fehlt."_s});
    }

    void hostileDesignsNeverBlockAKeyAndCapTheFindingsList()
    {
        turnOn();
        // 100,000 properties named "class": one finding each, the list shows the first few hundred.
        TClassModel m;
        m.language = TTargetLanguage::CSharp;
        m.className = "Kunde";
        m.properties.assign(100'000, TPropertyEntry{"class", "int", "schreiben/lesen"});
        change([&] { designer_->openDocument(m); });
        const QStringList rows = findingRows();
        QCOMPARE(rows.size(), TPreviewDock::kMaxShownFindings + 1);
        QCOMPARE(rows[0], u"Eigenschaft 1: \"class\" ist ein reserviertes Wort in C# für Framework 1.0 - 3.5."_s);
        // The number fits 199,999 findings with 300 of them shown: 100,000 for the reserved word,
        // and 99,999 for the entries whose name an earlier one already has.
        QCOMPARE(rows.last(), u"… und 199699 weitere Hinweise"_s);

        // The key's change starts the work and returns; the pane follows once the worker is done.
        auto* name = d<QLineEdit>("txtKlassenname");
        // change() would wait for the result, but this part has to look at the state before it
        // arrives, so it uses a spy of its own.
        QSignalSpy updated(dock(), &TPreviewDock::updated);
        name->setText(u"Haendler"_s);
        dock()->updateNow();
        QVERIFY(dock()->updatePending());
        QVERIFY(!dock()->pane()->text().contains(u"Haendler"_s));
        QTRY_VERIFY_WITH_TIMEOUT(!updated.isEmpty() && !dock()->updatePending(), 20000);
        QVERIFY(dock()->pane()->text().contains(u"class Haendler"_s));

        // A 32,000-character class name: a finding quotes its first 100 characters, in the list and the mark.
        const QString longName = u"1"_s + QString(31'999, u'x');
        // The leading digit makes the name an invalid identifier, so that there is a finding to
        // quote it.
        change([&] { name->setText(longName); });
        QVERIFY(dock()->pane()->text().contains(u"class "_s + longName + u"\n"_s)); // drawn cut, kept whole
        const QStringList longRows = findingRows();
        QVERIFY(!longRows.isEmpty());
        QVERIFY2(longRows[0].size() <= 501, qPrintable(QString::number(longRows[0].size())));
        auto* classMark = name->findChild<QAction*>(u"KlassennameHinweis"_s);
        QVERIFY(classMark->toolTip().contains(u"\""_s + longName.left(100) + u"…\""_s));
        // Together with the check before, this fixes the cut exactly: 100 characters are quoted,
        // 101 are not.
        QVERIFY(!classMark->toolTip().contains(longName.left(101)));
    }

    void keepsItsScrollPositionAndMarksChangedLines()
    {
        TClassModel m;
        m.language = TTargetLanguage::CSharp;
        m.className = "Kunde";
        for (int i = 0; i < 60; ++i)
            m.properties.push_back({"Wert" + std::to_string(i), "int", "schreiben/lesen"});
        designer_->openDocument(m);
        turnOn();
        QVERIFY(markedLines().empty()); // the first text is no change

        CodePane* pane = dock()->pane();
        pane->setFirstVisibleLine(100);
        const Lines before = pane->lines();
        change([&] { d<QLineEdit>("txtKlassenname")->setText(u"Kaeufer"_s); });
        const Lines after = pane->lines();
        Lines renamed = before; // the name is all that changes
        // The inner search resumes at the place just replaced; it still ends, because Kaeufer does
        // not contain Kunde. The 5 is the length of Kunde.
        for (std::string& line : renamed)
            for (std::size_t at = line.find("Kunde"); at != std::string::npos; at = line.find("Kunde", at))
                line.replace(at, 5, "Kaeufer");
        QCOMPARE(after, renamed);
        QCOMPARE(pane->firstVisibleLine(), 100);
        // A new class name keeps the number of lines; exactly the lines that differ are marked.
        QCOMPARE(after.size(), before.size());
        std::set<int> differing;
        for (std::size_t i = 0; i < after.size(); ++i)
            if (after[i] != before[i])
                differing.insert(static_cast<int>(i));
        QVERIFY(!differing.empty());
        QVERIFY(markedLines() == differing);

        // A property added: exactly as many lines are marked as came in, those naming it among them;
        // the untouched start of the class is not.
        change([&] { addProperty(u"Neu"_s); });
        QCOMPARE(pane->firstVisibleLine(), 100);
        const Lines added = pane->lines();
        const std::set<int> marked = markedLines();
        // The text before with the new property's lines put in: its field after the others, and
        // its property after the last one (whose two closing lines the new one's match: the marks
        // start at the earlier pair).
        Lines unmarked;
        Lines came;
        // Splits the text by its markers with the order kept: marked lines go to came, the others
        // to unmarked. With correct marks, unmarked is the text from before the edit.
        for (std::size_t i = 0; i < added.size(); ++i)
            (marked.contains(static_cast<int>(i)) ? came : unmarked).push_back(added[i]);
        QCOMPARE(unmarked, after);
        QCOMPARE(toQ(came), toQ({"        private string fNeu ;", "            }", "        }", "     ///<summary>",
                                 "    ///Neu", "     ///</summary>", "     ///<returns></returns>",
                                 "        public string Neu", "        {", "            get", "            {",
                                 "                return fNeu;", "            }", "            set", "            {",
                                 "                fNeu = value;"}));
        QCOMPARE(marked.size(), added.size() - after.size());
        for (std::size_t i = 0; i < added.size(); ++i)
            if (QString::fromStdString(added[i]).contains(u"Neu"_s))
                QVERIFY(marked.contains(static_cast<int>(i)));
        QVERIFY(!marked.contains(0));

        // A change that the class code does not show (ToDo lines without methods) leaves no marks.
        change([&] { d<QCheckBox>("chkToDo")->toggle(); });
        // change() has returned although the text is the same, so the dock reports an update in
        // this case too, and that update clears the marks of the edit before.
        QCOMPARE(pane->lines(), added);
        QVERIFY(markedLines().empty());
    }

    void findingsAreListedAndMarkTheirRows()
    {
        turnOn();
        // Several edits share one wait. The events dialog is not confirmed with OKBtn: adding
        // through Button1 is enough for the event to reach the findings.
        change([&] {
            d<QLineEdit>("txtKlassenname")->setText(u"1Kunde"_s);
            addProperty(u"class"_s);
            addProperty(u"Name"_s);
            addProperty(u"Name"_s);
            addMethod(u"Run"_s);
            auto* events = designer_->dialogs().events;
            control<QLineEdit>(events, u"Ereignis"_s)->setText(u"Run"_s);
            control<QPushButton>(events, u"Button1"_s)->click();
        });
        const QString cs = u"C# für Framework 1.0 - 3.5"_s;
        // The class name comes first, then properties, then events, with entries counted from 1.
        // Of two equal names the later one gets the finding: Name stands at 2 and 3, and 3 is
        // listed. The method Run precedes the event Run, so the event is listed and the method row
        // stays unmarked.
        const QStringList expected{
            u"Klassenname: \"1Kunde\" ist kein gültiger Bezeichner in "_s + cs + u"."_s,
            u"Eigenschaft 1: \"class\" ist ein reserviertes Wort in "_s + cs + u"."_s,
            u"Eigenschaft 3: \"Name\" ist mehrfach vergeben."_s,
            u"Ereignis 1: \"Run\" ist mehrfach vergeben."_s,
        };
        QCOMPARE(findingRows(), expected);

        auto* properties = d<TReportList>("Eigenschaften");
        // A mark is an icon in the row's first column. Rows count from 0, so "Eigenschaft 1" is
        // row 0.
        const auto marked = [](TReportList* list, int row) {
            return !qvariant_cast<QIcon>(list->model()->index(row, 0).data(Qt::DecorationRole)).isNull();
        };
        const auto tip = [](TReportList* list, int row) {
            return list->model()->index(row, 0).data(Qt::ToolTipRole).toString();
        };
        QVERIFY(marked(properties, 0));
        QCOMPARE(tip(properties, 0), expected[1]);
        QVERIFY(!marked(properties, 1));
        QVERIFY(marked(properties, 2));
        QCOMPARE(tip(properties, 2), expected[2]);
        QVERIFY(!marked(d<TReportList>("Methoden"), 0));
        auto* events = control<TReportList>(designer_->dialogs().events, u"Ereignisse"_s);
        QVERIFY(marked(events, 0));
        QCOMPARE(tip(events, 0), expected[3]);
        // This pointer is used again after the name is corrected, so the action has to be hidden
        // then and not deleted.
        auto* classMark = d<QLineEdit>("txtKlassenname")->findChild<QAction*>(u"KlassennameHinweis"_s);
        QVERIFY(classMark && classMark->isVisible());
        QCOMPARE(classMark->toolTip(), expected[0]);

        // Put right, the marks go; a mark follows its row when an earlier row goes.
        change([&] {
            d<QLineEdit>("txtKlassenname")->setText(u"Kunde"_s);
            properties->selectRow(0);
            properties->findChild<QAction*>(u"Eintraglschen1"_s)->trigger();
        });
        // With the row of "class" gone, both Name rows move up: the finding changes from 3 to 2,
        // and the mark goes from row 2 to row 1.
        QCOMPARE(findingRows(), (QStringList{u"Eigenschaft 2: \"Name\" ist mehrfach vergeben."_s, expected[3]}));
        QVERIFY(!classMark->isVisible());
        QVERIFY(!marked(properties, 0));
        QVERIFY(marked(properties, 1));

        // Visual Basic .NET ignores case: "name" beside "Name".
        change([&] {
            designer_->pick(TTargetLanguage::VBNet);
            form()->session().replaceEntry(1, TPropertyEntry{"name", "string", "schreiben/lesen"});
        });
        QCOMPARE(findingRows(), (QStringList{u"Eigenschaft 2: \"name\" ist mehrfach vergeben."_s,
                                             u"Ereignis 1: \"Run\" ist mehrfach vergeben."_s}));

        // Without a preview there are no marks.
        toggle()->trigger();
        // Checked without waiting: turning the preview off removes the marks at once, although the
        // names still clash.
        QVERIFY(!marked(properties, 1));
        QVERIFY(!marked(events, 0));
    }
};

// The tests need widgets, so the main function must create a QApplication. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(PreviewTest)
#include "Preview_test.moc"
