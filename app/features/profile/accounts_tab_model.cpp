#include "accounts_tab_model.h"

#include <exception>

#include "core/api/api_client.h"
#include "core/api/api_exception.h"
#include "core/async/detached.h"
#include "features/profile/profile_texts.h"

namespace korvane {

using namespace Qt::StringLiterals;

namespace {

QCoro::Task<> addAccount(ApiClient& api, bool games, QString token, QString platform,
                         QString handle) {
    if (games) {
        co_await api.addGameAccount(token, platform, handle);
    } else {
        co_await api.addSocialAccount(token, platform, handle);
    }
}

QCoro::Task<> removeAccount(ApiClient& api, bool games, QString token, QString id) {
    if (games) {
        co_await api.removeGameAccount(token, id);
    } else {
        co_await api.removeSocialAccount(token, id);
    }
}

QCoro::Task<> nothing() {
    co_return;
}

// The page loads the profile again, while it is still shown.
QCoro::Task<> reloadPage(QPointer<ProfilePageModel> page) {
    if (page != nullptr) {
        co_await page->loadTask();
    }
}

}  // namespace

AccountsTabModel::AccountsTabModel(QObject* parent) : QObject(parent) {}

void AccountsTabModel::setPage(ProfilePageModel* page) {
    if (page == page_) {
        return;
    }
    if (page_ != nullptr) {
        disconnect(page_, nullptr, this, nullptr);
    }
    page_ = page;
    if (page != nullptr) {
        connect(page, &ProfilePageModel::profileChanged, this, &AccountsTabModel::accountsChanged);
    }
    Q_EMIT pageChanged();
    Q_EMIT accountsChanged();
}

void AccountsTabModel::setGames(bool games) {
    if (games != games_) {
        games_ = games;
        Q_EMIT gamesChanged();
        Q_EMIT platformChanged();
        Q_EMIT accountsChanged();
    }
}

void AccountsTabModel::setPlatform(const QString& platform) {
    if (platform != platform_) {
        platform_ = platform;
        Q_EMIT platformChanged();
    }
}

void AccountsTabModel::setHandle(const QString& handle) {
    if (handle != handle_) {
        handle_ = handle;
        Q_EMIT handleChanged();
    }
}

QVariantList AccountsTabModel::accounts() const {
    QVariantList rows;
    if (page_ == nullptr || !page_->profile()) {
        return rows;
    }
    const UserProfile& profile = *page_->profile();
    for (const AccountItem& account : games_ ? profile.gameAccounts : profile.socialAccounts) {
        rows.append(linkedAccountView(account, table()));
    }
    return rows;
}

QVariantList AccountsTabModel::choices() const {
    QVariantList choices;
    for (const LinkedPlatform& entry : table()) {
        choices.append(QVariantMap{{u"id"_s, entry.id},
                                   {u"label"_s, entry.label},
                                   {u"icon"_s, entry.icon},
                                   {u"color"_s, entry.color}});
    }
    return choices;
}

QString AccountsTabModel::platform() const {
    return platform_.isEmpty() ? table().first().id : platform_;
}

QString AccountsTabModel::listTitle() const {
    return games_ ? profile_texts::kGamesListCard : profile_texts::kSocialListCard;
}

QString AccountsTabModel::listIcon() const {
    return games_ ? u"sports_esports_rounded"_s : u"share_rounded"_s;
}

QString AccountsTabModel::caption() const {
    return games_ ? profile_texts::kGamesCaption : profile_texts::kSocialCaption;
}

QString AccountsTabModel::handleLabel() const {
    return games_ ? profile_texts::kGamesHandleLabel : profile_texts::kSocialHandleLabel;
}

void AccountsTabModel::add() {
    startDetached(addTask());
}

void AccountsTabModel::remove(const QString& id) {
    startDetached(removeTask(id));
}

QCoro::Task<> AccountsTabModel::addTask() {
    const QString handle = handle_.trimmed();
    if (handle.isEmpty()) {
        if (page_ != nullptr) {
            page_->services().toast(profile_texts::kHandleMissing, ToastKind::error);
        }
        return nothing();
    }
    // A second Enter while the first add runs would link the account twice.
    if (busy_) {
        return nothing();
    }
    return addFor(this, handle);
}

QCoro::Task<> AccountsTabModel::removeTask(QString id) {
    return removeFor(this, std::move(id));
}

QCoro::Task<> AccountsTabModel::addFor(QPointer<AccountsTabModel> self, QString handle) {
    const QPointer<ProfilePageModel> page = self->page_;
    if (page == nullptr || page->services().session == nullptr) {
        co_return;
    }
    const ProfileServices services = page->services();
    const bool games = self->games_;
    const QString platform = self->platform();
    self->setBusy(true);
    std::exception_ptr other;
    try {
        co_await addAccount(services.session->api(), games, services.accessToken(), platform,
                            handle);
        if (self != nullptr) {
            self->setHandle(QString());
        }
        co_await reloadPage(page);
        if (tabShown(self)) {
            services.toast(profile_texts::kAccountAdded, ToastKind::success);
        }
    } catch (const ApiException& failure) {
        if (tabShown(self)) {
            services.toast(failure.message(), ToastKind::error);
        }
    } catch (...) {
        other = std::current_exception();
    }
    if (self != nullptr) {
        self->setBusy(false);
    }
    if (other) {
        std::rethrow_exception(other);
    }
}

QCoro::Task<> AccountsTabModel::removeFor(QPointer<AccountsTabModel> self, QString id) {
    const QPointer<ProfilePageModel> page = self->page_;
    if (page == nullptr || page->services().session == nullptr) {
        co_return;
    }
    const ProfileServices services = page->services();
    self->setRemovingId(id);
    std::exception_ptr other;
    try {
        co_await removeAccount(services.session->api(), self->games_, services.accessToken(), id);
        co_await reloadPage(page);
    } catch (const ApiException& failure) {
        if (tabShown(self)) {
            services.toast(failure.message(), ToastKind::error);
        }
    } catch (...) {
        other = std::current_exception();
    }
    if (self != nullptr) {
        self->setRemovingId(QString());
    }
    if (other) {
        std::rethrow_exception(other);
    }
}

const QList<LinkedPlatform>& AccountsTabModel::table() const {
    return games_ ? gamePlatforms() : socialPlatforms();
}

void AccountsTabModel::setBusy(bool busy) {
    if (busy != busy_) {
        busy_ = busy;
        Q_EMIT busyChanged();
    }
}

void AccountsTabModel::setRemovingId(const QString& id) {
    if (id != removingId_) {
        removingId_ = id;
        Q_EMIT removingIdChanged();
    }
}

}  // namespace korvane
