#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoroTask>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

#include "core/records/request_inputs.h"
#include "features/profile/profile_page_model.h"

namespace korvane {

// What the model of every profile tab shares: the page it is shown on, whose profile it
// follows and whose services it uses. The view sets the page once, when it makes the tab.
class ProfileTabModel : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(korvane::ProfilePageModel* page READ page WRITE setPage NOTIFY pageChanged)

public:
    using QObject::QObject;

    ProfilePageModel* page() const { return page_; }
    void setPage(ProfilePageModel* page);
    // The tab exists and its page is still shown.
    bool isShown() const { return page_ != nullptr && page_->isShown(); }
    // The page's profile; none without a page or before it has one.
    const std::optional<UserProfile>& profile() const;
    ProfileServices services() const;

Q_SIGNALS:
    void pageChanged();
    // The page shows another profile; also once when the page is set.
    void profileChanged();

protected:
    // When the page is set: seeds what the tab keeps of its own from the page's profile.
    virtual void seed() {}

private:
    QPointer<ProfilePageModel> page_;
};

// A tab is still shown while it exists and its page is.
template <typename Tab>
bool tabShown(const QPointer<Tab>& tab) {
    return tab != nullptr && tab->isShown();
}

// Sends a change of the own profile, hands the profile the platform returns on (to the page,
// the session and the account summary) and, while `shown` holds, says `done` in a toast.
QCoro::Task<> saveProfileChange(ProfileServices services, QPointer<ProfilePageModel> page,
                                std::function<bool()> shown, ProfileChanges changes, QString done,
                                QString icon = {});

// Awaits one change a tab started: an ApiException becomes an error toast while `shown`
// holds, `finally` runs in every case, and any other failure propagates after it.
QCoro::Task<> settleChange(QCoro::Task<> change, ProfileServices services,
                           std::function<bool()> shown, std::function<void()> finally);

}  // namespace korvane
