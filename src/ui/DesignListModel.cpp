/*
 * Serves the session's lists, and plain rows of strings, to Qt views as tables. Views ask data(),
 * which takes the text from the derived model's cellText() and the icon and tooltip from the
 * marks. A session list is read straight from the session's model through arrays of member
 * pointers, one per column, and an edit goes back as a whole entry. Row changes come in two steps:
 * designChanging() makes Qt's begin call, designChanged() adjusts the row count and marks and
 * makes the end call, so both must treat the same kinds alike.
 */
#include "ui/DesignListModel.h"

#include "ui/QtText.h"

#include <algorithm>
#include <array>
#include <string>

namespace zentaric::ui {
namespace {

// The columns of each list, in the order its view shows them.
constexpr std::array kPropertyColumns{&TPropertyEntry::name, &TPropertyEntry::dataType, &TPropertyEntry::access};
// The position in the array is the column number for reading and editing alike: column 3 of a
// method is its parameters. Reordering an array needs the captions reordered with it.
constexpr std::array kMethodColumns{&TMethodEntry::name, &TMethodEntry::accessLevel, &TMethodEntry::returnType,
                                    &TMethodEntry::parameters, &TMethodEntry::modifier};
constexpr std::array kEventColumns{&TEventEntry::name, &TEventEntry::accessLevel, &TEventEntry::parameters};
constexpr std::array kEnumColumns{&TEnumMember::name, &TEnumMember::value};
constexpr std::array kStructColumns{&TStructMember::accessLevel, &TStructMember::dataType, &TStructMember::name};

// Gives an empty text for a cell outside the list. The cast turns a negative row or column into a
// huge number, so the upper check catches it too.
template <class Entry, std::size_t N>
QString cell(const std::vector<Entry>& entries, const std::array<std::string Entry::*, N>& columns, int row,
             int column)
{
    const auto r = static_cast<std::size_t>(row);
    const auto c = static_cast<std::size_t>(column);
    if (r >= entries.size() || c >= N)
        return {};
    return qs(entries[r].*columns[c]);
}

// The row with one cell changed, through the session's replace.
template <class Entry, std::size_t N>
bool replaceCell(TDesignerSession& session, const std::vector<Entry>& entries,
                 const std::array<std::string Entry::*, N>& columns, std::size_t row, std::size_t column,
                 std::string text)
{
    if (row >= entries.size() || column >= N)
        return false;
    // The list is read-only here, so the change is made on a copy; only the session puts it into
    // place, and a refused one leaves the old entry whole.
    Entry entry = entries[row];
    entry.*columns[column] = std::move(text);
    return session.replaceEntry(row, entry);
}

// A free function, because the constructor needs the count for its base class before list_ is set.
int columnsOf(TDesignList list)
{
    switch (list) {
    case TDesignList::Imports:
        return 1;
    case TDesignList::Properties:
        return int(kPropertyColumns.size());
    case TDesignList::Methods:
        return int(kMethodColumns.size());
    case TDesignList::Events:
        return int(kEventColumns.size());
    case TDesignList::EnumMembers:
        return int(kEnumColumns.size());
    case TDesignList::StructMembers:
        break;
    }
    return int(kStructColumns.size());
}

} // namespace

TTableModel::TTableModel(int columns, QObject* parent) : QAbstractTableModel(parent)
{
    // The number of captions is the column count that columnCount() reports; the captions stay
    // empty until setHeaderData() sets them.
    captions_.resize(columns);
}

int TTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(captions_.size());
}

QVariant TTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < captions_.size())
        return captions_[section];
    return QAbstractTableModel::headerData(section, orientation, role);
}

bool TTableModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= captions_.size())
        return false;
    captions_[section] = value.toString();
    emit headerDataChanged(orientation, section, section);
    return true;
}

