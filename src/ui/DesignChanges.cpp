/*
 * Walks a widget tree once and ties each kind of control to one callback by the signals that tell
 * of its edits. Controls added later, or a model given to a view later, are not covered, so the
 * tree has to be complete before the call.
 */
#include "ui/DesignChanges.h"

#include "ui/CodePane.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace zentaric::ui {

void onDesignChange(QWidget* root, QObject* context, const std::function<void()>& changed)
{
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    // findChildren() leaves out the root, which may itself be such a control.
    widgets.prepend(root);
    for (QWidget* widget : widgets) {
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            QObject::connect(edit, &QLineEdit::textChanged, context, changed);
        } else if (auto* box = qobject_cast<QComboBox*>(widget)) {
            // Entries with equal texts differ by index alone, so both are watched; one choice may
            // therefore run the callback twice.
            QObject::connect(box, &QComboBox::currentTextChanged, context, changed);
            QObject::connect(box, &QComboBox::currentIndexChanged, context, changed);
        } else if (auto* check = qobject_cast<QCheckBox*>(widget)) {
            QObject::connect(check, &QCheckBox::toggled, context, changed);
        } else if (auto* pane = qobject_cast<CodePane*>(widget)) {
            QObject::connect(pane, &QsciScintilla::textChanged, context, changed);
        } else if (auto* view = qobject_cast<QAbstractItemView*>(widget); view && view->model()) {
            const QAbstractItemModel* model = view->model();
            QObject::connect(model, &QAbstractItemModel::rowsInserted, context, changed);
            QObject::connect(model, &QAbstractItemModel::rowsRemoved, context, changed);
            QObject::connect(model, &QAbstractItemModel::modelReset, context, changed);
            QObject::connect(model, &QAbstractItemModel::dataChanged, context,
                             [changed](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                                 // In Qt an empty role list means that any role may have changed.
                                 // Marks from TTableModel::setMarks() name only decoration and
                                 // tooltip and are dropped here.
                                 if (roles.isEmpty() || roles.contains(Qt::DisplayRole) ||
                                     roles.contains(Qt::EditRole))
                                     changed();
                             });
        }
    }
}

} // namespace zentaric::ui
