#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QVariantMap>

#include "core/records/steam_records.h"
#include "ui/async_panel/async_source.h"

namespace korvane {

class DashboardModel;

// What the Steam card shows of the linked account: `linked`, `avatarName`, `avatarUrl`,
// `name`, `isPublic`, `libraryText` and `ownedGamesCount`.
QVariantMap steamView(const SteamStatus& status);

// The Steam card: the linked account's status, the library's synchronisation and the link of
// a new account through the system browser. The refresh works at all times.
class SteamCardModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the dashboard")
    Q_PROPERTY(korvane::AsyncSource* source READ source CONSTANT)
    // Each rise loads the status again.
    Q_PROPERTY(int reloadKey READ reloadKey NOTIFY reloadKeyChanged)
    // A sync or a link request runs.
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)

public:
    SteamCardModel(DashboardModel* page, QObject* parent = nullptr);

    AsyncSource* source() const { return source_; }
    int reloadKey() const { return reloadKey_; }
    bool busy() const { return busy_; }

    Q_INVOKABLE void refresh();
    Q_INVOKABLE void sync();
    Q_INVOKABLE void connectAccount();
    QCoro::Task<> syncTask();
    QCoro::Task<> connectTask();

Q_SIGNALS:
    void reloadKeyChanged();
    void busyChanged();

private:
    // A sync or a link request; one runs at a time.
    using Action = QCoro::Task<> (*)(QPointer<SteamCardModel>, QPointer<DashboardModel>);

    static QCoro::Task<QVariant> load(QPointer<DashboardModel> page);
    QCoro::Task<> startAction(Action action);
    static QCoro::Task<> run(QPointer<SteamCardModel> self, Action action);
    static QCoro::Task<> syncLibrary(QPointer<SteamCardModel> self, QPointer<DashboardModel> page);
    static QCoro::Task<> openLink(QPointer<SteamCardModel> self, QPointer<DashboardModel> page);
    void setBusy(bool busy);

    QPointer<DashboardModel> page_;
    AsyncSource* source_;
    int reloadKey_ = 0;
    bool busy_ = false;
};

}  // namespace korvane
