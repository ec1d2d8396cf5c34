#include "ui/UserInteraction.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace zentaric::ui {
namespace {

void messageBox(QWidget* owner, QMessageBox::Icon icon, const QString& title, const QString& text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, owner);
    box.exec();
}

std::optional<QString> fileName(QWidget* owner, const TFileDialogOptions& options, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(owner, options.title);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(QFileDialog::AnyFile); // opening a missing file is the reader's error to report
    dialog.setNameFilter(options.filter);
    dialog.setDefaultSuffix(options.defaultSuffix);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !options.confirmOverwrite);
    dialog.setOption(QFileDialog::ReadOnly, false);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

void QtUserInteraction::information(QWidget* owner, const QString& title, const QString& text)
{
    messageBox(owner, QMessageBox::Information, title, text);
}

void QtUserInteraction::notice(QWidget* owner, const QString& title, const QString& text)
{
    messageBox(owner, QMessageBox::NoIcon, title, text);
}

void QtUserInteraction::error(QWidget* owner, const QString& text)
{
    messageBox(owner, QMessageBox::Critical, QApplication::applicationName(), text);
}

std::optional<QString> QtUserInteraction::inputText(QWidget* owner, const QString& caption, const QString& prompt,
                                                    const QString& defaultText)
{
    QInputDialog dialog(owner);
    dialog.setWindowTitle(caption);
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultText);
    dialog.setCancelButtonText(QStringLiteral("Abbrechen"));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

std::optional<QString> QtUserInteraction::openFileName(QWidget* owner, const TFileDialogOptions& options)
{
    return fileName(owner, options, QFileDialog::AcceptOpen);
}

std::optional<QString> QtUserInteraction::saveFileName(QWidget* owner, const TFileDialogOptions& options)
{
    return fileName(owner, options, QFileDialog::AcceptSave);
}

bool QtUserInteraction::printDialog(QWidget* owner, QPrinter& printer)
{
    QPrintDialog dialog(&printer, owner);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace zentaric::ui
