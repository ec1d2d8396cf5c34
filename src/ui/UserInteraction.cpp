/*
 * Implements the program's messages, questions and choosers with Qt dialogs. Each call blocks
 * until the user answers and then returns a plain value, with an empty optional, false or Cancel
 * standing for a dismissed dialog. Information, notice and error share one message box helper, and
 * opening and saving share one file chooser. showOutcome() sits above the interface and picks the
 * call that fits an outcome's kind, so it works with any implementation.
 */
#include "ui/UserInteraction.h"

#include "base/TextCoding.h"
#include "ui/QtText.h"
#include "ui/UpdateDiffDialog.h"
#include "model/Texts.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QUrl>

namespace zentaric::ui {
namespace {

void messageBox(QWidget* owner, QMessageBox::Icon icon, const QString& title, const QString& text)
{
    QMessageBox box(icon, title, QString::fromStdString(messageText(text.toStdString())), QMessageBox::Ok, owner);
    box.exec();
}

// Common chooser for opening and saving. Returns the first selected path, or no value when the
// user cancels.
std::optional<QString> fileName(QWidget* owner, const TFileDialogOptions& options, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(owner, options.title);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(QFileDialog::AnyFile); // opening a missing file is the reader's error to report
    dialog.setNameFilter(options.filter);
    // Qt appends this suffix to a typed name that has none: with "cs", "Foo" becomes "Foo.cs".
    dialog.setDefaultSuffix(options.defaultSuffix);
    // Qt's option is phrased the other way round, hence the negation: confirmOverwrite set to true
    // leaves the option off, and the dialog asks.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !options.confirmOverwrite);
    dialog.setOption(QFileDialog::ReadOnly, false);
    // The folder comes before the proposed name, so that a name without a path is placed in that
    // folder. When either is empty, Qt's own choice stands.
    if (!options.folder.isEmpty())
        dialog.setDirectory(options.folder);
    if (!options.proposedName.isEmpty())
        dialog.selectFile(options.proposedName);
    // The check for an empty selection protects constFirst() below, which must not be called on an
    // empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

// Routes an outcome by its kind. Details count only for Information, where they turn the simple
// box into a report. An error passes no caption, as error() takes none.
void showOutcome(IUserInteraction& ui, QWidget* owner, const TOutcome& outcome)
{
    const QString text = QString::fromStdString(outcome.text);
    const QString caption = QString::fromStdString(outcome.caption);
    switch (outcome.kind) {
    case TOutcomeKind::Notice: ui.notice(owner, caption, text); break;
    case TOutcomeKind::Information:
        if (outcome.details.empty())
            ui.information(owner, caption, text);
        else
            ui.report(owner, caption, text, QString::fromStdString(outcome.details));
        break;
    case TOutcomeKind::Error: ui.error(owner, text); break;
    }
}

void QtUserInteraction::information(QWidget* owner, const QString& title, const QString& text)
{
    messageBox(owner, QMessageBox::Information, title, text);
}

void QtUserInteraction::notice(QWidget* owner, const QString& title, const QString& text)
{
    messageBox(owner, QMessageBox::NoIcon, title, text);
}

// Returns the index of the clicked answer in the given list, whatever order the desktop shows the
// buttons in, because the buttons are compared by pointer.
int QtUserInteraction::choose(QWidget* owner, const QString& title, const QString& text, const QStringList& answers)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, owner);
    QList<QPushButton*> buttons;
    for (const QString& answer : answers)
        buttons << box.addButton(answer, QMessageBox::ActionRole);
    // The first answer is the default and the last one stands for Escape, so callers should put
    // the harmless answer last. With three answers, Escape returns 2. An empty list gets neither
    // and ends at -1.
    if (!buttons.isEmpty()) {
        box.setDefaultButton(buttons.constFirst());
        box.setEscapeButton(buttons.constLast());
    }
    box.exec();
    for (qsizetype i = 0; i < buttons.size(); ++i)
        if (box.clickedButton() == buttons[i])
            return static_cast<int>(i);
    return -1;
}

void QtUserInteraction::error(QWidget* owner, const QString& text)
{
    messageBox(owner, QMessageBox::Critical, QApplication::applicationName(), text);
}

// Message with a scrollable pane for long output, such as several lines of details. Without
// details it falls back to the plain information box.
void QtUserInteraction::report(QWidget* owner, const QString& title, const QString& text, const QString& details)
{
    if (details.isEmpty()) {
        information(owner, title, text);
        return;
    }
    // The dialog lives on the stack and owns the widgets created below through their parent, so
    // they are destroyed with it when the function returns.
    QDialog box(owner);
    box.setWindowTitle(title);
    auto* icon = new QLabel(&box);
    // Size and picture come from the current style, so this dialog matches the ordinary message
    // boxes.
    const int size = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
    icon->setPixmap(box.style()->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, &box).pixmap(size, size));
    auto* message = new QLabel(QString::fromStdString(messageText(text.toStdString())), &box);
    message->setWordWrap(true);
    auto* output = new QPlainTextEdit(QString::fromStdString(messageText(details.toStdString())), &box);
    output->setObjectName(QStringLiteral("details"));
    output->setAccessibleName(qs(kUiAusgabe));
    output->setReadOnly(true);
    output->setLineWrapMode(QPlainTextEdit::NoWrap);
    output->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    output->setMinimumSize(560, 160);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &box);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);

    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addWidget(message, 1);
    auto* layout = new QVBoxLayout(&box);
    layout->addLayout(top);
    layout->addWidget(output, 1);
    layout->addWidget(buttons);
    box.exec();
}

