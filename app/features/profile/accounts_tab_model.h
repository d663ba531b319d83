#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include "features/profile/platform_tables.h"
#include "features/profile/profile_tab_model.h"

namespace korvane {

// One of the two linked-accounts tabs (game accounts or social networks): the page's list with
// a removal per row, and adding an account by platform and handle. After each change the page
// loads the profile again, and the list follows the reloaded profile.
class AccountsTabModel : public ProfileTabModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool games READ games WRITE setGames NOTIFY gamesChanged)
    Q_PROPERTY(QString platform READ platform WRITE setPlatform NOTIFY platformChanged)
    Q_PROPERTY(QString handle READ handle WRITE setHandle NOTIFY handleChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    // The ids of the accounts whose removal runs, each row busy on its own.
    Q_PROPERTY(QStringList removingIds READ removingIds NOTIFY removingIdsChanged)
    Q_PROPERTY(QVariantList accounts READ accounts NOTIFY accountsChanged)
    Q_PROPERTY(QVariantList choices READ choices NOTIFY gamesChanged)
    Q_PROPERTY(QString listTitle READ listTitle NOTIFY gamesChanged)
    Q_PROPERTY(QString listIcon READ listIcon NOTIFY gamesChanged)
    Q_PROPERTY(QString caption READ caption NOTIFY gamesChanged)
    Q_PROPERTY(QString handleLabel READ handleLabel NOTIFY gamesChanged)

public:
    explicit AccountsTabModel(QObject* parent = nullptr);

    bool games() const { return games_; }
    void setGames(bool games);
    QString platform() const;
    void setPlatform(const QString& platform);
    QString handle() const { return handle_; }
    void setHandle(const QString& handle);
    bool busy() const { return busy_; }
    QStringList removingIds() const { return removingIds_; }
    QVariantList accounts() const;
    QVariantList choices() const;
    QString listTitle() const;
    QString listIcon() const;
    QString caption() const;
    QString handleLabel() const;

    Q_INVOKABLE void add();
    Q_INVOKABLE void remove(const QString& id);
    QCoro::Task<> addTask();
    QCoro::Task<> removeTask(QString id);

Q_SIGNALS:
    void gamesChanged();
    void platformChanged();
    void handleChanged();
    void busyChanged();
    void removingIdsChanged();
    void accountsChanged();

private:
    const QList<LinkedPlatform>& table() const;
    void setBusy(bool busy);
    void setRemoving(const QString& id, bool removing);

    bool games_ = true;
    // Chosen by the user; until then the table's first platform.
    QString platform_;
    QString handle_;
    bool busy_ = false;
    QStringList removingIds_;
};

}  // namespace korvane
