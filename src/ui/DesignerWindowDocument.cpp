// The designer's current document: title, quick save, the recent documents, the recovery file,
// and the keys and mnemonics of its commands.

#include "ui/DesignerWindow.h"

#include "base/TextCoding.h"
#include "model/MessageFormat.h"
#include "model/Texts.h"
#include "ui/CodePane.h"
#include "ui/QtSettingsStore.h"
#include "ui/DesktopConventions.h"
#include "ui/EventsDialog.h"
#include "ui/QtText.h"
#include "ui/EnumerationDialog.h"
#include "ui/NamespaceDialog.h"
#include "ui/StructureDialog.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QCheckBox>
#include <QClipboard>
#include <QSplitter>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

#include <filesystem>

namespace zentaric::ui {
namespace {

// The period of recoveryTimer_, which runs only while there is unsaved work: refreshDocumentState
// starts and stops it.
constexpr int kRecoveryInterval = 30'000; // ms: a crash loses at most this much work
const char* const kRecentKey = "Recent_Documents";
const char* const kGeometryKey = "Window_Geometry";
// A splitter's key is this prefix and its object name, so a renamed splitter no longer finds the
// state stored under its old name.
const QString kSplitterKey = QStringLiteral("Splitter_");
constexpr std::size_t kMenuPathCharacters = 200;

QString recoveryFolder() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }

// FALLBACK goes to the front only when the platform's list lacks it, and a menu shows the first
// key of an action. A platform without keys for STANDARD leaves just FALLBACK; one that lists it
// keeps its own order.
void setKeys(QAction* action, QKeySequence::StandardKey standard, const QKeySequence& fallback)
{
    // The platform's keys where Qt knows them; the usual one where it does not.
    QList<QKeySequence> keys = QKeySequence::keyBindings(standard);
    if (!keys.contains(fallback))
        keys.prepend(fallback);
    action->setShortcuts(keys);
}

// The menu is the action's parent and so deletes it; insertAction alone would not take ownership.
// With BEFORE null the entry goes to the end of the menu.
QAction* insertMenuEntry(QMenu* menu, QAction* before, const QString& objectName, const QString& caption)
{
    auto* action = new QAction(caption, menu);
    action->setObjectName(objectName);
    menu->insertAction(before, action);
    return action;
}

} // namespace

