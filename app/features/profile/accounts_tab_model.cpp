/*
 * Backs one linked-accounts tab, switched by games_ between game platforms and social networks.
 * games_ picks the platform table, the profile's account list and the API endpoints. add and
 * remove start detached tasks. Each task marks the tab busy, or the row busy for removal, before
 * its request is sent. settleChange receives the change along with a tab-shown check and a cleanup
 * that clears that mark. A finished change awaits the page's profile reload. The accounts list
 * reads the profile again when profileChanged fires, which this tab relays as accountsChanged.
 */
#include "accounts_tab_model.h"

#include "core/api/api_client.h"
#include "core/async/detached.h"
#include "core/async/finished_task.h"
#include "core/session/authorised_call.h"
#include "features/profile/profile_texts.h"

namespace korvane {

using namespace Qt::StringLiterals;

namespace {

QCoro::Task<> addAccount(ProfileServices services, bool games, QString platform, QString handle,
                         QPointer<AccountsTabModel> tab) {
    // With no session there is nothing to call, and the task ends quietly.
    if (services.session == nullptr) {
        co_return;
    }
    // Taken before the await, while the tab is known to exist; the page is held through its own
    // QPointer afterwards.
    const QPointer<ProfilePageModel> page = tab->page();
    // The request is created here, before the await; games selects between the game and social
    // endpoints with the same arguments.
    auto adding = games
                      ? authorised(services.signIn, &ApiClient::addGameAccount, platform, handle)
                      : authorised(services.signIn, &ApiClient::addSocialAccount, platform, handle);
    // If this await throws, the steps below are skipped, so the typed handle stays and no reload
    // happens.
    co_await std::move(adding);
    // The handle is cleared only after a successful add, and only if the tab still exists.
    if (tab != nullptr) {
        tab->setHandle(QString());
    }
    if (page != nullptr) {
        // The reload is awaited before the toast, so the new account is already listed when the
        // success toast appears.
        co_await page->loadTask();
    }
    // The success toast is skipped if the tab was closed or hidden meanwhile.
    if (tabShown(tab)) {
        services.toast(profile_texts::kAccountAdded, ToastKind::success);
    }
}

QCoro::Task<> removeAccount(ProfileServices services, bool games, QString id,
                            QPointer<ProfilePageModel> page) {
    if (services.session == nullptr) {
        co_return;
    }
    // Unlike adding, removal shows no toast of its own and leaves the input untouched.
    auto removing = games ? authorised(services.signIn, &ApiClient::removeGameAccount, id)
                          : authorised(services.signIn, &ApiClient::removeSocialAccount, id);
    co_await std::move(removing);
    if (page != nullptr) {
        co_await page->loadTask();
    }
}

}  // namespace

AccountsTabModel::AccountsTabModel(QObject* parent) : ProfileTabModel(parent) {
    // Relaying profileChanged makes QML read accounts again after every profile reload.
    connect(this, &ProfileTabModel::profileChanged, this, &AccountsTabModel::accountsChanged);
}

// A change of games also changes the platform table, so the default platform, the choices and the
// account list all change with it.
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
    // Without a loaded profile the list is empty rather than stale.
    if (!profile()) {
        return rows;
    }
    for (const AccountItem& account :
         games_ ? profile()->gameAccounts : profile()->socialAccounts) {
        rows.append(linkedAccountView(account, table()));
    }
    return rows;
}

QVariantList AccountsTabModel::choices() const {
    QVariantList choices;
    // One map per platform in table order; QML reads these keys by name.
    for (const LinkedPlatform& entry : table()) {
        choices.append(QVariantMap{{u"id"_s, entry.id},
                                   {u"label"_s, entry.label},
                                   {u"icon"_s, entry.icon},
                                   {u"color"_s, entry.color}});
    }
    return choices;
}

QString AccountsTabModel::platform() const {
    // Until the user picks a platform, the first row of the current table is used, so the table
    // must not be empty.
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
    // Trimmed first, so a handle of only spaces counts as missing; the trimmed text is what gets
    // sent.
    const QString handle = handle_.trimmed();
    if (handle.isEmpty()) {
        services().toast(profile_texts::kHandleMissing, ToastKind::error);
        return finishedTask();
    }
    // A second Enter while the first add runs would link the account twice.
    if (busy_) {
        return finishedTask();
    }
    const QPointer<AccountsTabModel> self(this);
    // busy_ is set synchronously, before the task is handed back, so a second add() in the same
    // event sees it and returns.
    setBusy(true);
    // The final lambda clears busy only if the tab still exists.
    return settleChange(
        addAccount(services(), games_, platform(), handle, self), services(),
        [self] { return tabShown(self); },
        [self] {
            if (self != nullptr) {
                self->setBusy(false);
            }
        });
}

QCoro::Task<> AccountsTabModel::removeTask(QString id) {
    // A second tap on a row whose removal runs would send a second DELETE, refused.
    if (removingIds_.contains(id)) {
        return finishedTask();
    }
    const QPointer<AccountsTabModel> self(this);
    // The id is marked before the request starts, so the row shows busy at once and a repeat tap
    // is refused.
    setRemoving(id, true);
    return settleChange(
        removeAccount(services(), games_, id, page()), services(),
        [self] { return tabShown(self); },
        [self, id] {
            if (self != nullptr) {
                self->setRemoving(id, false);
            }
        });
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

// The change signal is emitted even when removeOne finds nothing; the guard in removeTask keeps
// ids from being appended twice.
void AccountsTabModel::setRemoving(const QString& id, bool removing) {
    if (removing) {
        removingIds_.append(id);
    } else {
        removingIds_.removeOne(id);
    }
    Q_EMIT removingIdsChanged();
}

}  // namespace korvane
