// The designer's current document: title, quick save, the recent documents, the recovery file,
// and the keys and mnemonics of its commands.

#include "ui/DesignerWindow.h"

#include "base/TextCoding.h"
#include "model/Texts.h"
#include "ui/QtSettingsStore.h"
#include "ui/DesktopConventions.h"
#include "ui/EventsDialog.h"
#include "ui/QtText.h"
#include "ui/NamespaceDialog.h"

#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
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

namespace zentaric::ui {
namespace {

constexpr int kRecoveryInterval = 30'000; // ms: a crash loses at most this much work
const char* const kRecentKey = "Recent_Documents";
constexpr std::size_t kMenuPathCharacters = 200;

QString recoveryFolder() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }

void setKeys(QAction* action, QKeySequence::StandardKey standard, const QKeySequence& fallback)
{
    // The platform's keys where Qt knows them; the usual one where it does not.
    QList<QKeySequence> keys = QKeySequence::keyBindings(standard);
    if (!keys.contains(fallback))
        keys.prepend(fallback);
    action->setShortcuts(keys);
}

QAction* insertMenuEntry(QMenu* menu, QAction* before, const QString& objectName, const QString& caption)
{
    auto* action = new QAction(caption, menu);
    action->setObjectName(objectName);
    menu->insertAction(before, action);
    return action;
}

} // namespace

void TDesignerWindow::buildDesktopCommands()
{
    auto* file = menuBar()->findChild<QMenu*>(QStringLiteral("Datei1"));
    NeueKlasse1->setText(QStringLiteral("&Neue Klasse"));
    Einstellungenladen1->setText(QStringLiteral("Klasse ö&ffnen"));
    ZuletztGeoeffnet1 = new QMenu(QStringLiteral("&Zuletzt geöffnet"), file);
    ZuletztGeoeffnet1->setObjectName(QStringLiteral("ZuletztGeoeffnet1"));
    file->insertMenu(AlleEinstellungenspeichern1, ZuletztGeoeffnet1);
    file->insertSeparator(AlleEinstellungenspeichern1);
    Speichern1 = insertMenuEntry(file, AlleEinstellungenspeichern1, QStringLiteral("Speichern1"),
                              QStringLiteral("&Speichern"));
    AlleEinstellungenspeichern1->setText(QStringLiteral("Speichern &unter …"));
    Klassenspeichern1->setText(QStringLiteral("Als Klassen &exportieren"));
    Quelltextdrucken1->setText(QStringLiteral("&Quelltext drucken"));
    Deklarationdrucken1->setText(QStringLiteral("&Deklaration drucken"));

    // Generating and compiling are buttons of the window; the menu shows their keys.
    auto* klasse = new QMenu(QStringLiteral("&Klasse"), menuBar());
    klasse->setObjectName(QStringLiteral("Klasse1"));
    menuBar()->insertMenu(menuBar()->actions().at(1), klasse);
    Generieren1 = insertMenuEntry(klasse, nullptr, QStringLiteral("Generieren1"), QStringLiteral("&Generieren"));
    Kompilieren1 = insertMenuEntry(klasse, nullptr, QStringLiteral("Kompilieren1"), QStringLiteral("&Kompilieren"));
    connect(klasse, &QMenu::aboutToShow, this, [this] { Kompilieren1->setEnabled(tbtn_Compile->isEnabled()); });
    Einstellungen1->setText(QStringLiteral("&Einstellungen"));
    Info1->setText(QStringLiteral("&Info"));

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

    connect(Speichern1, &QAction::triggered, this, [this] { Speichern1Click(); });
    connect(Generieren1, &QAction::triggered, Button2, &QPushButton::click);
    connect(Kompilieren1, &QAction::triggered, this, [this] {
        if (tbtn_Compile->isEnabled())
            tbtn_Compile->click();
    });

    addOnEnter(txtProperty, btnProperty);
    addOnEnter(txtMethode, btnMethode);
    addOnEnter(txtParameter, btnMethode);

    refreshTimer_ = new QTimer(this);
    refreshTimer_->setObjectName(QStringLiteral("documentRefresh"));
    refreshTimer_->setSingleShot(true);
    refreshTimer_->setInterval(0);
    connect(refreshTimer_, &QTimer::timeout, this, [this] { refreshDocumentState(); });
    recoveryTimer_ = new QTimer(this);
    recoveryTimer_->setObjectName(QStringLiteral("recoveryTimer"));
    recoveryTimer_->setInterval(kRecoveryInterval);
    connect(recoveryTimer_, &QTimer::timeout, this, [this] { showRecoveryText(recovery_->write()); });
    recovery_ = std::make_unique<TRecovery>(session_, ss(recoveryFolder()));

    QtSettingsStore settings;
    if (const auto read = settings.readText(kRecentKey); read && read.value())
        recent_ = TRecentDocuments(readStoredRecentDocuments(*read.value()));
    fillRecentMenu();
}

