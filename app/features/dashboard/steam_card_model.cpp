/*
 * Drives the Steam card: load fetches the link status for the view, while sync and connectAccount
 * each run one background action at a time through startAction and run. busy_ is the shared guard;
 * run clears it once the action has ended, however it ended, and turns platform errors into error
 * toasts. refresh only bumps reloadKey, which QML follows to load the status again, so busy does
 * not hold it back.
 */
#include "steam_card_model.h"

#include <QUrl>

#include "core/api/api_client.h"
#include "core/api/api_exception.h"
#include "core/api/api_texts.h"
#include "core/async/detached.h"
#include "core/async/finished_task.h"
#include "core/channels/host_services.h"
#include "core/session/authorised_call.h"
#include "features/dashboard/dashboard_model.h"
#include "features/dashboard/dashboard_texts.h"
#include "ui/text/text_helpers.h"

namespace korvane {

namespace texts = dashboard_texts;

namespace {

const QString kSyncIcon = QStringLiteral("sync_rounded");
const QString kBrowserIcon = QStringLiteral("open_in_browser_rounded");

// The link address only when it is an absolute https address with a host: anything else could
// make the system start a program.
std::optional<QUrl> linkAddress(const QString& text) {
    const QUrl url(text, QUrl::StrictMode);
    // A relative address or an http address returns nothing here, as does any text that StrictMode
    // finds invalid.
    if (!url.isValid() || url.scheme() != u"https" || url.host().isEmpty()) {
        return std::nullopt;
    }
    return url;
}

}  // namespace

QVariantMap steamView(const SteamStatus& status) {
    // A persona name that is present but empty counts as unnamed, so avatarName and name fall back
    // to their own texts.
    const bool named = status.personaName && !status.personaName->isEmpty();
    return {
        {QStringLiteral("linked"), status.linked},
        {QStringLiteral("avatarName"), named ? *status.personaName : texts::kSteamAvatarName},
        {QStringLiteral("avatarUrl"), status.avatarUrl.value_or(QString())},
        {QStringLiteral("name"), named ? *status.personaName : texts::kSteamAccount},
        {QStringLiteral("isPublic"), status.profilePublic},
        {QStringLiteral("libraryText"),
         status.profilePublic ? texts::kPublicLibrary : texts::kPrivateLibrary},
        {QStringLiteral("ownedGamesCount"), status.ownedGamesCount},
    };
}

SteamCardModel::SteamCardModel(DashboardModel* page, QObject* parent)
    : QObject(parent),
      page_(page),
      source_(new AsyncSource([this] { return load(page_); }, this)) {}

QCoro::Task<QVariant> SteamCardModel::load(QPointer<DashboardModel> page) {
    auto pending = authorised(DashboardModel::signInOf(page), &ApiClient::steamStatus);
    const SteamStatus status = co_await std::move(pending);
    co_return steamView(status);
}

void SteamCardModel::refresh() {
    // Works while busy, so a status reload can run beside a sync.
    ++reloadKey_;
    Q_EMIT reloadKeyChanged();
}

void SteamCardModel::sync() {
    startDetached(syncTask());
}

void SteamCardModel::connectAccount() {
    startDetached(connectTask());
}

QCoro::Task<> SteamCardModel::syncTask() {
    return startAction(&SteamCardModel::syncLibrary);
}

QCoro::Task<> SteamCardModel::connectTask() {
    return startAction(&SteamCardModel::openLink);
}

QCoro::Task<> SteamCardModel::startAction(Action action) {
    if (busy_) {
        // A second action while one runs gets a task that is already finished, so only the earlier
        // action holds busy.
        return finishedTask();
    }
    // Set before run starts so that the guard above holds from this call on.
    setBusy(true);
    return run(QPointer<SteamCardModel>(this), action);
}

QCoro::Task<> SteamCardModel::run(QPointer<SteamCardModel> self, Action action) {
    const QPointer<DashboardModel> page = self->page_;
    try {
        co_await action(self, page);
    } catch (const ApiException& e) {
        if (self != nullptr && page != nullptr) {
            page->notify(e.message(), ToastKind::error, QString());
        }
    } catch (...) {
        // A failure that is not the platform's: shown to nobody.
    }
    // Reached after success and after either catch, so busy clears whenever the card still exists.
    if (self != nullptr) {
        self->setBusy(false);
    }
}

QCoro::Task<> SteamCardModel::syncLibrary(QPointer<SteamCardModel> self,
                                          QPointer<DashboardModel> page) {
    auto pending = authorised(DashboardModel::signInOf(page), &ApiClient::syncSteam);
    const qint64 count = co_await std::move(pending);
    if (self != nullptr && page != nullptr) {
        page->notify(texts::kSyncedPrefix + toPersianDigits(count) + texts::kGamesUnit,
                     ToastKind::success, kSyncIcon);
        // The reload lets the card show the new count of owned games.
        self->refresh();
    }
}

QCoro::Task<> SteamCardModel::openLink(QPointer<SteamCardModel> self,
                                       QPointer<DashboardModel> page) {
    auto pending = authorised(DashboardModel::signInOf(page), &ApiClient::steamLinkUrl);
    const QString address = co_await std::move(pending);
    const std::optional<QUrl> url = linkAddress(address);
    if (!url) {
        // An address that fails linkAddress is reported like a platform failure, so run shows the
        // generic error toast and clears busy.
        throw ApiException(api_texts::kGenericFailure);
    }
    auto opening = DashboardModel::hostOf(page).urls().open(*url);
    co_await std::move(opening);
    // The card does not watch the link complete: the user comes back and refreshes.
    if (self != nullptr && page != nullptr) {
        page->notify(texts::kBackFromBrowser, ToastKind::info, kBrowserIcon);
    }
}

void SteamCardModel::setBusy(bool busy) {
    busy_ = busy;
    // Emits on every call, even when the value is unchanged.
    Q_EMIT busyChanged();
}

}  // namespace korvane