// Needs the menu bar, the buttons and fields of the pages and wiring_ to exist already: their
// pointers are used here and in buildEditCommands without a check.
void TDesignerWindow::buildDesktopCommands()
{
    auto* file = menuBar()->findChild<QMenu*>(QStringLiteral("Datei1"));
    NeueKlasse1->setText(qs(kUiNeueKlasseEntry));
    Einstellungenladen1->setText(qs(kUiKlasseOeffnenEntry));
    ZuletztGeoeffnet1 = new QMenu(qs(kUiZuletztGeoeffnetEntry), file);
    ZuletztGeoeffnet1->setObjectName(QStringLiteral("ZuletztGeoeffnet1"));
    // Each insertion goes directly before the same entry, so the order of these calls is the order
    // in the menu: recent documents, separator, "Speichern", "Speichern unter".
    file->insertMenu(AlleEinstellungenspeichern1, ZuletztGeoeffnet1);
    file->insertSeparator(AlleEinstellungenspeichern1);
    Speichern1 = insertMenuEntry(file, AlleEinstellungenspeichern1, QStringLiteral("Speichern1"),
                              qs(kUiSpeichernEntry));
    AlleEinstellungenspeichern1->setText(qs(kUiSpeichernUnterEntry));
    Klassenspeichern1->setText(qs(kUiAlsKlassenExportierenEntry));
    Quelltextdrucken1->setText(qs(kUiQuelltextDruckenEntry));
    Deklarationdrucken1->setText(qs(kUiDeklarationDruckenEntry));

    // Generating and compiling are buttons of the window; the menu shows their keys.
    auto* klasse = new QMenu(qs(kUiKlasseEntry), menuBar());
    klasse->setObjectName(QStringLiteral("Klasse1"));
    // Second place for now: buildEditCommands later inserts its menu at the same index, which
    // moves this one to the third.
    menuBar()->insertMenu(menuBar()->actions().at(1), klasse);
    Generieren1 = insertMenuEntry(klasse, nullptr, QStringLiteral("Generieren1"), qs(kUiGenerierenEntry));
    Kompilieren1 = insertMenuEntry(klasse, nullptr, QStringLiteral("Kompilieren1"), qs(kUiKompilierenEntry));
    // The entry takes over the tool button's state as the menu opens; nothing here follows the
    // button in between.
    connect(klasse, &QMenu::aboutToShow, this, [this] { Kompilieren1->setEnabled(tbtn_Compile->isEnabled()); });
    Einstellungen1->setText(qs(kUiEinstellungenEntry));
    Info1->setText(qs(kUiInfoEntry));

    setKeys(NeueKlasse1, QKeySequence::New, QKeySequence(Qt::CTRL | Qt::Key_N));
    setKeys(Einstellungenladen1, QKeySequence::Open, QKeySequence(Qt::CTRL | Qt::Key_O));
    setKeys(Speichern1, QKeySequence::Save, QKeySequence(Qt::CTRL | Qt::Key_S));
    setKeys(AlleEinstellungenspeichern1, QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    Klassenspeichern1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    Generieren1->setShortcut(QKeySequence(Qt::Key_F5));
    Kompilieren1->setShortcut(QKeySequence(Qt::Key_F7));
    setKeys(Quelltextdrucken1, QKeySequence::Print, QKeySequence(Qt::CTRL | Qt::Key_P));
    setKeys(Beenden1, QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q));
    setKeys(Info1, QKeySequence::HelpContents, QKeySequence(Qt::Key_F1));

    buildEditCommands();

    connect(Speichern1, &QAction::triggered, this, [this] { Speichern1Click(); });
    // Going through the button's click gives the key and the button one path, and a disabled
    // button ignores the key as it ignores the mouse.
    connect(Generieren1, &QAction::triggered, Button2, &QPushButton::click);
    // F7 can come without the menu having been opened, when the entry's state may be out of date,
    // so the tool button's own state decides.
    connect(Kompilieren1, &QAction::triggered, this, [this] {
        if (tbtn_Compile->isEnabled())
            tbtn_Compile->click();
    });

    addOnEnter(txtProperty, btnProperty);
    addOnEnter(txtMethode, btnMethode);
    addOnEnter(txtParameter, btnMethode);

    // An interval of 0 fires once control is back in the event loop. Being single-shot, it turns
    // several starts within one event into one refreshDocumentState.
    refreshTimer_ = new QTimer(this);
    refreshTimer_->setObjectName(QStringLiteral("documentRefresh"));
    refreshTimer_->setSingleShot(true);
    refreshTimer_->setInterval(0);
    connect(refreshTimer_, &QTimer::timeout, this, [this] { refreshDocumentState(); });
    // Only set up here, not started: its handler uses recovery_, which is created below.
    recoveryTimer_ = new QTimer(this);
    recoveryTimer_->setObjectName(QStringLiteral("recoveryTimer"));
    recoveryTimer_->setInterval(kRecoveryInterval);
    connect(recoveryTimer_, &QTimer::timeout, this, [this] { showRecoveryFailure(recovery_->write()); });
    recovery_ = std::make_unique<TRecovery>(session_, ss(recoveryFolder()));

    QtSettingsStore settings;
    // Two conditions: the reading succeeded, and a value was stored. Otherwise the list stays
    // empty without a message, and fillRecentMenu disables its submenu.
    if (const auto read = settings.readText(kRecentKey); read && read.value())
        recent_ = TRecentDocuments(readStoredRecentDocuments(*read.value()));
    fillRecentMenu();
}