void TDesignerWindow::wireDesktopDialogs()
{
    addOnEnter(dialogs_.events->findChild<QLineEdit*>(QStringLiteral("Ereignis")),
               dialogs_.events->findChild<QPushButton*>(QStringLiteral("Button1")));
    addOnEnter(dialogs_.events->findChild<QLineEdit*>(QStringLiteral("Parameter")),
               dialogs_.events->findChild<QPushButton*>(QStringLiteral("Button1")));
    addOnEnter(dialogs_.namespaces->findChild<QLineEdit*>(QStringLiteral("txtusing")),
               dialogs_.namespaces->findChild<QPushButton*>(QStringLiteral("btnusing")));
    assignMnemonics(this);
    for (QWidget* dialog : findChildren<QDialog*>(Qt::FindDirectChildrenOnly))
        assignMnemonics(dialog);
}

void TDesignerWindow::Speichern1Click() { saveCurrentDocument(); }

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
    rememberDocument(pathText(written.value()));
    return true;
}

void TDesignerWindow::refreshDocumentState()
{
    refreshTimer_->stop();
    if (!shown_)
        return; // the design counts from the first show on
    // The recovery file follows whether there is unsaved work; the title's "*" says the same.
    const bool modified = recovery_->follow();
    if (session_.document().hasDocument()) {
        setWindowTitle(QStringLiteral("Zentaric 2.0 - [*]") + qs(session_.document().documentName()));
        setWindowModified(modified);
    } else {
        setWindowModified(false);
        setWindowTitle(QStringLiteral("Zentaric 2.0"));
    }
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
    fillRecentMenu();
}

void TDesignerWindow::fillRecentMenu()
{
    ZuletztGeoeffnet1->clear();
    int number = 0;
    for (const std::string& path : recent_.paths()) {
        ++number;
        const QString key = number < 10 ? QStringLiteral("&%1").arg(number) : QStringLiteral("1&0");
        // Shown as messages show names: no reversed text, no line break; "&" is no mnemonic here.
        QString shown = qs(displayText(path, kMenuPathCharacters));
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* entry = ZuletztGeoeffnet1->addAction(key + QStringLiteral("  ") + QDir::toNativeSeparators(shown));
        entry->setObjectName(QStringLiteral("Zuletzt%1").arg(number));
        entry->setData(pathText(path));
        connect(entry, &QAction::triggered, this, [this, path = pathText(path)] { OpenRecentDocument(path); });
    }
    ZuletztGeoeffnet1->setEnabled(number > 0);
}

void TDesignerWindow::OpenRecentDocument(const QString& path)
{
    if (!mayDiscardWork())
        return;
    if (!QFileInfo::exists(path)) {
        recent_.remove(pathBytes(path));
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

void TDesignerWindow::keepUnsavedWork()
{
    if (shown_)
        showRecoveryText(recovery_->close());
}

void TDesignerWindow::closeEvent(QCloseEvent* event)
{
    // Closing asks only when the recovery cannot keep unsaved work for the next start.
    if (shown_) {
        if (const std::optional<std::string> failed = recovery_->close()) {
            showRecoveryText(failed);
            const std::string question = *failed + "\n\n" + session_.unsavedWorkQuestion().value_or(std::string());
            switch (ui_.askUnsavedChanges(this, qs(question))) {
            case TUnsavedChoice::Save:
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
    }
    QMainWindow::closeEvent(event);
}

} // namespace zentaric::ui
