/*
 * Shows the diff of a pending class file update in a read-only pane and lets the user confirm or
 * cancel. Everything is built in the constructor, which reads the update once and keeps no
 * reference to it. Nothing is written here: the caller learns the choice from the dialog's result
 * code.
 */
#include "ui/UpdateDiffDialog.h"

#include "designer/ClassFileUpdate.h"
#include "model/MessageFormat.h"
#include "model/Texts.h"
#include "ui/QtText.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zentaric::ui {

TUpdateDiffDialog::TUpdateDiffDialog(const TClassFileUpdate& update, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("UpdateDiffDialog"));
    setWindowTitle(qs(kUpdateCaption));
    auto* intro = new QLabel(qs(formatMessage(kUpdateDiffIntro, {update.path})), this);
    intro->setObjectName(QStringLiteral("lblDiff"));
    intro->setWordWrap(true);
    auto* diff = new QPlainTextEdit(this);
    diff->setObjectName(QStringLiteral("txtDiff"));
    diff->setReadOnly(true);
    // Without wrapping, each diff line stays on one row, and the fixed-width font keeps the
    // columns of old and new lines comparable.
    diff->setLineWrapMode(QPlainTextEdit::NoWrap);
    diff->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    diff->setPlainText(qs(classFileUpdateDiff(update)));
    // Marks the intro as the label of the pane, which assistive tools can use to describe it.
    intro->setBuddy(diff);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* confirm = buttons->addButton(qs(kUpdateConfirm), QDialogButtonBox::AcceptRole);
    confirm->setObjectName(QStringLiteral("btnAktualisieren"));
    QPushButton* cancel = buttons->addButton(qs(kUpdateCancel), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("btnAbbrechen"));
    confirm->setDefault(true);
    // The button roles decide which signal fires, so the captions can change freely. Escape also
    // ends in reject().
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addWidget(diff, 1);
    layout->addWidget(buttons);
    resize(760, 520);
}

} // namespace zentaric::ui
