/*
 * Serves variant rows through a single role; other roles and out-of-range rows get an empty
 * variant. setRows replaces all rows in one model reset.
 */
#include "record_list_model.h"

namespace korvane {

int RecordListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : count();
}

QVariant RecordListModel::data(const QModelIndex& index, int role) const {
    if (role != RecordRole || !index.isValid() || index.row() >= count()) {
        return {};
    }
    return rows_.at(index.row());
}

QHash<int, QByteArray> RecordListModel::roleNames() const {
    return {{RecordRole, "record"}};
}

void RecordListModel::setRows(QVariantList rows) {
    // The size is compared before rows is moved from; countChanged is emitted only when it
    // differs.
    const bool countChanges = rows.size() != rows_.size();
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
    if (countChanges) {
        Q_EMIT countChanged();
    }
}

}  // namespace korvane
