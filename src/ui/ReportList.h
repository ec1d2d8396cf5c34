#pragma once

// A list in report view with grid lines: a view of a table model whose rows are held elsewhere,
// mostly a list of the session's design; one row selected at a time.

#include "ui/DesignListModel.h"

#include <QString>
#include <QStringList>
#include <QTableView>

#include <vector>

namespace zentaric::ui {

struct TColumn {
    QString caption;
    int width;
};

class TReportList : public QTableView {
    Q_OBJECT
public:
    // Shows MODEL, which the list then owns, with these columns.
    TReportList(const QString& objectName, const std::vector<TColumn>& columns, TTableModel* model,
                QWidget* parent = nullptr);

    TTableModel* tableModel() const { return model_; }
    int rowCount() const { return model_->rowCount(); }
    int columnCount() const { return model_->columnCount(); }
    QStringList rowTexts(int row) const;
    // The row that is selected, or -1.
    int selectedRow() const;
    QString columnCaption(int column) const;
    void setColumnCaption(int column, const QString& caption);
    // Widens every column that its contents do not fit; returns the width of all columns.
    int widenColumnsToContents();

    // Adds an entry to the list's pop-up menu (and to the keyboard's context-menu key).
    QAction* addMenuEntry(const QString& objectName, const QString& caption);

private:
    TTableModel* model_;
};

} // namespace zentaric::ui