void TDesignerWindow::buildEditCommands()
{
    auto* edit = new QMenu(qs(kUiBearbeitenEntry), menuBar());
    edit->setObjectName(QStringLiteral("Bearbeiten1"));
    // buildDesktopCommands has already put "Klasse" at index 1, so this menu lands to the left of
    // it.
    menuBar()->insertMenu(menuBar()->actions().at(1), edit);
    Rueckgaengig1 = insertMenuEntry(edit, nullptr, QStringLiteral("Rueckgaengig1"), qs(kUndoEntry));
    Wiederherstellen1 = insertMenuEntry(edit, nullptr, QStringLiteral("Wiederherstellen1"), qs(kRedoEntry));
    setKeys(Rueckgaengig1, QKeySequence::Undo, QKeySequence(Qt::CTRL | Qt::Key_Z));
    // Both usual redo keys, whichever the platform names.
    setKeys(Wiederherstellen1, QKeySequence::Redo, QKeySequence(Qt::CTRL | Qt::Key_Y));
    // The extra key is appended, not prepended, so the key the menu shows stays the one setKeys
    // put first; the check avoids listing it twice.
    if (const QKeySequence shiftZ(Qt::CTRL | Qt::SHIFT | Qt::Key_Z); !Wiederherstellen1->shortcuts().contains(shiftZ))
        Wiederherstellen1->setShortcuts(Wiederherstellen1->shortcuts() << shiftZ);
    connect(Rueckgaengig1, &QAction::triggered, this, [this] { UndoClick(); });
    connect(Wiederherstellen1, &QAction::triggered, this, [this] { RedoClick(); });
    // Gives both entries their first state, so it has to come after both were created.
    showHistory();
    edit->addSeparator();
    QAction* copy = insertMenuEntry(edit, nullptr, QStringLiteral("CodeKopieren1"), qs(kUiCodeKopierenEntry));
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    QAction* find = insertMenuEntry(edit, nullptr, QStringLiteral("Suchen1"), qs(kUiSuchenEntry));
    setKeys(find, QKeySequence::Find, QKeySequence(Qt::CTRL | Qt::Key_F));
    connect(copy, &QAction::triggered, this, [this] { CopyCodeClick(); });
    connect(find, &QAction::triggered, this, [this] { FindInPaneClick(); });

    // A field's edit is one step until the focus leaves it; the code commands act on the pane
    // that had the focus last.
    connect(qApp, &QApplication::focusChanged, wiring_, [this](QWidget*, QWidget* now) {
        session_.endTyping();
        for (QWidget* w = now; w; w = w->parentWidget())
            if (auto* pane = qobject_cast<CodePane*>(w); pane && pane->window() == this) {
                lastPane_ = pane;
                break;
            }
    });
    // Installed on the application, the filter sees the events of every widget, those of the
    // dialogs included; eventFilter sorts them out by window.
    qApp->installEventFilter(this);
}

void TDesignerWindow::showHistory()
{
    // The named text needs both a possible step and a name for it: with CAN true and STEP empty
    // the entry is enabled but keeps its bare text.
    const auto entry = [](QAction* action, bool can, const std::string& step, const char* bare, const char* named) {
        action->setEnabled(can);
        action->setText(can && !step.empty() ? qs(formatMessage(named, {step})) : qs(bare));
    };
    entry(Rueckgaengig1, session_.canUndo(), session_.undoText(), kUndoEntry, kUndoNamed);
    entry(Wiederherstellen1, session_.canRedo(), session_.redoText(), kRedoEntry, kRedoNamed);
}

// The entries are set at once instead of waiting for refreshDocumentState, which also does nothing
// before the first show.
void TDesignerWindow::UndoClick()
{
    session_.undo();
    showHistory();
}

void TDesignerWindow::RedoClick()
{
    session_.redo();
    showHistory();
}

// Until a pane of this window has had the focus, the class code pane stands in, so the callers
// always have a pane.
CodePane* TDesignerWindow::focusedPane() const { return lastPane_ ? lastPane_ : quellcode; }

void TDesignerWindow::CopyCodeClick()
{
    QApplication::clipboard()->setText(focusedPane()->text());
    statusBar()->showMessage(qs(kCodeCopied));
}

void TDesignerWindow::FindInPaneClick()
{
    CodePane* pane = focusedPane();
    // A cancelled or empty prompt leaves lastSearch_ alone, so the next prompt still offers the
    // last text searched for.
    const std::optional<QString> wanted = ui_.inputText(this, qs(kFindCaption), qs(kFindPrompt), lastSearch_);
    if (!wanted || wanted->isEmpty())
        return;
    lastSearch_ = *wanted;
    // From the cursor on, wrapping at the end; case aside.
    if (!pane->findFirst(*wanted, false, false, false, true))
        statusBar()->showMessage(qs(formatMessage(kNotFound, {ss(*wanted)})));
    pane->setFocus();
}

