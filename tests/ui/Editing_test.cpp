// Editing a design as people expect: undo and redo in "Bearbeiten", the window's keys from every
// kind of field, rows edited in place, moved and duplicated, the title of a class never saved, and
// the names the file dialogs propose.

#include "DesignerFixture.h"

#include "ui/CodePane.h"
#include "ui/EnumerationDialog.h"
#include "ui/NamespaceDialog.h"
#include "ui/ReportList.h"

#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTabWidget>
#include <QtTest>

#include <memory>

using namespace zentaric;
using namespace zentaric::ui;
using namespace Qt::StringLiterals;

// Cases change one designer's design either directly through its session or through keys and
// clicks, and then compare list rows, action captions, the session's model and the recorded
// messages. Keys need an active window and the right focus, which the focus helper sets up first.
// Session changes reach captions and title only when events run, hence the processEvents calls and
// the QTRY checks. Settings and data lie in a temporary folder per case, so a second fixture built
// within a case sees what the first one stored.
class EditingTest : public QObject {
    Q_OBJECT

private:
    // Declared before the fixture, so the folder outlives the designer that stores its settings
    // there.
    std::unique_ptr<QTemporaryDir> home_;
    // The helpers below go through this pointer at each call. They follow a case that puts in a
    // new fixture, but must not be used after a reset.
    std::unique_ptr<TDesignerFixture> designer_;

    TDesignerWindow* form() { return designer_->form; }
    TDesignerSession& session() { return form()->session(); }
    QAction* act(const char* name) { return action(form(), QString::fromLatin1(name)); }
    template <class T>
    T* c(const char* name) { return designer_->designer<T>(name); }

    // The focus in WIDGET of the active designer, as a person clicking into it leaves it.
    void focus(QWidget* widget)
    {
        QApplication::setActiveWindow(form());
        // A failed QVERIFY leaves only this helper, not the case that called it; the case is
        // marked as failed and runs on.
        QVERIFY(QTest::qWaitForWindowActive(form()));
        widget->setFocus();
        // Focus on a child counts too, for widgets built from others. Cases therefore send keys to
        // QApplication::focusWidget() where the exact receiver matters.
        QTRY_VERIFY(widget->hasFocus() || widget->isAncestorOf(QApplication::focusWidget()));
    }

