#pragma once

// Small builders that give every control its name, its accessible name and the behaviour the
// windows share (editable boxes that never add typed text to their items).

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>

#include <string>
#include <vector>

namespace zentaric::ui {

// A caption without its mnemonic marker, as a screen reader says it.
QString plainCaption(const QString& caption);

QLineEdit* makeEdit(const QString& objectName, QWidget* parent);
// An editable drop-down box: the person may type a value that is not in the list.
QComboBox* makeEditableBox(const QString& objectName, const QStringList& items, QWidget* parent);
// A fixed drop-down list that starts with nothing selected.
QComboBox* makeFixedBox(const QString& objectName, const QStringList& items, QWidget* parent);
QPushButton* makeButton(const QString& objectName, const QString& caption, QWidget* parent);
QCheckBox* makeCheckBox(const QString& objectName, const QString& caption, QWidget* parent);
QGroupBox* makeGroup(const QString& objectName, const QString& caption, QWidget* parent);
// A label naming a field: the field takes the label's text as its accessible name.
QLabel* makeLabel(const QString& text, QWidget* buddy, QWidget* parent);

// Replaces the items but keeps the text the box shows.
void refillKeepingText(QComboBox* box, const QStringList& items);
QStringList itemsOf(const QComboBox* box);
// Refills an access-level box: the level shown stays when it is one of the new items (compared
// exactly), otherwise the first item is selected. Without items the box keeps its text.
void refillKeepingLevel(QComboBox* box, const std::vector<std::string>& items);
// Fills an access-level box with the items and shows the level given, selected when it is one of them.
void showLevel(QComboBox* box, const std::vector<std::string>& items, const std::string& level);

// A field shows a value of the session's; one that shows it already is left alone, its cursor too.
void showText(QLineEdit* edit, const std::string& value);
void showText(QComboBox* box, const std::string& value);

} // namespace zentaric::ui
