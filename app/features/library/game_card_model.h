#pragma once

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QList>
#include <QString>

#include "features/library/library_entry.h"

namespace korvane {

// The cards of the library grid: one per shown entry, with what its card shows.
class GameCardModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the library page")

public:
    enum Role {
        KeyRole = Qt::UserRole + 1,
        TitleRole,
        StoreRole,
        SizeRole,
        CoverRole,
        LetterRole,
        PersianPatchRole,
        GamePageRole,
        PlayingRole,
        RunLabelRole,
    };

    explicit GameCardModel(QString apiBaseUrl, QObject* parent = nullptr);

    // Shows these entries, the one with playingKey as being played. The same games in the same
    // order keep their cards.
    void show(QList<LibraryEntry> entries, const QString& playingKey);
    const LibraryEntry* entryAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    QString apiBaseUrl_;
    QList<LibraryEntry> entries_;
    QString playingKey_;
};

}  // namespace korvane