// Tells cancelling apart from an empty entry: cancel gives no value, while OK on an empty field
// gives an empty string.
std::optional<QString> QtUserInteraction::inputText(QWidget* owner, const QString& caption, const QString& prompt,
                                                    const QString& defaultText)
{
    QInputDialog dialog(owner);
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    dialog.setCancelButtonText(qs(kUiAbbrechen));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

TUnsavedChoice QtUserInteraction::askUnsavedChanges(QWidget* owner, const QString& text)
{
    // Standard buttons: the desktop's button layout puts them in its own order.
    QMessageBox box(QMessageBox::Warning, QApplication::applicationName(),
                    QString::fromStdString(messageText(text.toStdString())),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, owner);
    // Only the captions change; the buttons keep their standard roles. button() returns null for a
    // button not passed to the constructor, so the three flags above and these lines belong
    // together.
    box.button(QMessageBox::Save)->setText(QString::fromUtf8(kSaveChangesSave));
    box.button(QMessageBox::Discard)->setText(QString::fromUtf8(kSaveChangesDiscard));
    box.button(QMessageBox::Cancel)->setText(QString::fromUtf8(kSaveChangesCancel));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    if (box.clickedButton() == box.button(QMessageBox::Save))
        return TUnsavedChoice::Save;
    if (box.clickedButton() == box.button(QMessageBox::Discard))
        return TUnsavedChoice::Discard;
    // Everything other than an explicit Save or Discard counts as Cancel, including Escape and
    // closing the window, so dismissing the box never discards changes.
    return TUnsavedChoice::Cancel;
}

std::optional<QString> QtUserInteraction::openFileName(QWidget* owner, const TFileDialogOptions& options)
{
    return fileName(owner, options, QFileDialog::AcceptOpen);
}

std::optional<QString> QtUserInteraction::saveFileName(QWidget* owner, const TFileDialogOptions& options)
{
    return fileName(owner, options, QFileDialog::AcceptSave);
}

// The dialog works directly on the caller's printer, so the chosen settings are in that object
// after a true result.
bool QtUserInteraction::printDialog(QWidget* owner, QPrinter& printer)
{
    QPrintDialog dialog(&printer, owner);
    return dialog.exec() == QDialog::Accepted;
}

void QtUserInteraction::openUrl(const QUrl& url) { QDesktopServices::openUrl(url); }

bool QtUserInteraction::question(QWidget* owner, const QString& title, const QString& text, const QString& yes,
                                 const QString& no)
{
    QMessageBox box(QMessageBox::Warning, title, QString::fromStdString(messageText(text.toStdString())),
                    QMessageBox::NoButton, owner);
    QPushButton* first = box.addButton(yes, QMessageBox::AcceptRole);
    // The refusing button is the default, so pressing Enter at once does not agree. As the only
    // button with the reject role, it also answers Escape.
    box.setDefaultButton(box.addButton(no, QMessageBox::RejectRole));
    box.exec();
    return box.clickedButton() == first;
}

// True only for the confirm button; cancelling, Escape and closing the window all give false.
bool QtUserInteraction::confirmUpdate(QWidget* owner, const TClassFileUpdate& update)
{
    TUpdateDiffDialog dialog(update, owner);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace zentaric::ui
