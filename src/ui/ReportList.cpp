/*
 * Shows a table model as a grid with one selectable row and, where that model belongs to the
 * session's design, turns keys, menu entries and drags into session steps. Each such command takes
 * its row from the selection, asks the session to change the design, and then selects the row
 * where the entry landed; the view itself moves no data. Cell edits take another path, from the
 * delegate's editor into the model. A list starts read-only, and addRowCommands() switches on
 * editing, shortcuts and dragging.
 */
#include "model/Texts.h"
#include "ui/QtText.h"
#include "ui/ReportList.h"

#include <QAction>
#include <QComboBox>
#include <QDropEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyledItemDelegate>

#include <algorithm>

namespace zentaric::ui {
namespace {

// A cell edited by picking one of fixed words.
class TChoiceDelegate final : public QStyledItemDelegate {
public:
    TChoiceDelegate(QStringList choices, QObject* parent) : QStyledItemDelegate(parent), choices_(std::move(choices)) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* box = new QComboBox(parent);
        box->setObjectName(QStringLiteral("cellChoice"));
        box->setEditable(false);
        box->addItems(choices_);
        return box;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* box = static_cast<QComboBox*>(editor);
        // findText gives -1 for a text that is not among the choices; the box then shows the first
        // choice, index 0.
        box->setCurrentIndex(std::max(0, box->findText(index.data(Qt::EditRole).toString())));
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        model->setData(index, static_cast<QComboBox*>(editor)->currentText(), Qt::EditRole);
    }

private:
    QStringList choices_;
};

} // namespace

TReportList::TReportList(const QString& objectName, const std::vector<TColumn>& columns, TTableModel* model,
                         QWidget* parent)
    : QTableView(parent), model_(model)
{
    setObjectName(objectName);
    // The list deletes the model with itself, so the model must be on the heap and not shared with
    // an owner that also deletes it.
    model_->setParent(this);
    // The captions must be in the model before the widths are set at the end, because
    // sectionSizeHint measures them.
    for (int i = 0; i < static_cast<int>(columns.size()); ++i)
        model_->setHeaderData(i, Qt::Horizontal, columns[static_cast<std::size_t>(i)].caption, Qt::DisplayRole);
    setModel(model_);
    setShowGrid(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // keyPressEvent() reads these triggers too: while they are off, Enter is left to the base
    // class.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setTabKeyNavigation(false);
    // The pop-up menu is built from the widget's own actions, so addMenuEntry() has only to add
    // one.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setStretchLastSection(false);
    // The widths were chosen for Tahoma; where the font in its place is wider, a column still
    // shows its whole caption.
    for (int i = 0; i < static_cast<int>(columns.size()); ++i)
        setColumnWidth(i, std::max(columns[static_cast<std::size_t>(i)].width, horizontalHeader()->sectionSizeHint(i)));
}

QStringList TReportList::rowTexts(int row) const
{
    QStringList texts;
    for (int column = 0; column < model_->columnCount(); ++column)
        texts << model_->index(row, column).data().toString();
    return texts;
}

// Reads the selection, not the current cell, which can exist without a selected row.
int TReportList::selectedRow() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.constFirst().row();
}

QString TReportList::columnCaption(int column) const
{
    return model_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
}

void TReportList::setColumnCaption(int column, const QString& caption)
{
    model_->setHeaderData(column, Qt::Horizontal, caption, Qt::DisplayRole);
}

int TReportList::widenColumnsToContents()
{
    int total = 0;
    for (int column = 0; column < model_->columnCount(); ++column) {
        // Columns only grow: one 141 wide whose contents need 150 becomes 150, while one 187 wide
        // that needs 90 stays 187. The total is then 337.
        setColumnWidth(column, std::max(columnWidth(column), sizeHintForColumn(column)));
        total += columnWidth(column);
    }
    return total;
}

QAction* TReportList::addMenuEntry(const QString& objectName, const QString& caption)
{
    auto* action = new QAction(caption, this);
    action->setObjectName(objectName);
    addAction(action);
    return action;
}

} // namespace zentaric::ui