    void addProperties(std::initializer_list<const char*> names)
    {
        // The rows go straight into the session, past the input fields, and read "A|int|lesen" in
        // the list. The events processed afterwards let the window catch up.
        for (const char* name : names)
            QVERIFY(session().addProperty({name, "int", "lesen"}));
        QCoreApplication::processEvents();
    }

private slots:
    void init()
    {
        home_ = std::make_unique<QTemporaryDir>();
        // The folders must be set before the fixture builds a designer that reads them.
        qputenv("XDG_CONFIG_HOME", home_->filePath(u"config"_s).toUtf8());
        qputenv("XDG_DATA_HOME", home_->filePath(u"data"_s).toUtf8());
        designer_ = std::make_unique<TDesignerFixture>();
        form()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form()));
    }

    void cleanup() { designer_.reset(); }

    void undoEntriesNameTheStepAndFollowTheStack()
    {
        QVERIFY(!act("Rueckgaengig1")->isEnabled());
        QVERIFY(!act("Wiederherstellen1")->isEnabled());
        c<QTabWidget>("tabFunktionen")->setCurrentIndex(1);
        c<QLineEdit>("txtProperty")->setText(u"Name"_s);
        c<QComboBox>("cboProDatatyp")->setEditText(u"string"_s);
        c<QPushButton>("btnProperty")->click();
        QCOMPARE(c<QLineEdit>("txtProperty")->text(), QString()); // ready for the next one
        // The caption is refreshed after the step, not within the click, so it is waited for.
        QTRY_COMPARE(act("Rueckgaengig1")->text(), u"&Rückgängig: Eigenschaft hinzufügen"_s);
        QVERIFY(act("Rueckgaengig1")->isEnabled());
        QVERIFY(!act("Wiederherstellen1")->isEnabled());

        act("Rueckgaengig1")->trigger();
        QCOMPARE(rows(c<TReportList>("Eigenschaften")), QStringList{});
        QTRY_COMPARE(act("Wiederherstellen1")->text(), u"&Wiederherstellen: Eigenschaft hinzufügen"_s);
        QVERIFY(!act("Rueckgaengig1")->isEnabled());
        // With no step left to undo, the caption falls back to the bare command without a step's
        // name.
        QCOMPARE(act("Rueckgaengig1")->text(), u"&Rückgängig"_s);
        act("Wiederherstellen1")->trigger();
        // No access was chosen in the fields, so "schreiben/lesen" is what the add uses by
        // default.
        QCOMPARE(rows(c<TReportList>("Eigenschaften")), QStringList{u"Name|string|schreiben/lesen"_s});

        // Typing into a field and leaving it is one step; its undo puts the text back.
        auto* name = c<QLineEdit>("txtKlassenname");
        focus(name);
        // Five keystrokes, but the step is made when the focus leaves the field, so a single undo
        // below empties it.
        QTest::keyClicks(name, u"Kunde"_s);
        focus(c<QLineEdit>("txtErben"));
        QTRY_COMPARE(act("Rueckgaengig1")->text(), u"&Rückgängig: Klassenname ändern"_s);
        act("Rueckgaengig1")->trigger();
        QCOMPARE(name->text(), QString());
        // The property added before the typing is next in line again, which shows that the typing
        // had put just one step on the stack.
        QTRY_COMPARE(act("Rueckgaengig1")->text(), u"&Rückgängig: Eigenschaft hinzufügen"_s);
    }

    void theWindowsKeysWinInEveryKindOfField_data()
    {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QKeySequence>("keys");
        // Redo stands here twice because it has two keys. Eight pairs on four widgets make 32
        // rows.
        const QList<std::pair<QString, QKeySequence>> commands = {
            {u"Klassenspeichern1"_s, QKeySequence(Qt::CTRL | Qt::Key_E)},
            {u"Rueckgaengig1"_s, QKeySequence(Qt::CTRL | Qt::Key_Z)},
            {u"Wiederherstellen1"_s, QKeySequence(Qt::CTRL | Qt::Key_Y)},
            {u"Wiederherstellen1"_s, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
            {u"Speichern1"_s, QKeySequence(Qt::CTRL | Qt::Key_S)},
            {u"Einstellungenladen1"_s, QKeySequence(Qt::CTRL | Qt::Key_O)},
            {u"Generieren1"_s, QKeySequence(Qt::Key_F5)},
            {u"NeueKlasse1"_s, QKeySequence(Qt::CTRL | Qt::Key_N)},
        };
        // A line edit, an editable combo box, a list and a pane of the design.
        for (const QString& widget : {u"txtErben"_s, u"cboProDatatyp"_s, u"Eigenschaften"_s, u"memEnum"_s})
            for (const auto& [entry, keys] : commands)
                QTest::addRow("%s %s", qPrintable(widget), qPrintable(keys.toString()))
                    << widget << entry << keys;
    }

    void theWindowsKeysWinInEveryKindOfField()
    {
        QFETCH(QString, widget);
        QFETCH(QString, entry);
        QFETCH(QKeySequence, keys);
        // Something to undo and something to redo.
        session().setBaseClass("Person");
        session().setClassName("Kunde");
        // Leaves the base class to undo and the class name to redo. Both actions must be enabled,
        // since a disabled one does not trigger on its key.
        session().undo();
        QCoreApplication::processEvents();
        // Cancelled dialogs for the keys that ask for a file; the other rows leave these answers
        // unused.
        designer_->interaction.saveAnswers.push_back(std::nullopt);
        designer_->interaction.openAnswers.push_back(std::nullopt);

        auto* field = control<QWidget>(form(), widget);
        // A field on a hidden page cannot take the focus. The combo box needs page 1 and the
        // enumeration pane page 3, while the other two can be reached with page 0 in front.
        const int page = widget == u"cboProDatatyp"_s ? 1 : widget == u"memEnum"_s ? 3 : 0;
        c<QTabWidget>("tabFunktionen")->setCurrentIndex(page);
        focus(field);
        QSignalSpy triggered(action(form(), entry), &QAction::triggered);
        QTest::keySequence(QApplication::focusWidget(), keys);
        // Line edits claim keys such as Ctrl+Z for themselves through Qt's shortcut override. A
        // count of 0 would mean the field kept the key, or that two actions share it, as Qt
        // triggers neither when a shortcut is ambiguous.
        QCOMPARE(triggered.count(), 1);
    }

    void theGeneratedPanesKeepTheirOwnUndo()
    {
        // Puts a step on the window's undo stack. If the key got through to the window's action,
        // the class name would be gone again and the last check would fail.
        session().setClassName("Kunde");
        QCoreApplication::processEvents();
        c<QTabWidget>("PageControl1")->setCurrentIndex(1);
        focus(c<CodePane>("quellcode"));
        QSignalSpy undone(act("Rueckgaengig1"), &QAction::triggered);
        QTest::keySequence(QApplication::focusWidget(), QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(undone.count(), 0);
        QCOMPARE(session().model().className, "Kunde");
    }

    void rowsMoveDuplicateAndGoByKeys()
    {
        addProperties({"A", "B", "C"});
        auto* list = c<TReportList>("Eigenschaften");
        focus(list);
        list->setCurrentIndex(list->model()->index(0, 0));
        QTest::keySequence(list, QKeySequence(Qt::ALT | Qt::Key_Down));
        // The first key turns A B C into B A C, the second into B C A. This works only because the
        // selection moves along with its row; a selection left on row 0 would move B the second
        // time.
        QTest::keySequence(list, QKeySequence(Qt::ALT | Qt::Key_Down));
        QCOMPARE(rows(list), (QStringList{u"B|int|lesen"_s, u"C|int|lesen"_s, u"A|int|lesen"_s}));
        QCOMPARE(list->selectedRow(), 2);
        QTest::keySequence(list, QKeySequence(Qt::ALT | Qt::Key_Down)); // the last row stays
        QTest::keySequence(list, QKeySequence(Qt::ALT | Qt::Key_Up));
        // The key at the last row changed nothing, so one step up takes A from row 2 to row 1.
        QCOMPARE(list->selectedRow(), 1);
        QTest::keySequence(list, QKeySequence(Qt::CTRL | Qt::Key_D));
        QCOMPARE(rows(list), (QStringList{u"B|int|lesen"_s, u"A|int|lesen"_s, u"A2|int|lesen"_s, u"C|int|lesen"_s}));
        // The copy goes directly below its source, gets a 2 after the name and is selected, so the
        // Delete that follows removes A2 and not A.
        QCOMPARE(list->selectedRow(), 2);
        QTest::keyClick(list, Qt::Key_Delete);
        QCOMPARE(rows(list), (QStringList{u"B|int|lesen"_s, u"A|int|lesen"_s, u"C|int|lesen"_s}));

        // One wording for every list's menu, with its mnemonics.
        QStringList captions;
        for (QAction* entry : list->actions())
            captions << entry->text();
        QCOMPARE(captions, (QStringList{u"Eintrag löschen"_s, u"Status"_s, u"Komplette Liste löschen"_s,
                                        u"&Duplizieren"_s, u"Nach &oben"_s, u"Nach &unten"_s}));
    }

    void aCellEditedInPlaceKeepsItsRowAndItsChecks()
    {
        addProperties({"A", "B"});
        auto* list = c<TReportList>("Eigenschaften");
        focus(list);
        list->setCurrentIndex(list->model()->index(0, 0));
        QTest::keyClick(list, Qt::Key_F2);
        // The view deletes a closed editor only later, so this search could still find the old
        // one. That is why pending deletions are sent before each further edit in this case.
        auto* editor = list->findChild<QLineEdit*>();
        QVERIFY(editor);
        editor->setText(u"Kennung"_s);
        QTest::keyClick(editor, Qt::Key_Return);
        // The delegate commits on Return once the editor has handled the key: in a queued call.
        QTRY_COMPARE(rows(list), (QStringList{u"Kennung|int|lesen"_s, u"B|int|lesen"_s}));

        // An empty name is refused with the add check's message; the row stays as it was.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the closed editor
        list->setCurrentIndex(list->model()->index(1, 0));
        // Return opens the editor as F2 does, so both keys are covered here.
        QTest::keyClick(list, Qt::Key_Return);
        editor = list->findChild<QLineEdit*>();
        QVERIFY(editor);
        editor->clear();
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(designer_->interaction.messages.size(), 1);
        QCOMPARE(rows(list), (QStringList{u"Kennung|int|lesen"_s, u"B|int|lesen"_s}));
        QCOMPARE(designer_->interaction.messages,
                 (QList<TShownMessage>{{u"information"_s, u"Hinweis"_s, u"Es ist kein Name vergeben"_s}}));

        // The access is picked from its fixed words.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Column 2 holds the access. It is edited with a combo box, not a line edit, so the editor
        // is searched for by type and object name.
        list->setCurrentIndex(list->model()->index(1, 2));
        QTest::keyClick(list, Qt::Key_F2);
        auto* access = list->findChild<QComboBox*>(u"cellChoice"_s);
        QVERIFY(access);
        QVERIFY(!access->isEditable());
        access->setCurrentIndex(2);
        QTest::keyClick(access, Qt::Key_Return);
        QTRY_COMPARE(rows(list), (QStringList{u"Kennung|int|lesen"_s, u"B|int|schreiben"_s}));
    }

    void aCellStillBeingEditedIsKeptOnCloseAndDiesWithTheWindow()
    {
        addProperties({"A", "B"});
        auto* list = c<TReportList>("Eigenschaften");
        // Leaves the editor open with a new text and presses no key to commit it; the two uses
        // below depend on that.
        const auto editRow = [&](int row, const QString& text) {
            focus(list);
            list->setCurrentIndex(list->model()->index(row, 0));
            QTest::keyClick(list, Qt::Key_F2);
            auto* editor = list->findChild<QLineEdit*>();
            QVERIFY(editor);
            editor->setText(text);
        };
        editRow(0, u"Kennung"_s);
        // Nothing has committed the new name so far, so closing the window has to take it over
        // into the session.
        QVERIFY(form()->close());
        QCOMPARE(session().model().properties.at(0).name, "Kennung"); // part of the work the recovery keeps

        // Destroyed with an editor open: its commit on the lost focus must not reach the session gone.
        form()->show();
        // Removes the editor of the first edit, so the next search in editRow finds the new one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        editRow(1, u"Nummer"_s);
        // Nothing is compared after this: the case passes when the destruction runs through
        // without a crash. The reset in cleanup then finds an empty pointer and does nothing.
        designer_.reset();
    }

    void dialogsAddOnEnterAndRemoveOnDelete()
    {
        TEnumerationDialog* enumeration = designer_->dialogs().enumeration;
        // The click does not come back while the dialog is open, so the steps inside the dialog
        // are handed over as a second function.
        whileModal(form(), [&] { c<QPushButton>("btnEnum")->click(); }, [&](QWidget*) {
            auto* name = control<QLineEdit>(enumeration, u"txtMemName"_s);
            auto* value = control<QLineEdit>(enumeration, u"txtMemWert"_s);
            name->setText(u"Rot"_s);
            value->setText(u"1"_s);
            QTest::keyClick(value, Qt::Key_Return);
            QCOMPARE(name->text(), QString());
            // Return in a dialog often presses a default button that closes it. Here it adds the
            // member, empties the fields and leaves the dialog open for the next one.
            QVERIFY(enumeration->isVisible());
        });
        QCOMPARE(session().model().enumModel.members, (std::vector<TEnumMember>{{"Rot", "1"}}));

        session().addImport("System");
        session().addImport("System.IO");
        TNamespaceDialog* namespaces = designer_->dialogs().namespaces;
        whileModal(form(), [&] { c<QPushButton>("btnNameSpace")->click(); }, [&](QWidget*) {
            auto* imports = control<TReportList>(namespaces, u"using"_s);
            // The key is the list's own: it needs the focus in the active dialog, as a click leaves it.
            QApplication::setActiveWindow(namespaces);
            QVERIFY(QTest::qWaitForWindowActive(namespaces));
            imports->setFocus();
            QTRY_VERIFY(imports->hasFocus());
            imports->setCurrentIndex(imports->model()->index(0, 0));
            QTest::keyClick(imports, Qt::Key_Delete);
        });
        // Only the selected row 0, "System", is gone.
        QCOMPARE(session().model().imports, std::vector<std::string>{"System.IO"});
    }

    void aClassNeverSavedShowsItsChangesInTheTitle()
    {
        QCoreApplication::processEvents();
        QCOMPARE(form()->windowTitle(), u"Zentaric 2.0"_s);
        session().setClassName("Kunde");
        // windowTitle() returns the text with the [*] placeholder still in it. Whether a star
        // appears there is decided by isWindowModified, which is checked separately.
        QTRY_COMPARE(form()->windowTitle(), u"Zentaric 2.0 - [*]Unbenannt"_s);
        QVERIFY(form()->isWindowModified());
        act("Rueckgaengig1")->trigger();
        QTRY_COMPARE(form()->windowTitle(), u"Zentaric 2.0"_s);
    }

    void fileDialogsProposeTheClassNameAndExportNamesThePath()
    {
        session().setClassName("Kunde");
        auto& asked = designer_->interaction;
        // Cancelling is enough here, because the dialog and its proposed name are recorded in any
        // case.
        asked.saveAnswers.push_back(std::nullopt);
        act("AlleEinstellungenspeichern1")->trigger();
        QCOMPARE(asked.fileDialogs.back().proposedName, u"Kunde.ztc"_s);

        const QString target = home_->filePath(u"Kunde.cs"_s);
        asked.saveAnswers.push_back(target);
        c<QPushButton>("Button2")->click(); // Generate first: the pane holds the design
        QCOMPARE(form()->statusBar()->currentMessage(), u"Quelltext generiert."_s);
        act("Klassenspeichern1")->trigger();
        QCOMPARE(asked.fileDialogs.back().proposedName, u"Kunde.cs"_s);
        const QString said = u"Klasse nach „%1“ exportiert."_s.arg(QDir::toNativeSeparators(target));
        QCOMPARE(asked.messages, (QList<TShownMessage>{{u"information"_s, u"Hinweis"_s, said}}));
        QCOMPARE(form()->statusBar()->currentMessage(), said);

        const QString document = home_->filePath(u"Kunde.ztc"_s);
        asked.saveAnswers.push_back(document);
        act("AlleEinstellungenspeichern1")->trigger();
        // Saving reports in the status bar, with the path in the platform's own separators.
        QCOMPARE(form()->statusBar()->currentMessage(),
                 u"Klasse in „%1“ gespeichert."_s.arg(QDir::toNativeSeparators(document)));
    }

    void exportAsksWhenTheDesignChangedSinceGenerate()
    {
        auto& asked = designer_->interaction;
        session().setClassName("Kunde");
        session().setBaseClass("Person");
        // The pane is generated while the base class is still set, so "Person" later tells the old
        // code from the new.
        c<QPushButton>("Button2")->click();
        QVERIFY(c<CodePane>("quellcode")->text().contains(u"Person"_s));
        // Changes the design after the last Generate, and from here on the pane is the older of
        // the two.
        session().setBaseClass("");
        // The question is recorded as one text with the button captions appended after bars; an
        // entry in choiceAnswers is the index of a button.
        const TShownMessage question{
            u"question"_s, u"Hinweis"_s,
            u"Der Klassencode ist älter als der Entwurf: Seit der letzten Änderung wurde nicht generiert. Der "
            u"Klassencode kann auch Änderungen enthalten, die Sie selbst gemacht haben."
            u"|Generieren und exportieren|Trotzdem exportieren|Abbrechen"_s};

        // Index 2 is "Abbrechen": the export ends before a file dialog opens.
        asked.choiceAnswers = {2};
        act("Klassenspeichern1")->trigger();
        QCOMPARE(asked.messages, QList<TShownMessage>{question});
        QVERIFY(asked.fileDialogs.empty());

        const QString target = home_->filePath(u"Kunde.cs"_s);
        asked.messages.clear();
        // Index 0 is "Generieren und exportieren".
        asked.choiceAnswers = {0};
        asked.saveAnswers = {target};
        act("Klassenspeichern1")->trigger();
        QFile written(target);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray text = written.readAll();
        QVERIFY(text.contains("Kunde"));
        // "Person" stood in the old pane text, so its absence from the file shows that the code
        // was generated again before it was written.
        QVERIFY(!text.contains("Person"));

        // Once the pane follows the design again, nothing is asked.
        asked.messages.clear();
        // Whether the question appears is settled before the file dialog, so a cancelled dialog is
        // enough here.
        asked.saveAnswers = {std::nullopt};
        act("Klassenspeichern1")->trigger();
        QCOMPARE(asked.messages, QList<TShownMessage>{});
    }

    void anExportBeforeAnyGenerateWritesTheDesignNotAnEmptyFile()
    {
        auto& asked = designer_->interaction;
        session().setClassName("Kunde");
        const QString target = home_->filePath(u"Kunde.cs"_s);

        // A pane that holds the person's own text, never generated, is exported as it is.
        c<CodePane>("quellcode")->setLines({"// eigener Text"});
        asked.saveAnswers = {target};
        act("Klassenspeichern1")->trigger();
        QFile own(target);
        QVERIFY(own.open(QIODevice::ReadOnly));
        // The single line of the pane is written with a carriage return and line feed at its end.
        QCOMPARE(own.readAll(), QByteArray("// eigener Text\r\n"));
        // Closed before the next export writes to the same path.
        own.close();

        // An empty pane holds nothing of the person's: the export writes the design on screen.
        c<CodePane>("quellcode")->setLines({});
        asked.messages.clear();
        asked.saveAnswers = {target};
        act("Klassenspeichern1")->trigger();
        QFile written(target);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray exported = written.readAll();
        QVERIFY2(exported.contains("class Kunde"), exported.constData());
        QCOMPARE(asked.messages.size(), 1); // the export's notice alone, no question
    }

    void codeCommandsActOnThePaneFocusedLast()
    {
        auto* source = c<CodePane>("quellcode");
        source->setLines({"class Kunde", "{", "    int Alter;", "}"});
        c<QTabWidget>("PageControl1")->setCurrentIndex(1);
        focus(source);
        act("CodeKopieren1")->trigger();
        // The copy takes the complete text of the pane, although nothing was selected in it.
        QCOMPARE(QApplication::clipboard()->text(), source->text());
        QVERIFY(source->text().startsWith(u"class Kunde\n{\n    int Alter;\n}"_s));

        // The search prompt is answered while the key is being handled, so the word must be queued
        // first.
        designer_->interaction.inputAnswers.push_back(u"alter"_s);
        QTest::keySequence(QApplication::focusWidget(), QKeySequence(Qt::CTRL | Qt::Key_F));
        QCOMPARE(designer_->interaction.messages.constLast().kind, u"input"_s);
        // "alter" finds "Alter", so the search does not look at upper and lower case.
        QCOMPARE(source->selectedText(), u"Alter"_s);
        designer_->interaction.inputAnswers.push_back(u"Fehlt"_s);
        act("Suchen1")->trigger();
        // A miss is told in the status bar, not in a message box.
        QCOMPARE(form()->statusBar()->currentMessage(), u"„Fehlt“ nicht gefunden."_s);
    }

    void splittersAndFoldersAreKeptForTheNextStart()
    {
        auto* split = c<QSplitter>("Splitter1");
        // The first part becomes 300 wide and the second takes the rest, so the sum stays the
        // same: 400 and 600 would become 300 and 700.
        split->setSizes({300, split->sizes().at(0) + split->sizes().at(1) - 300});
        // The sizes are read back because a splitter may adjust what it is given. The check for
        // 300 makes sure that the change really took hold.
        const QList<int> sizes = split->sizes();
        QCOMPARE(sizes.at(0), 300);
        QDir(home_->path()).mkdir(u"Klassen"_s);
        designer_->interaction.saveAnswers.push_back(home_->filePath(u"Klassen/Kunde.ztc"_s));
        act("AlleEinstellungenspeichern1")->trigger();
        // Sizes and folder have to be stored when close returns: the assignment below builds the
        // new designer first and only then destroys the old one.
        form()->close();

        designer_ = std::make_unique<TDesignerFixture>();
        QCOMPARE(c<QSplitter>("Splitter1")->sizes(), sizes);
        // The open dialog is cancelled, but the folder it was to begin in is recorded, and that is
        // the one of the last save.
        designer_->interaction.openAnswers.push_back(std::nullopt);
        act("Einstellungenladen1")->trigger();
        QCOMPARE(designer_->interaction.fileDialogs.back().folder, home_->filePath(u"Klassen"_s));
    }
};

QTEST_MAIN(EditingTest)
#include "Editing_test.moc"
