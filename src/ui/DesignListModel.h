#pragma once

// Item models of the lists the windows show: a table whose rows are held elsewhere and read cell by
// cell, and one over a list of the session that follows the session's notices row by row, so that
// a row added to a list of thousands is one row inserted, never the whole list again.

#include "designer/DesignerSession.h"

#include <QAbstractTableModel>
#include <QIcon>
#include <QStringList>

#include <map>
#include <vector>

namespace zentaric::ui {

class TTableModel : public QAbstractTableModel {
public:
    TTableModel(int columns, QObject* parent);

    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role) override;
    QVariant data(const QModelIndex& index, int role) const override;

    // Marks on rows (ICON on the first cell, the text as its tooltip), replacing those set before.
    // A mark stays with its row when rows before it come or go.
    void setMarks(const std::map<int, QString>& marks, const QIcon& icon);
    void clearMarks() { setMarks({}, QIcon()); }

protected:
    virtual QString cellText(int row, int column) const = 0;
    // The rows' marks follow the rows: called between the begin and the end of a row change.
    void marksInserted(int first, int count);
    void marksRemoved(int first, int count);
    void marksMoved(int from, int to);
    void dropMarks() { marks_.clear(); }

private:
    QStringList captions_;
    std::vector<QString> marks_; // empty, or one per row
    QIcon markIcon_;
};

// A list of the session's design. Its row count is its own, changed only at the end of each row
// change, so that a view asking between the begin and the end sees the rows it was told of.
class TDesignListModel final : public TTableModel, private IDesignListener {
public:
    TDesignListModel(TDesignerSession& session, TDesignList list, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    // A cell edited in place replaces its row through the session, with the list's add check: a
    // refused value shows its messages and leaves the row as it was.
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;

    TDesignerSession& session() const { return session_; }
    TDesignList list() const { return list_; }

private:
    QString cellText(int row, int column) const override;
    void designChanging(const TDesignChange& change) override;
    void designChanged(const TDesignChange& change) override;

    TDesignerSession& session_;
    TDesignList list_;
    int rows_;
    TDesignSubscription subscription_;
};

// Rows given whole, as the status dialog fills its list each time it is shown.
class TRowsModel final : public TTableModel {
public:
    TRowsModel(int columns, QObject* parent) : TTableModel(columns, parent) {}
    void setRows(std::vector<QStringList> rows);
    int rowCount(const QModelIndex& parent = {}) const override;

private:
    QString cellText(int row, int column) const override;
    std::vector<QStringList> rows_;
};

} // namespace zentaric::ui
