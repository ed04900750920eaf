/*
 * Shows a shared ClassTable as a flat Qt table. The model answers each cell from cell_text and
 * cell_order, and adds tints, bold text and tooltips. ClassTableProxy sorts on the model's
 * Qt::UserRole value and filters on the player column. The view gets its rows through the proxy.
 * shown_rows maps them back to table row numbers in the order they appear.
 */
#include "progress/view/class_table_model.h"

#include "progress/view/charts.h"

#include <QBrush>
#include <QColor>
#include <QFont>

namespace skylore::progress {

namespace {

QString text_of(const std::string& s) { return QString::fromStdString(s); }

bool is_text_column(Column c) {
    return c == Column::player || c == Column::level || c == Column::subject || c == Column::rank ||
           c == Column::promoted || c == Column::first_played || c == Column::last_played;
}

}  // namespace

void ClassTableModel::set_table(std::shared_ptr<const ClassTable> table) {
    // Resetting around the swap tells every attached view and proxy to drop cached rows before the
    // new table is read.
    beginResetModel();
    table_ = std::move(table);
    endResetModel();
}

int ClassTableModel::rowCount(const QModelIndex& parent) const {
    // A flat table: no item has children, and without a table there are no rows.
    return parent.isValid() || !table_ ? 0 : int(table_->rows.size());
}

int ClassTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : column_count; }

QVariant ClassTableModel::data(const QModelIndex& index, int role) const {
    if (!table_ || !index.isValid()) return {};
    const PlayerRow& row = table_->rows[std::size_t(index.row())];
    const Column column = Column(index.column());
    switch (role) {
        case Qt::DisplayRole: return text_of(cell_text(row, column));
        case Qt::UserRole: {
            // The sort key is a number when cell_order gives one. Otherwise it is the cell's text,
            // so lessThan falls back to comparing text.
            const auto order = cell_order(row, column);
            return order ? QVariant(qlonglong(*order)) : QVariant(text_of(cell_text(row, column)));
        }
        case Qt::TextAlignmentRole:
            // Text columns line up on the left and number columns on the right.
            return QVariant::fromValue(Qt::AlignVCenter | (is_text_column(column) ? Qt::AlignLeft : Qt::AlignRight));
        case Qt::ToolTipRole:
            if (column == Column::level && row.resume)
                return text_of(count_of(std::size_t(row.games_at_resume), "game", "games") + " at " +
                               level_name(row.resume->level) + ", " + subject_name(row.resume->subject));
            if (column == Column::recent_average && row.resume)
                return text_of("Average of the last " +
                               count_of(std::size_t(std::min(row.games_at_resume, 10)), "game", "games") + " at " +
                               level_name(row.resume->level) + ", " + subject_name(row.resume->subject));
            if (column == Column::promoted && row.promotion)
                return text_of("The last game earned a promotion from " + row.promotion->old_rank + " to " +
                               row.promotion->new_rank);
            if (column == Column::subject || column == Column::player) return text_of(cell_text(row, column));
            return {};
        case Qt::BackgroundRole:
            if (column == Column::promoted && row.promotion) return QBrush(QColor(255, 226, 128));
            // The rank cell takes the same tint as its band in the chart.
            if (column == Column::rank && row.rank) return QBrush(rank_band_colour(row.rank->index));
            return {};
        case Qt::FontRole:
            if (column == Column::player || (column == Column::promoted && row.promotion)) {
                QFont bold;
                bold.setBold(true);
                return bold;
            }
            return {};
        default: return {};
    }
}

QVariant ClassTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= column_count) return {};
    const Column column = Column(section);
    switch (role) {
        case Qt::DisplayRole: return text_of(column_title(column));
        case Qt::ToolTipRole:
        case Qt::AccessibleDescriptionRole: return text_of(column_description(column));
        default: return {};
    }
}

ClassTableProxy::ClassTableProxy(QObject* parent) : QSortFilterProxyModel(parent) {
    // Sorting reads the Qt::UserRole key. Filtering matches the player column only, without regard
    // to case.
    setSortRole(Qt::UserRole);
    setFilterKeyColumn(int(Column::player));
    setFilterCaseSensitivity(Qt::CaseInsensitive);
    setSortCaseSensitivity(Qt::CaseInsensitive);
    setSortLocaleAware(true);
}

bool ClassTableProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const {
    const QVariant a = left.data(Qt::UserRole), b = right.data(Qt::UserRole);
    // Numbers are compared as numbers only when both cells have one. Otherwise both are compared
    // as case-folded text, and the exact text breaks any tie that remains.
    if (a.typeId() == QMetaType::LongLong && b.typeId() == QMetaType::LongLong) {
        if (a.toLongLong() != b.toLongLong()) return a.toLongLong() < b.toLongLong();
    } else {
        const int by_text = QString::localeAwareCompare(a.toString().toCaseFolded(), b.toString().toCaseFolded());
        if (by_text != 0) return by_text < 0;
        if (a.toString() != b.toString()) return a.toString() < b.toString();
    }
    // Ties keep the order of first appearance, whichever way the column sorts.
    return sortOrder() == Qt::AscendingOrder ? left.row() < right.row() : left.row() > right.row();
}

std::vector<std::size_t> ClassTableProxy::shown_rows() const {
    std::vector<std::size_t> rows;
    // Table row numbers of the rows as the view shows them, after filtering and sorting.
    for (int r = 0; r < rowCount(); ++r) rows.push_back(std::size_t(mapToSource(index(r, 0)).row()));
    return rows;
}

}  // namespace skylore::progress
