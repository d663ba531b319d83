/*
 * Loads the notifications panel's list and marks it seen. The constructor gives an AsyncSource a
 * loader that runs load each time. load fetches a page through the authorised API call and drops
 * the result if the panel has closed or the model is gone. Otherwise it starts a detached
 * mark-seen request and fills the RecordListModel. The AppState is held through a QPointer, and
 * the model passes itself to load the same way. This lets the coroutines outlive either object and
 * check it after every await.
 */
#include "notifications_model.h"

#include "core/api/api_client.h"
#include "core/api/api_exception.h"
#include "core/async/detached.h"
#include "core/records/notifications.h"
#include "core/session/authorised_call.h"
#include "features/notifications/notification_icons.h"
#include "features/notifications/notifications_texts.h"

namespace korvane {

namespace {

// Marks everything seen with the token of this moment; a refusal changes nothing.
QCoro::Task<> markAllSeen(QPointer<AppState> state) {
    // With the app state gone there is no sign-in to use, so nothing is sent.
    if (state == nullptr) {
        co_return;
    }
    try {
        auto marking = authorised(state->signIn(), &ApiClient::markSeen);
        co_await std::move(marking);
    } catch (const ApiException&) {
        co_return;
    }
    // Checked again because AppState may have been destroyed while the request was awaited.
    if (state != nullptr) {
        state->markNotificationsSeen();
    }
}

}  // namespace

NotificationsModel::NotificationsModel(AppState& appState, QObject* parent)
    : QObject(parent), items_(new RecordListModel(this)) {
    // A QPointer, so that load and markAllSeen can tell whether the app state still exists.
    const QPointer<AppState> state(&appState);
    source_ = new AsyncSource(
        [this, state] { return load(QPointer<NotificationsModel>(this), state); }, this);
}

void NotificationsModel::close() {
    closed_ = true;
}

QCoro::Task<QVariant> NotificationsModel::load(QPointer<NotificationsModel> self,
                                               QPointer<AppState> state) {
    // A destroyed state yields a default-constructed SignIn for the call.
    auto loading =
        authorised(state != nullptr ? state->signIn() : SignIn(), &ApiClient::notifications);
    const NotificationPage page = co_await std::move(loading);
    // Items that no open panel shows were never seen.
    if (self == nullptr || self->closed_) {
        co_return QVariant();
    }
    if (state != nullptr) {
        // Detached and not awaited, so the items appear without waiting for the seen request.
        startDetached(markAllSeen(state));
    }
    // The records are set only after the closed check, so a closed panel's model stays empty.
    self->items_->setRecords(page.items);
    co_return QVariant::fromValue<QObject*>(self->items_);
}

QString NotificationsModel::title() {
    return notifications_texts::kTitle;
}

QString NotificationsModel::emptyText() {
    return notifications_texts::kEmpty;
}

QString NotificationsModel::closeText() {
    return notifications_texts::kClose;
}

QString NotificationsModel::iconFor(const QString& type) {
    return iconForType(type);
}

int NotificationsModel::entranceDuration(int index) {
    // Linear stagger: index 0 takes 380 ms, index 3 takes 380 + 210 = 590 ms.
    return 380 + 70 * index;
}

}  // namespace korvane
