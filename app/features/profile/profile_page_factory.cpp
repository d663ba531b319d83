/*
 * Builds a profile page for one showing from the shell's PageContext. It fills ProfileServices
 * with the session and with callbacks that reach the app state, the toasts and the host. It then
 * ties the account summary's score to the page and starts the profile load. The callbacks hold the
 * app state and the host by QPointer and do nothing once those are gone, while the toasts pointer
 * is held raw.
 */
#include "profile_page_factory.h"

#include "core/account/app_state.h"
#include "core/async/detached.h"
#include "core/channels/host_services.h"
#include "features/profile/profile_texts.h"

namespace korvane {

namespace {

QCoro::Task<> openInBrowser(QPointer<HostServices> host, QUrl url) {
    if (host != nullptr) {
        co_await host->urls().open(std::move(url));
    }
}

// A destroyed host yields nullopt, so the caller sees no file picked.
QCoro::Task<std::optional<QString>> pickImage(QPointer<HostServices> host) {
    if (host == nullptr) {
        co_return std::nullopt;
    }
    std::optional<QString> picked = co_await host->files().pickImage(profile_texts::kImageFileType);
    co_return picked;
}

}  // namespace

ProfilePageModel* createProfilePage(const PageContext& context, QObject* parent) {
    const QPointer<AppState> summary(&context.appState);
    const QPointer<HostServices> host(&context.services);
    ToastNotifier* toasts = &context.toasts;
    ProfileServices services;
    services.session = &context.session;
    services.signIn = context.session.currentSignIn();
    services.refreshSummary = [summary] {
        if (summary != nullptr) {
            summary->refresh();
        }
    };
    services.notify = [toasts](const QString& message, ToastKind kind, const QString& icon) {
        toasts->show(message, kind, icon);
    };
    services.openUrl = [host](const QUrl& url) { startDetached(openInBrowser(host, url)); };
    services.pickImage = [host] { return pickImage(host); };

    auto* page = new ProfilePageModel(std::move(services), parent);
    // The first score is read straight through summary, which was just made from a live reference.
    page->setScore(summary->score());
    // The page is the connection's context, so the link ends when the page is destroyed; the
    // QPointer check covers a destroyed app state.
    QObject::connect(summary, &AppState::changed, page, [page, summary] {
        if (summary != nullptr) {
            page->setScore(summary->score());
        }
    });
    page->load();
    return page;
}

}  // namespace korvane
