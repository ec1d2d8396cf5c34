#include "ui/ReportList.h"

#include <QAction>
#include <QHeaderView>

#include <algorithm>

namespace zentaric::ui {

TReportList::TReportList(const QString& objectName, const std::vector<TColumn>& columns, QWidget* parent)
    : QTableWidget(0, static_cast<int>(columns.size()), parent)
{
    setObjectName(objectName);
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
    QStringList captions;
    for (const TColumn& column : columns)
        captions << column.caption;
    setHorizontalHeaderLabels(captions);
    // The widths were chosen for Tahoma; where the font in its place is wider, a column still
    // shows its whole caption.
    for (int i = 0; i < static_cast<int>(columns.size()); ++i)
        setColumnWidth(i, std::max(columns[static_cast<std::size_t>(i)].width, horizontalHeader()->sectionSizeHint(i)));
}

void TReportList::appendRow(const QStringList& texts)
{
    const int row = rowCount();
    insertRow(row);
    for (int column = 0; column < columnCount(); ++column)
        setItem(row, column, new QTableWidgetItem(column < texts.size() ? texts[column] : QString()));
}

QStringList TReportList::rowTexts(int row) const
{
    QStringList texts;
    for (int column = 0; column < columnCount(); ++column) {
        const QTableWidgetItem* cell = item(row, column);
        texts << (cell ? cell->text() : QString());
    }
    return texts;
}

int TReportList::selectedRow() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.constFirst().row();
}

void TReportList::deleteSelectedRow()
{
    if (const int row = selectedRow(); row >= 0)
        removeRow(row);
}

void TReportList::clearRows() { setRowCount(0); }

void TReportList::setColumnCaption(int column, const QString& caption)
{
    if (QTableWidgetItem* header = horizontalHeaderItem(column))
        header->setText(caption);
    else
        setHorizontalHeaderItem(column, new QTableWidgetItem(caption));
}

int TReportList::widenColumnsToContents()
{
    int total = 0;
    for (int column = 0; column < columnCount(); ++column) {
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