namespace zentaric::ui {

// Null when the model is no design list; the commands and drag handlers test for that before they
// use the session.
TDesignListModel* TReportList::designModel() const { return dynamic_cast<TDesignListModel*>(model_); }

void TReportList::addRowCommands()
{
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    const auto entry = [this](const QString& name, const QString& caption, const QKeySequence& keys) {
        QAction* action = addMenuEntry(name, caption);
        action->setShortcut(keys);
        // The keys work only while this list has the focus, so several lists in one window can use
        // the same ones without ambiguity.
        action->setShortcutContext(Qt::WidgetShortcut);
        return action;
    };
    connect(entry(QStringLiteral("Duplizieren"), qs(kUiDuplizierenEntry), QKeySequence(Qt::CTRL | Qt::Key_D)),
            &QAction::triggered, this, [this] { duplicateSelected(); });
    connect(entry(QStringLiteral("NachOben"), qs(kUiNachObenEntry), QKeySequence(Qt::ALT | Qt::Key_Up)),
            &QAction::triggered, this, [this] { moveSelected(-1); });
    connect(entry(QStringLiteral("NachUnten"), qs(kUiNachUntenEntry), QKeySequence(Qt::ALT | Qt::Key_Down)),
            &QAction::triggered, this, [this] { moveSelected(1); });
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::InternalMove);
    setDefaultDropAction(Qt::MoveAction);
}

// REMOVE must be among this list's actions, as addMenuEntry() makes it: a widget shortcut is heard
// only by widgets the action was added to.
void TReportList::removeOnDelete(QAction* remove)
{
    remove->setShortcut(QKeySequence::Delete);
    remove->setShortcutContext(Qt::WidgetShortcut);
}

void TReportList::setFixedChoices(int column, const QStringList& choices)
{
    // The view does not own its delegates; the parent given here is what frees this one.
    setItemDelegateForColumn(column, new TChoiceDelegate(choices, this));
}

void TReportList::selectMovedRow(std::size_t row)
{
    // Keeps the column of the current cell. Without a current cell the column is -1, which becomes
    // 0.
    const QModelIndex at = model_->index(static_cast<int>(row), std::max(0, currentIndex().column()));
    setCurrentIndex(at);
    selectionModel()->select(at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void TReportList::duplicateSelected()
{
    TDesignListModel* design = designModel();
    const int row = selectedRow();
    if (!design || row < 0)
        return;
    // When the session returns no row for the copy, the selection stays as it was.
    if (const auto copy = design->session().duplicateEntry(design->list(), static_cast<std::size_t>(row)))
        selectMovedRow(*copy);
}

void TReportList::moveSelected(int by)
{
    TDesignListModel* design = designModel();
    const int row = selectedRow();
    const int to = row + by;
    // The test of the row itself is needed: with nothing selected, -1 + 1 gives 0, which would
    // pass as a target. In a list of five rows, moving row 4 down gives 5 and is refused.
    if (!design || row < 0 || to < 0 || to >= rowCount())
        return;
    design->session().moveEntry(design->list(), static_cast<std::size_t>(row), static_cast<std::size_t>(to));
    selectMovedRow(static_cast<std::size_t>(to));
}

void TReportList::endEditing(bool keep)
{
    if (state() != QAbstractItemView::EditingState)
        return;
    // indexWidget also returns the open editor of a cell, here the one being edited.
    if (QWidget* editor = indexWidget(currentIndex())) {
        // Must come before closing, since the text is read from the editor and closing disposes of
        // it.
        if (keep)
            commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void TReportList::keyPressEvent(QKeyEvent* event)
{
    // Enter edits the cell, as F2 does, where the list is edited in place.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && event->modifiers() == Qt::NoModifier && state() != QAbstractItemView::EditingState
        && editTriggers().testFlag(QAbstractItemView::EditKeyPressed) && currentIndex().isValid()) {
        edit(currentIndex());
        return;
    }
    QTableView::keyPressEvent(event);
}

void TReportList::dragEnterEvent(QDragEnterEvent* event)
{
    // Only rows dragged from this list are taken: a row number from another list would mean a
    // different entry here.
    if (event->source() == this && designModel())
        event->acceptProposedAction();
    else
        event->ignore();
}

void TReportList::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->source() == this && designModel())
        event->acceptProposedAction();
    else
        event->ignore();
}

void TReportList::dropEvent(QDropEvent* event)
{
    TDesignListModel* design = designModel();
    // The dragged row is the selected one, as the list allows a single selection.
    const int from = selectedRow();
    if (event->source() != this || !design || from < 0) {
        event->ignore();
        return;
    }
    const QModelIndex at = indexAt(event->position().toPoint());
    // A drop on a row gives the entry that row's place; one on the empty area sends it to the end.
    // With five rows, dropping row 1 there gives 4.
    const int to = at.isValid() ? at.row() : rowCount() - 1;
    // Dropping a row on itself makes no session step, yet the drop still counts as handled.
    if (to != from) {
        design->session().moveEntry(design->list(), static_cast<std::size_t>(from), static_cast<std::size_t>(to));
        selectMovedRow(static_cast<std::size_t>(to));
    }
    // The session moved the row: the view must not remove it as a move's source.
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

} // namespace zentaric::ui
