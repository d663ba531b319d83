#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <memory>

#include "core/records/request_inputs.h"
#include "features/profile/profile_tab_model.h"

namespace korvane {

class PrivacyLane;

// The privacy tab: four choices seeded from the page's profile when the tab is made, each
// change shown at once and sent on its own. Changes are sent one after another, so an older
// answer never overtakes a newer choice; a refused change keeps the chosen value.
class PrivacyTabModel : public ProfileTabModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString online READ online NOTIFY choicesChanged)
    Q_PROPERTY(QString friends READ friends NOTIFY choicesChanged)
    Q_PROPERTY(QString location READ location NOTIFY choicesChanged)
    Q_PROPERTY(bool contacts READ contacts NOTIFY choicesChanged)
    Q_PROPERTY(QStringList audiences READ audiences CONSTANT)
    Q_PROPERTY(QStringList locationAudiences READ locationAudiences CONSTANT)

public:
    explicit PrivacyTabModel(QObject* parent = nullptr);
    ~PrivacyTabModel() override;

    QString online() const { return online_; }
    QString friends() const { return friends_; }
    QString location() const { return location_; }
    bool contacts() const { return contacts_; }
    static QStringList audiences();
    static QStringList locationAudiences();

    // Each shows the value at once and sends it, also when it is the one already chosen.
    Q_INVOKABLE void chooseOnline(const QString& value);
    Q_INVOKABLE void chooseFriends(const QString& value);
    Q_INVOKABLE void chooseLocation(const QString& value);
    Q_INVOKABLE void chooseContacts(bool value);

    // Finishes when every change sent so far has been answered.
    QCoro::Task<> settled();

Q_SIGNALS:
    void choicesChanged();

protected:
    void seed() override;

private:
    static QCoro::Task<> send(std::shared_ptr<PrivacyLane> lane, QPointer<PrivacyTabModel> self,
                              QPointer<ProfilePageModel> page, ProfileServices services);
    void enqueue(ProfileChanges change);

    QString online_;
    QString friends_;
    QString location_;
    bool contacts_ = false;
    std::shared_ptr<PrivacyLane> lane_;
};

}  // namespace korvane
