#pragma once
#include <QAbstractTableModel>
#include <QSortFilterProxyModel>
#include <memory>

#include "progress/class_table.h"

namespace skylore::progress {

// The class table for a QTableView: the cells as the core words them, the
// core's sort order under Qt::UserRole, and the columns' meaning for tool
// tips and screen readers.
class ClassTableModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    void set_table(std::shared_ptr<const ClassTable> table);
    const ClassTable* table() const { return table_.get(); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::shared_ptr<const ClassTable> table_;
};

// Sorts by the core's order (names by the reader's alphabet, letter case
// aside) and filters by a part of the name.
class ClassTableProxy : public QSortFilterProxyModel {
public:
    explicit ClassTableProxy(QObject* parent = nullptr);
    // The rows shown, as indices into the table, in the order shown.
    std::vector<std::size_t> shown_rows() const;

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};

}  // namespace skylore::progress
