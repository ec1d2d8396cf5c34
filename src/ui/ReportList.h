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
    // For a list of the design: double-click, F2 or Enter edits the cell in place, "Duplizieren"
    // (Ctrl+D) copies the row below it, "Nach oben" / "Nach unten" (Alt+Up / Alt+Down) and dragging
    // move it; every one a step of the session, the row it lands on selected.
    void addRowCommands();
    // Delete runs REMOVE while the list has the focus.
    void removeOnDelete(QAction* remove);
    // The cells of COLUMN are edited with a fixed list of CHOICES, no free text.
    void setFixedChoices(int column, const QStringList& choices);
    // Ends an edit in place, its text given to the model when KEEP; the editor's own commit would
    // come only when it loses the focus, which may be after the model's design is gone.
    void endEditing(bool keep);
    // The commands on the selected row, as the entries run them.
    void duplicateSelected();
    void moveSelected(int by);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    TDesignListModel* designModel() const;
    void selectMovedRow(std::size_t row);

    TTableModel* model_;
};

} // namespace zentaric::ui
