#pragma once

// A list in report view with grid lines: the rows are the store of a model list, so every row is
// created whole with all its columns and read back by column position.

#include <QString>
#include <QStringList>
#include <QTableWidget>

#include <utility>
#include <vector>

namespace zentaric::ui {

struct TColumn {
    QString caption;
    int width;
};

class TReportList : public QTableWidget {
    Q_OBJECT
public:
    TReportList(const QString& objectName, const std::vector<TColumn>& columns, QWidget* parent = nullptr);

    void appendRow(const QStringList& texts);
    QStringList rowTexts(int row) const;
    // The row that is selected, or -1.
    int selectedRow() const;
    // Removes the selected row; without a selection nothing happens.
    void deleteSelectedRow();
    void clearRows();
    void setColumnCaption(int column, const QString& caption);
    // Widens every column that its contents do not fit; returns the width of all columns.
    int widenColumnsToContents();

    // Adds an entry to the list's pop-up menu (and to the keyboard's context-menu key).
    QAction* addMenuEntry(const QString& objectName, const QString& caption);
};

} // namespace zentaric::ui
