// The designer's update command: the class file of the design written or updated with the code
// written into its regions kept, after the person has seen what changes.

#include "ui/DesignerWindow.h"

#include "model/MessageFormat.h"
#include "model/Texts.h"
#include "ui/QtSettingsStore.h"
#include "ui/QtText.h"
#include "ui/UserInteraction.h"

#include <QAction>
#include <QMenu>
#include <QStatusBar>

namespace zentaric::ui {
namespace {

// Document path and class file path, one line each, pair after pair.
const char* const kClassFilesKey = "Class_Files";

// A setting that is missing and one that cannot be read both give an empty list, so the callers
// see no pairs instead of an error. Document paths stand at even positions, each with its class
// file path right behind it.
QStringList storedClassFiles()
{
    QtSettingsStore settings;
    const auto read = settings.readText(kClassFilesKey);
    return read && read.value() ? qs(*read.value()).split(QLatin1Char('\n')) : QStringList();
}

} // namespace

// Needs Klassenspeichern1 to exist already with its menu as parent, because the new entry is
// placed directly behind it there.
void TDesignerWindow::connectUpdateCommand()
{
    QMenu* file = qobject_cast<QMenu*>(Klassenspeichern1->parent());
    const QList<QAction*> entries = file->actions();
    const qsizetype exportAt = entries.indexOf(Klassenspeichern1);
    // When Klassenspeichern1 is the last entry, next is null, and insertAction with a null
    // position appends.
    QAction* next = exportAt + 1 < entries.size() ? entries.at(exportAt + 1) : nullptr;
    Klassendateiaktualisieren1 = new QAction(qs(kUpdateMenuEntry), file);
    Klassendateiaktualisieren1->setObjectName(QStringLiteral("Klassendateiaktualisieren1"));
    Klassendateiaktualisieren1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_U));
    file->insertAction(next, Klassendateiaktualisieren1);
    connect(Klassendateiaktualisieren1, &QAction::triggered, this, [this] { UpdateClassFileClick(); });
}

QString TDesignerWindow::classFileOfDocument(const QString& document) const
{
    const QStringList pairs = storedClassFiles();
    // Steps by two so that only document paths are compared, never class file paths. An empty
    // document path matches nothing, and a last line without a partner is not looked at.
    for (qsizetype i = 0; !document.isEmpty() && i + 1 < pairs.size(); i += 2) {
        if (pairs.at(i) == document)
            return pairs.at(i + 1);
    }
    return {};
}

void TDesignerWindow::rememberClassFile(const QString& document, const QString& classFile)
{
    // A path with a line break cannot be kept in this form; it is asked for again next time.
    if (document.isEmpty() || document.contains(QLatin1Char('\n')) || classFile.contains(QLatin1Char('\n')) ||
        classFileOfDocument(document) == classFile)
        return;
    QStringList pairs = storedClassFiles();
    // The old pair is taken out and the new one goes to the end: A, x, B, y with z remembered for
    // A becomes B, y, A, z.
    for (qsizetype i = 0; i + 1 < pairs.size(); i += 2) {
        if (pairs.at(i) == document) {
            pairs.remove(i, 2);
            break;
        }
    }
    if (pairs.size() % 2 != 0)
        pairs.clear(); // not what this command wrote: started afresh
    pairs << document << classFile;
    QtSettingsStore settings;
    if (const TResult<void> written = settings.writeText(kClassFilesKey, ss(pairs.join(QLatin1Char('\n')))); !written)
        statusBar()->showMessage(qs(written.failure().text));
}

// Settles the target path, prepares the update, asks the person and only then applies it. The path
// is remembered once the file proved up to date or was written, so cancelling or failing stores
// nothing.
void TDesignerWindow::UpdateClassFileClick()
{
    const QString document = currentDocument();
    QString target = classFileOfDocument(document);
    // Asked on the first update of a document, and each time for a document without a path, since
    // rememberClassFile() keeps nothing for that.
    if (target.isEmpty()) {
        PrepareExportDialog();
        const auto chosen = ui_.saveFileName(this, fileDialogOptions(session_.exportDialog()));
        if (!chosen)
            return;
        target = *chosen;
    }
    const TResult<TClassFileUpdate> prepared = session_.classFileUpdate(ss(target));
    if (!prepared) {
        showMessage(prepared.failure());
        return;
    }
    // Refers into prepared, which therefore has to live until the last use of update.
    const TClassFileUpdate& update = prepared.value();
    if (!update.changed()) {
        // Remembered although nothing is written, so that a file just picked in the dialog is not
        // asked for again.
        rememberClassFile(document, qs(update.path));
        statusBar()->showMessage(qs(formatMessage(kUpdateUpToDate, {update.path})));
        return;
    }
    bool force = false;
    // Agreeing here only sets force; the confirmation of the changes below still follows, and
    // declining either one ends the command.
    if (update.editedLine) {
        if (!ui_.question(this, qs(kUpdateCaption), qs(handEditRefusal(update).text), qs(kUpdateAnyway),
                          qs(kUpdateCancel)))
            return;
        force = true;
    }
    if (!ui_.confirmUpdate(this, update))
        return;
    if (const TResult<void> written = session_.applyClassFileUpdate(update, force); !written) {
        showMessage(written.failure());
        return;
    }
    rememberClassFile(document, qs(update.path));
    statusBar()->showMessage(qs(formatMessage(kUpdateWritten, {update.path})));
    const std::vector<std::string> notes = TDesignerSession::classFileUpdateNotes(update, force);
    if (!notes.empty()) {
        std::string text;
        for (const std::string& note : notes)
            text += (text.empty() ? "" : "\n") + note;
        ui_.information(this, qs(kUpdateCaption), qs(text));
    }
}

} // namespace zentaric::ui
