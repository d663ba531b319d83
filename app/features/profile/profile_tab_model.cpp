/*
 * Binds a profile tab to its page and holds two coroutines for the tabs' changes:
 * saveProfileChange sends a change and hands the returned profile to deliverSavedProfile, and
 * settleChange wraps such a task so API errors become toasts and cleanup always runs.
 */
#include "profile_tab_model.h"

#include <exception>

#include "core/api/api_client.h"
#include "core/api/api_exception.h"
#include "core/session/authorised_call.h"

namespace korvane {

void ProfileTabModel::setPage(ProfilePageModel* page) {
    // Setting the same page again returns before any signal, so the tab is not seeded a second
    // time.
    if (page == page_) {
        return;
    }
    if (page_ != nullptr) {
        disconnect(page_, nullptr, this, nullptr);
    }
    page_ = page;
    if (page != nullptr) {
        connect(page, &ProfilePageModel::profileChanged, this, &ProfileTabModel::profileChanged);
    }
    // seed runs before the signals, so views reacting to them already read the tab's seeded state.
    seed();
    Q_EMIT pageChanged();
    Q_EMIT profileChanged();
}

const std::optional<UserProfile>& ProfileTabModel::profile() const {
    // A static empty value lets the returned reference stay valid after the call when there is no
    // page.
    static const std::optional<UserProfile> none;
    return page_ != nullptr ? page_->profile() : none;
}

ProfileServices ProfileTabModel::services() const {
    return page_ != nullptr ? page_->services() : ProfileServices{};
}

QCoro::Task<> saveProfileChange(ProfileServices services, QPointer<ProfilePageModel> page,
                                std::function<bool()> shown, ProfileChanges changes, QString done,
                                QString icon) {
    if (services.session == nullptr) {
        co_return;
    }
    auto saving = authorised(services.signIn, &ApiClient::updateProfile, changes);
    UserProfile saved = co_await std::move(saving);
    deliverSavedProfile(page, services, std::move(saved));
    // Checked after the await because the tab may have left while the request ran; a failed
    // request throws out of the await and skips both the delivery and the toast.
    if (shown()) {
        services.toast(done, ToastKind::success, icon);
    }
}

QCoro::Task<> settleChange(QCoro::Task<> change, ProfileServices services,
                           std::function<bool()> shown, std::function<void()> finally) {
    std::exception_ptr other;
    try {
        co_await std::move(change);
    } catch (const ApiException& failure) {
        if (shown()) {
            services.toast(failure.message(), ToastKind::error);
        }
    } catch (...) {
        // Non-API failures are held here so that finally still runs before they are rethrown.
        other = std::current_exception();
    }
    if (finally) {
        finally();
    }
    if (other) {
        std::rethrow_exception(other);
    }
}

}  // namespace korvane