// The splitters must exist and have their names by now, since they are looked up among the
// window's children.
void TDesignerWindow::restoreWindowState()
{
    QtSettingsStore settings;
    // The stored text is Base64, because the saved states are binary. A value that is missing or
    // cannot be read gives an empty array, and the callers then leave the default layout.
    const auto bytes = [&settings](const char* key) {
        const auto read = settings.readText(key);
        return read && read.value() ? QByteArray::fromBase64(QByteArray::fromStdString(*read.value())) : QByteArray();
    };
    if (const QByteArray geometry = bytes(kGeometryKey); !geometry.isEmpty())
        restoreGeometry(geometry);
    // Only named splitters: an unnamed one has no key of its own.
    for (QSplitter* splitter : findChildren<QSplitter*>())
        if (!splitter->objectName().isEmpty())
            if (const QByteArray state = bytes(qPrintable(kSplitterKey + splitter->objectName())); !state.isEmpty())
                splitter->restoreState(state);
}

void TDesignerWindow::storeWindowState()
{
    QtSettingsStore settings;
    // A failed write is dropped on purpose: this runs while the window closes, and a lost layout
    // is no reason to hold that up.
    const auto store = [&settings](const QString& key, const QByteArray& value) {
        (void)settings.writeText(ss(key), value.toBase64().toStdString());
    };
    store(QString::fromLatin1(kGeometryKey), saveGeometry());
    for (QSplitter* splitter : findChildren<QSplitter*>())
        if (!splitter->objectName().isEmpty())
            store(kSplitterKey + splitter->objectName(), splitter->saveState());
}

// OPTIONS is a copy; without a stored folder it goes back with the folder it came with.
TFileDialogOptions TDesignerWindow::inFolder(TFileDialogOptions options, const char* folderKey) const
{
    QtSettingsStore settings;
    if (const auto read = settings.readText(folderKey); read && read.value())
        options.folder = qs(*read.value());
    return options;
}

// Keeps the folder of the chosen file, not the file: "/work/a/Foo.cs" is stored as "/work/a".
void TDesignerWindow::rememberFolder(const char* folderKey, const QString& chosen)
{
    QtSettingsStore settings;
    (void)settings.writeText(folderKey, ss(QFileInfo(chosen).absolutePath()));
}

bool TDesignerWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Qt sends ShortcutOverride to the focused widget before it looks for a shortcut. A widget
    // that accepts it gets the key as ordinary input and the shortcut does not run, so this is the
    // moment to step in.
    if (event->type() != QEvent::ShortcutOverride)
        return QMainWindow::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this)
        return false;
    // Collected at the first key press and then kept, so keys given to an entry later are not
    // seen. Only the direct entries of each menu are taken; the recent documents, one level
    // deeper, are deleted and rebuilt by fillRecentMenu and must not be held here.
    if (windowKeys_.empty())
        for (QAction* menu : menuBar()->actions())
            if (menu->menu())
                for (QAction* entry : menu->menu()->actions())
                    for (const QKeySequence& keys : entry->shortcuts())
                        windowKeys_.emplace_back(keys, entry);
    const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
    for (const auto& [keys, entry] : windowKeys_) {
        // A disabled entry does not claim its key: with nothing to undo in the session, Ctrl+Z in
        // a line edit reaches the field's own undo.
        if (keys != pressed || !entry->isEnabled())
            continue;
        // The generated code panes are no part of the design: their own undo undoes their edits.
        const bool ownUndo = entry == Rueckgaengig1 || entry == Wiederherstellen1;
        // isAncestorOf is false for the widget itself, hence the separate comparisons with the
        // panes.
        if (ownUndo && (quellcode->isAncestorOf(widget) || widget == quellcode || Example->isAncestorOf(widget)
                        || widget == Example))
            return false;
        event->ignore(); // not the field's: the shortcut runs
        return true;
    }
    return false;
}

