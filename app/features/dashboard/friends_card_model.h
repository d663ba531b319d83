#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoroTask>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantMap>

#include "core/records/social_records.h"
#include "ui/async_panel/async_source.h"

namespace korvane {

class DashboardModel;

// A person as this card names them: the display name, else the user name, else "user".
QString friendShownName(const PublicUser& user);

// What the friends card shows: `requestsHeading` (empty without requests), `requests` (the
// first 4: `id`, `name`, `avatarUrl`, `timeText`), `friendsHeading` (empty without friends),
// `friends` (the first 14: `name`, `avatarUrl`) and `emptyText` (the line shown without friends).
QVariantMap friendsView(const QList<PublicUser>& friends, const QList<FriendRequest>& requests,
                        const QDateTime& now);

// The friends card: the incoming friend requests with accept and reject, and the friends. An
// answered request makes the page build the card anew; a row runs one action at a time.
class FriendsCardModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the dashboard")
    Q_PROPERTY(korvane::AsyncSource* source READ source CONSTANT)
    // The ids of the requests whose accept or reject runs.
    Q_PROPERTY(QStringList busyIds READ busyIds NOTIFY busyIdsChanged)

public:
    FriendsCardModel(DashboardModel* page, QObject* parent = nullptr);

    AsyncSource* source() const { return source_; }
    QStringList busyIds() const { return busy_; }

    Q_INVOKABLE void accept(const QString& id);
    Q_INVOKABLE void reject(const QString& id);
    QCoro::Task<> acceptTask(const QString& id);
    QCoro::Task<> rejectTask(const QString& id);

Q_SIGNALS:
    void busyIdsChanged();

private:
    static QCoro::Task<QVariant> load(QPointer<FriendsCardModel> self,
                                      QPointer<DashboardModel> page);
    static QCoro::Task<> answer(QPointer<FriendsCardModel> self, FriendRequest request,
                                bool accepting);
    QCoro::Task<> start(const QString& id, bool accepting);
    void setBusy(const QString& id, bool busy);

    QPointer<DashboardModel> page_;
    AsyncSource* source_;
    QHash<QString, FriendRequest> requests_;
    QStringList busy_;
};

}  // namespace korvane
