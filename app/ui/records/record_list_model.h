#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QList>
#include <QVariant>

namespace korvane {

// A list of platform records for a QML view: each row's `record` role is one record as a QML
// value type (a Q_GADGET with QML_VALUE_TYPE), read as `record.title` in the delegate.
class RecordListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by view-models")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role { RecordRole = Qt::UserRole + 1 };

    using QAbstractListModel::QAbstractListModel;

    template <typename Record>
    void setRecords(const QList<Record>& records) {
        QVariantList rows;
        rows.reserve(records.size());
        for (const Record& record : records) {
            rows.append(QVariant::fromValue(record));
        }
        setRows(std::move(rows));
    }

    template <typename Record>
    Record at(int row) const {
        return rows_.at(row).value<Record>();
    }

    int count() const { return int(rows_.size()); }
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    void setRows(QVariantList rows);

    QVariantList rows_;
};

}  // namespace korvane
