/*
 * Creates the controls the windows share and moves values between the session's std::string and
 * Qt's QString. A parent passed to a builder owns the new control, so callers must not delete the
 * raw pointer they get. The level boxes are filled in two steps: refillKeepingLevel decides which
 * level to show, then showLevel rebuilds the items around it. Signals are not blocked here, so
 * slots connected to a box can run in the middle of a refill.
 */
#include "ui/Widgets.h"

#include "model/DialogLists.h"
#include "ui/QtText.h"

#include <QCompleter>

#include <limits>

namespace zentaric::ui {

QString plainCaption(const QString& caption)
{
    QString out = caption;
    // Doubled ampersands are parked as \x01 first, since the removal below would take them too:
    // "&Save && close" becomes "&Save \x01 close", then "Save \x01 close", then "Save & close".
    out.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    out.remove(QLatin1Char('&'));
    out.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return out;
}

namespace {

// A line edit cuts at 32,767 characters by default; a field must hold whatever a document holds.
void liftLengthLimit(QLineEdit* edit) { edit->setMaxLength(std::numeric_limits<int>::max()); }

} // namespace

QLineEdit* makeEdit(const QString& objectName, QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(objectName);
    liftLengthLimit(edit);
    return edit;
}

QComboBox* makeEditableBox(const QString& objectName, const QStringList& items, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(objectName);
    box->setEditable(true);
    // The line edit exists only once the box is editable, so this must follow setEditable; the
    // completer used below depends on it as well.
    liftLengthLimit(box->lineEdit());
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(items);
    // Filling an empty box selects its first item, so the selection is taken back to leave the box
    // blank.
    box->setCurrentIndex(-1);
    box->setEditText(QString());
    // The fixed words are compared exactly, so completion must not change the case of typed text.
    box->completer()->setCaseSensitivity(Qt::CaseSensitive);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(8);
    return box;
}

QComboBox* makeFixedBox(const QString& objectName, const QStringList& items, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(objectName);
    box->addItems(items);
    box->setCurrentIndex(-1);
    return box;
}

QPushButton* makeButton(const QString& objectName, const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    // In a dialog push buttons are auto-default, and Enter could press whichever has the focus.
    button->setAutoDefault(false);
    button->setAccessibleName(plainCaption(caption));
    return button;
}

QCheckBox* makeCheckBox(const QString& objectName, const QString& caption, QWidget* parent)
{
    auto* check = new QCheckBox(caption, parent);
    check->setObjectName(objectName);
    check->setAccessibleName(plainCaption(caption));
    return check;
}

QGroupBox* makeGroup(const QString& objectName, const QString& caption, QWidget* parent)
{
    auto* group = new QGroupBox(caption, parent);
    group->setObjectName(objectName);
    group->setAccessibleName(caption);
    return group;
}

QLabel* makeLabel(const QString& text, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    buddy->setAccessibleName(plainCaption(text));
    return label;
}

void refillKeepingText(QComboBox* box, const QStringList& items)
{
    // Read before clear(), which empties the edit field too.
    const QString shown = box->currentText();
    box->clear();
    box->addItems(items);
    if (box->isEditable())
        box->setEditText(shown);
}

QStringList itemsOf(const QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

void refillKeepingLevel(QComboBox* box, const std::vector<std::string>& items)
{
    showLevel(box, items, keptOrFirst(ss(box->currentText()), items));
}

void showLevel(QComboBox* box, const std::vector<std::string>& items, const std::string& level)
{
    const QString shown = qs(level);
    box->clear();
    box->addItems(qsList(items));
    // findText gives -1 for a level not in the list, which deselects: with items "public" and
    // "private", "Public" selects nothing but is still shown. The text is set last because
    // changing the index rewrites it.
    box->setCurrentIndex(box->findText(shown, Qt::MatchExactly | Qt::MatchCaseSensitive));
    box->setEditText(shown);
}

void showText(QLineEdit* edit, const std::string& value)
{
    // setText would also move the cursor to the end and drop the undo history, so an equal value
    // is not written.
    if (ss(edit->text()) != value)
        edit->setText(qs(value));
}

void showText(QComboBox* box, const std::string& value)
{
    if (ss(box->currentText()) != value)
        box->setEditText(qs(value));
}

} // namespace zentaric::ui
