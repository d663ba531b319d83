/*
 * Keeps the privacy tab's four choices and sends each change to the server in strict order through
 * a shared queue. A choose call updates the shown value, emits choicesChanged and appends a
 * ProfileChanges with one field set to the lane. If no sender is running, it starts a detached
 * send() that drains the queue front to back, awaiting each save before taking the next. Both the
 * tab and the running send hold the lane by shared_ptr, so draining goes on after the tab is gone,
 * and settled() waits on the lane's idle signal.
 */
#include "privacy_tab_model.h"

#include <QCoroSignal>

#include "core/api/api_client.h"
#include "core/api/api_texts.h"
#include "core/async/detached.h"
#include "features/profile/profile_texts.h"

namespace korvane {

using namespace Qt::StringLiterals;

// The changes waiting to be sent, in the order chosen. It outlives the tab: choices made just
// before leaving it are still sent.
class PrivacyLane : public QObject {
    Q_OBJECT

public:
    // First in, first out: enqueue appends at the back and send() takes from the front.
    QList<ProfileChanges> waiting;
    // True from the start of a drain until the queue is empty; enqueue reads it so that a second
    // sender is never started alongside the first.
    bool sending = false;

Q_SIGNALS:
    void idle();
};

namespace {

// Each of these helpers sets just one field of an otherwise default ProfileChanges.
ProfileChanges onlineChange(const QString& value) {
    ProfileChanges change;
    change.onlineVisibility = value;
    return change;
}

ProfileChanges friendsChange(const QString& value) {
    ProfileChanges change;
    change.friendsVisibility = value;
    return change;
}

ProfileChanges locationChange(const QString& value) {
    ProfileChanges change;
    change.locationVisibility = value;
    return change;
}

ProfileChanges contactsChange(bool value) {
    ProfileChanges change;
    change.discoverableByContacts = value;
    return change;
}

// The returned predicate rechecks the tab on every call, through a QPointer that goes null once
// the tab is destroyed.
std::function<bool()> shownWhile(QPointer<PrivacyTabModel> tab) {
    return [tab] { return tabShown(tab); };
}

}  // namespace

// The lane is created once per tab and is never replaced.
PrivacyTabModel::PrivacyTabModel(QObject* parent)
    : ProfileTabModel(parent), lane_(std::make_shared<PrivacyLane>()) {}

PrivacyTabModel::~PrivacyTabModel() = default;

void PrivacyTabModel::seed() {
    // Without a profile the fields keep their values (empty strings and false on a fresh tab), yet
    // choicesChanged is still emitted.
    if (profile()) {
        online_ = profile()->onlineVisibility;
        friends_ = profile()->friendsVisibility;
        location_ = profile()->locationVisibility;
        contacts_ = profile()->discoverableByContacts;
    }
    Q_EMIT choicesChanged();
}

QStringList PrivacyTabModel::audiences() {
    return {u"EVERYONE"_s, u"FRIENDS"_s, u"NOBODY"_s};
}

QStringList PrivacyTabModel::locationAudiences() {
    return {u"FRIENDS"_s, u"NOBODY"_s};
}

void PrivacyTabModel::chooseOnline(const QString& value) {
    online_ = value;
    Q_EMIT choicesChanged();
    enqueue(onlineChange(value));
}

void PrivacyTabModel::chooseFriends(const QString& value) {
    friends_ = value;
    Q_EMIT choicesChanged();
    enqueue(friendsChange(value));
}

void PrivacyTabModel::chooseLocation(const QString& value) {
    location_ = value;
    Q_EMIT choicesChanged();
    enqueue(locationChange(value));
}

void PrivacyTabModel::chooseContacts(bool value) {
    contacts_ = value;
    Q_EMIT choicesChanged();
    enqueue(contactsChange(value));
}

QCoro::Task<> PrivacyTabModel::settled() {
    // Copied so that the lane stays alive across the wait even if the tab is destroyed meanwhile.
    const std::shared_ptr<PrivacyLane> lane = lane_;
    // With nothing sending, this finishes at once; otherwise it waits for idle, which send() emits
    // only once the queue is empty.
    if (lane->sending) {
        co_await qCoro(lane.get(), &PrivacyLane::idle);
    }
}

void PrivacyTabModel::enqueue(ProfileChanges change) {
    // Without a page, a choice is shown but never queued or sent.
    if (page() == nullptr) {
        return;
    }
    lane_->waiting.append(std::move(change));
    if (!lane_->sending) {
        startDetached(send(lane_, this, page(), services()));
    }
}

QCoro::Task<> PrivacyTabModel::send(std::shared_ptr<PrivacyLane> lane,
                                    QPointer<PrivacyTabModel> self, QPointer<ProfilePageModel> page,
                                    ProfileServices services) {
    lane->sending = true;
    // Changes queued while a save is being awaited land in the same list and are picked up by this
    // loop, so one drain serves them all.
    while (!lane->waiting.isEmpty()) {
        // Built apart from the wait: GCC 12 destroys temporaries of an awaited expression
        // twice.
        auto settling = settleChange(
            saveProfileChange(services, page, shownWhile(self), lane->waiting.takeFirst(),
                              profile_texts::kPrivacySaved, u"lock_rounded"_s),
            services, shownWhile(self), std::function<void()>());
        // Any failure is the user's to hear of, and the later choices still go out.
        bool failed = false;
        try {
            co_await std::move(settling);
        } catch (...) {
            failed = true;
        }
        // The failure toast appears only while the tab is shown, but the loop goes on either way.
        if (failed && tabShown(self)) {
            services.toast(api_texts::kGenericFailure, ToastKind::error);
        }
    }
    // Cleared before idle is emitted, so a settled() started in reaction to idle sees no send in
    // progress.
    lane->sending = false;
    Q_EMIT lane->idle();
}

}  // namespace korvane

#include "privacy_tab_model.moc"