// Needs dialogs_ to be filled: the four dialogs used here are dereferenced without a check.
void TDesignerWindow::wireDesktopDialogs()
{
    addOnEnter(dialogs_.events->findChild<QLineEdit*>(QStringLiteral("Ereignis")),
               dialogs_.events->findChild<QPushButton*>(QStringLiteral("Button1")));
    addOnEnter(dialogs_.events->findChild<QLineEdit*>(QStringLiteral("Parameter")),
               dialogs_.events->findChild<QPushButton*>(QStringLiteral("Button1")));
    for (const char* field : {"txtMemName", "txtMemWert"})
        addOnEnter(dialogs_.enumeration->findChild<QLineEdit*>(QString::fromLatin1(field)),
                   dialogs_.enumeration->findChild<QPushButton*>(QStringLiteral("btnAdd")));
    addOnEnter(dialogs_.structure->findChild<QLineEdit*>(QStringLiteral("txtdtName")),
               dialogs_.structure->findChild<QPushButton*>(QStringLiteral("btnAdd")));
    addOnEnter(dialogs_.namespaces->findChild<QLineEdit*>(QStringLiteral("txtusing")),
               dialogs_.namespaces->findChild<QPushButton*>(QStringLiteral("btnusing")));
    assignMnemonics(this);
    // Reaches only dialogs whose parent is the window itself, not ones nested in another dialog.
    for (QWidget* dialog : findChildren<QDialog*>(Qt::FindDirectChildrenOnly))
        assignMnemonics(dialog);
}

void TDesignerWindow::Speichern1Click() { saveCurrentDocument(); }

// A cancelled dialog and a failed write both give false, so mayDiscardWork and closeEvent treat
// them alike and keep the work.
bool TDesignerWindow::saveCurrentDocument()
{
    if (session_.document().hasDocument())
        return saveDocumentTo(pathText(session_.document().path()));
    const auto name = ui_.saveFileName(this, fileDialogOptions(TDesignerSession::documentDialog(true)));
    return name && saveDocumentTo(*name);
}

bool TDesignerWindow::mayDiscardWork()
{
    const std::optional<std::string> question = session_.unsavedWorkQuestion();
    if (!question)
        return true;
    switch (ui_.askUnsavedChanges(this, qs(*question))) {
    case TUnsavedChoice::Save:
        // Choosing to save is not enough: if the save dialog is then cancelled or the write fails,
        // the design must not be replaced.
        return saveCurrentDocument();
    case TUnsavedChoice::Discard:
        return true;
    case TUnsavedChoice::Cancel:
        break;
    }
    return false;
}

bool TDesignerWindow::saveDocumentTo(const QString& confirmedPath)
{
    const TResult<std::string> written = session_.saveDocument(pathBytes(confirmedPath));
    if (!written)
        return false;
    // The path the session returns is remembered and shown, not the one passed in, so both name
    // the document as the session wrote it.
    rememberDocument(pathText(written.value()));
    statusBar()->showMessage(qs(formatMessage(kSavedTo, {ss(QDir::toNativeSeparators(pathText(written.value())))})));
    return true;
}

void TDesignerWindow::refreshDocumentState()
{
    // A direct call makes a pending one needless.
    refreshTimer_->stop();
    if (!shown_)
        return; // the design counts from the first show on
    // The recovery file follows whether there is unsaved work; the title's "*" says the same.
    const bool modified = recovery_->follow();
    showHistory();
    if (session_.document().hasDocument()) {
        setWindowTitle(qs(kUiWindowTitleOfDocument) + qs(session_.document().documentName()));
        setWindowModified(modified);
    } else if (modified) {
        setWindowTitle(qs(kUiWindowTitleOfDocument) + qs(kUntitledDocument));
        setWindowModified(true);
    } else {
        // Qt shows the modified mark through a "[*]" in the title and warns when a title without
        // one is marked. So the mark goes off before the plain title is set, while the branches
        // above set their title first.
        setWindowModified(false);
        setWindowTitle(qs(kUiWindowTitle));
    }
    // A running timer is left alone. Restarting it at each change would push the write back: with
    // edits at 0, 20 and 40 seconds the first write would come at 70 seconds instead of 30.
    if (!modified)
        recoveryTimer_->stop();
    else if (!recoveryTimer_->isActive())
        recoveryTimer_->start();
}

void TDesignerWindow::rememberDocument(const QString& path)
{
    recent_.add(pathBytes(path));
    storeRecentDocuments();
}

void TDesignerWindow::storeRecentDocuments()
{
    QtSettingsStore settings;
    if (const TResult<void> written = settings.writeText(kRecentKey, storedRecentDocuments(recent_.paths())); !written)
        statusBar()->showMessage(qs(written.failure().text));
    // Rebuilt even when the write failed: the menu shows the list in memory, which stays valid for
    // this run.
    fillRecentMenu();
}

