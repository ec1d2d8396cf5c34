#include "ui/ReportList.h"

#include <QAction>
#include <QHeaderView>

#include <algorithm>

namespace zentaric::ui {

TReportList::TReportList(const QString& objectName, const std::vector<TColumn>& columns, TTableModel* model,
                         QWidget* parent)
    : QTableView(parent), model_(model)
{
    setObjectName(objectName);
    model_->setParent(this);
    for (int i = 0; i < static_cast<int>(columns.size()); ++i)
        model_->setHeaderData(i, Qt::Horizontal, columns[static_cast<std::size_t>(i)].caption, Qt::DisplayRole);
    setModel(model_);
    setShowGrid(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setTabKeyNavigation(false);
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