QVariant TTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    // Both roles give the same text, so that a cell editor opens with what the cell shows.
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return cellText(index.row(), index.column());
    const auto row = static_cast<std::size_t>(index.row());
    // Marks show on the first cell only. With no marks set the vector is empty and the row check
    // fails for every row.
    if (index.column() != 0 || row >= marks_.size() || marks_[row].isEmpty())
        return {};
    if (role == Qt::DecorationRole)
        return markIcon_;
    if (role == Qt::ToolTipRole)
        return marks_[row];
    return {};
}

void TTableModel::setMarks(const std::map<int, QString>& marks, const QIcon& icon)
{
    std::vector<QString> next;
    if (!marks.empty()) {
        // One slot per row as the list is now; marks for rows outside it are dropped.
        next.resize(static_cast<std::size_t>(rowCount()));
        for (const auto& [row, text] : marks)
            if (row >= 0 && static_cast<std::size_t>(row) < next.size())
                next[static_cast<std::size_t>(row)] = text;
    }
    // Only the rows whose mark differs are told.
    const std::size_t rows = std::max(marks_.size(), next.size());
    const auto markOf = [](const std::vector<QString>& m, std::size_t row) { return row < m.size() ? m[row] : QString(); };
    // first starts past the end, which means that nothing differs. One range is told, from the
    // first to the last difference: clearing marks on rows 2 and 5 tells rows 2 to 5.
    std::size_t first = rows;
    std::size_t last = 0;
    for (std::size_t row = 0; row < rows; ++row) {
        if (markOf(marks_, row) != markOf(next, row)) {
            first = std::min(first, row);
            last = row;
        }
    }
    // Stored before the signal goes out, since a view may ask data() while it handles it.
    marks_ = std::move(next);
    markIcon_ = icon;
    if (first < rows)
        emit dataChanged(index(int(first), 0), index(int(last), 0), {Qt::DecorationRole, Qt::ToolTipRole});
}

void TTableModel::marksInserted(int first, int count)
{
    // An unmarked list keeps its empty vector. In a marked one, a row inserted at 0 shifts the
    // mark of row 1 to row 2.
    if (!marks_.empty())
        marks_.insert(marks_.begin() + first, static_cast<std::size_t>(count), QString());
}

void TTableModel::marksRemoved(int first, int count)
{
    if (!marks_.empty())
        marks_.erase(marks_.begin() + first, marks_.begin() + first + count);
}

void TTableModel::marksMoved(int from, int to)
{
    if (marks_.empty())
        return;
    // Rotating moves one mark and shifts those it passes: in a b c d, moving 1 to 3 gives a c d b,
    // and moving 3 to 1 gives a d b c.
    const auto at = [this](int row) { return marks_.begin() + row; };
    if (from < to)
        std::rotate(at(from), at(from + 1), at(to + 1));
    else
        std::rotate(at(to), at(from), at(from + 1));
}

// The row count is taken before subscribing, so that the first notice meets a count that fits the
// list. The subscription is the last member and so ends first on destruction.
TDesignListModel::TDesignListModel(TDesignerSession& session, TDesignList list, QObject* parent)
    : TTableModel(columnsOf(list), parent), session_(session), list_(list), rows_(int(session.listSize(list))),
      subscription_(session.subscribe(*this))
{
}

// Only the empty index, the space between and below rows, accepts drops, so a dragged row lands
// between others and not on one.
Qt::ItemFlags TDesignListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return TTableModel::flags(index) | Qt::ItemIsDropEnabled;
    return TTableModel::flags(index) | Qt::ItemIsEditable | Qt::ItemIsDragEnabled;
}

// Emits nothing itself: the view learns of a new value from the session's Changed notice in
// designChanged(). The result tells whether the session took the entry.
bool TDesignListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    const auto row = static_cast<std::size_t>(index.row());
    const auto column = static_cast<std::size_t>(index.column());
    std::string text = ss(value.toString());
    const TClassModel& m = session_.model();
    switch (list_) {
    case TDesignList::Imports:
        return column == 0 && row < m.imports.size() && session_.replaceEntry(row, text);
    case TDesignList::Properties:
        return replaceCell(session_, m.properties, kPropertyColumns, row, column, std::move(text));
    case TDesignList::Methods:
        return replaceCell(session_, m.methods, kMethodColumns, row, column, std::move(text));
    case TDesignList::Events:
        return replaceCell(session_, m.events, kEventColumns, row, column, std::move(text));
    case TDesignList::EnumMembers:
        return replaceCell(session_, m.enumModel.members, kEnumColumns, row, column, std::move(text));
    case TDesignList::StructMembers:
        break;
    }
    return replaceCell(session_, m.structModel.members, kStructColumns, row, column, std::move(text));
}

int TDesignListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

QString TDesignListModel::cellText(int row, int column) const
{
    const TClassModel& m = session_.model();
    switch (list_) {
    case TDesignList::Imports:
        return column == 0 && row < int(m.imports.size()) ? qs(m.imports[std::size_t(row)]) : QString();
    case TDesignList::Properties:
        return cell(m.properties, kPropertyColumns, row, column);
    case TDesignList::Methods:
        return cell(m.methods, kMethodColumns, row, column);
    case TDesignList::Events:
        return cell(m.events, kEventColumns, row, column);
    case TDesignList::EnumMembers:
        return cell(m.enumModel.members, kEnumColumns, row, column);
    case TDesignList::StructMembers:
        break;
    }
    return cell(m.structModel.members, kStructColumns, row, column);
}

void TDesignListModel::designChanging(const TDesignChange& change)
{
    using Kind = TDesignChange::Kind;
    // A reset concerns every list, so it is handled before the list of the change is looked at.
    if (change.kind == Kind::Reset) {
        beginResetModel();
        return;
    }
    if (change.list != list_)
        return;
    // Qt wants the last row included: first 4 with count 3 means rows 4 to 6.
    const int first = int(change.first);
    const int last = int(change.first + change.count) - 1;
    switch (change.kind) {
    case Kind::Inserted:
        beginInsertRows({}, first, last);
        break;
    case Kind::Removed:
        beginRemoveRows({}, first, last);
        break;
    // The target is the row's place after the move: from 1 to 3 gives Qt 4, from 3 to 1 gives Qt
    // 1. One row moves per notice.
    case Kind::Moved:
        // Qt names the row before which the moved row lands, counted before the move.
        beginMoveRows({}, first, first, {}, int(change.to) > first ? int(change.to) + 1 : int(change.to));
        break;
    default:
        break;
    }
}

void TDesignListModel::designChanged(const TDesignChange& change)
{
    using Kind = TDesignChange::Kind;
    if (change.kind == Kind::Reset) {
        // After a reset the count is read anew, and the marks go, since their rows may no longer
        // exist.
        rows_ = int(session_.listSize(list_));
        dropMarks();
        endResetModel();
        return;
    }
    if (change.list != list_)
        return;
    const int first = int(change.first);
    const int count = int(change.count);
    switch (change.kind) {
    case Kind::Inserted:
        // Count and marks are adjusted before the end call, because views read the new rows from
        // within it.
        rows_ += count;
        marksInserted(first, count);
        endInsertRows();
        break;
    case Kind::Removed:
        rows_ -= count;
        marksRemoved(first, count);
        endRemoveRows();
        break;
    case Kind::Moved:
        marksMoved(first, int(change.to));
        endMoveRows();
        break;
    case Kind::Changed:
        // The display role is named so that onDesignChange() counts this as an edit of the design.
        emit dataChanged(index(first, 0), index(first + count - 1, columnCount() - 1), {Qt::DisplayRole});
        break;
    default:
        break;
    }
}

// The old rows go as a whole, so views lose their selection; marks are not touched here.
void TRowsModel::setRows(std::vector<QStringList> rows)
{
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int TRowsModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

QString TRowsModel::cellText(int row, int column) const
{
    if (row < 0 || std::size_t(row) >= rows_.size())
        return {};
    // value() gives an empty text when a row has fewer strings than the table has columns.
    return rows_[std::size_t(row)].value(column);
}

} // namespace zentaric::ui