void TDesignerWindow::fillRecentMenu()
{
    // clear deletes the entries the menu owns, and their connections go with them.
    ZuletztGeoeffnet1->clear();
    int number = 0;
    for (const std::string& path : recent_.paths()) {
        ++number;
        // Entries 1 to 9 get their digit as mnemonic, "&1" to "&9"; the tenth shows "10" with the
        // 0 as its key.
        const QString key = number < 10 ? QStringLiteral("&%1").arg(number) : QStringLiteral("1&0");
        // Shown as messages show names: no reversed text, no line break; "&" is no mnemonic here.
        QString shown = qs(displayText(path, kMenuPathCharacters));
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* entry = ZuletztGeoeffnet1->addAction(key + QStringLiteral("  ") + QDir::toNativeSeparators(shown));
        entry->setObjectName(QStringLiteral("Zuletzt%1").arg(number));
        // The caption is made for display, with doubled "&" and native separators, so the entry
        // carries the real path separately.
        entry->setData(pathText(path));
        // The path is captured by value, because the list it comes from may change while the menu
        // still stands.
        connect(entry, &QAction::triggered, this, [this, path = pathText(path)] { OpenRecentDocument(path); });
    }
    ZuletztGeoeffnet1->setEnabled(number > 0);
}

void TDesignerWindow::OpenRecentDocument(const QString& path)
{
    if (!mayDiscardWork())
        return;
    std::error_code unknown;
    // The overload with an error code answers false instead of throwing when the path cannot be
    // examined.
    if (!std::filesystem::exists(pathBytes(path), unknown)) {
        recent_.remove(pathBytes(path));
        // List and menu are brought up to date before the message, so they are already right while
        // it is open.
        storeRecentDocuments();
        showMessage(TOutcome::information(missingRecentDocumentMessage(pathBytes(QDir::toNativeSeparators(path)))));
        return;
    }
    OpenClassDocument(path);
}

void TDesignerWindow::showRecoveryText(const std::optional<std::string>& text)
{
    if (text)
        statusBar()->showMessage(qs(*text));
}

void TDesignerWindow::showRecoveryFailure(const TResult<void>& result)
{
    if (!result)
        statusBar()->showMessage(qs(result.failure().text));
}

// restore runs first, since its result names both the text for the status bar and the other
// recoveries; without others no question is asked.
void TDesignerWindow::restoreUnsavedWork()
{
    const TRecoveryStart start = recovery_->restore();
    showRecoveryText(start.status);
    // The others stay unless the person lets them go; closing the box keeps them.
    if (!start.others.empty() &&
        ui_.question(this, qs(kRecoveryOthersTitle), qs(keptRecoveriesText(start.others)), qs(kRecoveryDiscard),
                     qs(kRecoveryKeep)))
        recovery_->discard(start.others);
}

void TDesignerWindow::keepUnsavedWork()
{
    // Comes first, so that a cell's text is in the design before the recovery is closed. Unlike
    // closeEvent, a failure is only reported in the status bar and stops nothing.
    endCellEdits(true);
    if (shown_)
        showRecoveryFailure(recovery_->close());
}

void TDesignerWindow::closeEvent(QCloseEvent* event)
{
    // Closing asks only when the recovery cannot keep unsaved work for the next start. A cell still
    // being edited belongs to that work.
    endCellEdits(true);
    if (shown_) {
        // When the recovery closes without failure, the window closes without a question, whether
        // or not there is unsaved work.
        if (const TResult<void> closed = recovery_->close(); !closed) {
            showRecoveryFailure(closed);
            // The reason for the failure comes first, then the session's question; without one the
            // text ends after the reason.
            const std::string question = closed.failure().text + "\n\n" + session_.unsavedWorkQuestion().value_or(std::string());
            switch (ui_.askUnsavedChanges(this, qs(question))) {
            case TUnsavedChoice::Save:
                // The break leaves only the switch, and closing goes on. A save that did not
                // happen falls through to Cancel, so the window stays open with the work.
                if (saveCurrentDocument())
                    break;
                [[fallthrough]];
            case TUnsavedChoice::Cancel:
                event->ignore();
                return;
            case TUnsavedChoice::Discard:
                break;
            }
        }
        // Reached only when the close goes through; a window that was never shown does not
        // overwrite the stored layout.
        storeWindowState();
    }
    QMainWindow::closeEvent(event);
}

} // namespace zentaric::ui
