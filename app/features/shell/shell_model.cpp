/*
 * Drives the app shell: the sidebar's page entries and website links, the account header, update
 * checks, notifications and sign-out. The constructor builds an AppState over the session and
 * shows entry 0, and select swaps page models, disposing the old one before its replacement is
 * made. The header reads account(), which is live while the session has tokens and the last
 * snapshot otherwise. Update checks and sign-out run detached and check a QPointer to the shell
 * and disposed_ after each await.
 */
#include "shell_model.h"

#include <korvane/build_settings.h>

#include "core/async/detached.h"
#include "core/async/retire_after_view.h"
#include "core/channels/website_links.h"
#include "features/shell/shell_pages.h"
#include "features/shell/shell_texts.h"
#include "ui/text/text_helpers.h"

namespace korvane {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// A page that has left and that no view showed is deleted after this.
constexpr auto kPageRetire = 800ms;

struct NavEntry {
    QString icon;
    QString label;
    bool comingSoon;
};

// Sidebar order; an entry's index is what select, showPage and title take. Entries marked coming
// soon only raise a toast.
const QList<NavEntry>& entries() {
    static const QList<NavEntry> all{
        {u"space_dashboard_rounded"_s, shell_texts::kDashboard, false},
        {u"person_rounded"_s, shell_texts::kProfile, false},
        {u"sports_esports_rounded"_s, shell_texts::kLibrary, false},
        {u"translate_rounded"_s, shell_texts::kPersianPatches, true},
        {u"download_rounded"_s, shell_texts::kDownloads, true},
        {u"groups_rounded"_s, shell_texts::kTeammates, true},
    };
    return all;
}

struct SideLink {
    QString icon;
    QString label;
    QString path;
};

// The website link has an empty path, which openLink passes to websiteUrl as it is.
const QList<SideLink>& sideLinks() {
    static const QList<SideLink> all{
        {u"storefront_rounded"_s, shell_texts::kStore, u"/store"_s},
        {u"card_giftcard_rounded"_s, shell_texts::kRewards, u"/rewards"_s},
        {u"language_rounded"_s, shell_texts::kWebsite, QString()},
    };
    return all;
}

}  // namespace

ShellModel::ShellModel(ShellWiring wiring, QObject* parent)
    : QObject(parent), wiring_(std::move(wiring)) {
    appState_ = new AppState(wiring_.session, wiring_.pollInterval, this);
    // appState_ must exist before this line, because liveAccount reads it.
    lastShown_ = liveAccount();
    connect(appState_, &AppState::changed, this, &ShellModel::onAccountChanged);
    connect(&wiring_.session, &Session::changed, this, &ShellModel::onAccountChanged);
    if (wiring_.updater != nullptr) {
        connect(wiring_.updater, &Updater::changed, this, &ShellModel::updaterChanged);
    }
    // Every shell starts on the first entry, with its page model already made.
    showPage(0);
}

ShellModel::~ShellModel() {
    dispose();
}

QString ShellModel::title() const {
    return entries().at(index_).label;
}

QVariantList ShellModel::navEntries() {
    QVariantList list;
    for (const NavEntry& entry : entries()) {
        list.append(QVariantMap{{u"icon"_s, entry.icon},
                                {u"label"_s, entry.label},
                                {u"comingSoon"_s, entry.comingSoon}});
    }
    return list;
}

QVariantList ShellModel::links() {
    QVariantList list;
    for (const SideLink& link : sideLinks()) {
        list.append(QVariantMap{{u"icon"_s, link.icon}, {u"label"_s, link.label}});
    }
    return list;
}

QString ShellModel::versionText() {
    return shell_texts::kVersionPrefix +
           toPersianDigits(QString::fromLatin1(build::kClientVersion));
}

QString ShellModel::checkText() const {
    return checking() ? shell_texts::kChecking : shell_texts::kCheckForUpdate;
}

bool ShellModel::checking() const {
    return wiring_.updater != nullptr && wiring_.updater->isChecking();
}

// Without a score the ring style falls back to "default" and the tier text to kNoScore; without a
// profile or avatar the avatar URL is empty.
ShellModel::Account ShellModel::liveAccount() const {
    const auto& profile = wiring_.session.profile();
    const auto& score = appState_->score();
    return {wiring_.session.displayName(),
            profile.has_value() ? profile->avatarUrl.value_or(QString()) : QString(),
            score.has_value() ? score->tierId : u"default"_s,
            score.has_value() ? score->tierLabel : shell_texts::kNoScore,
            badgeTextFor(appState_->unseenNotifications()),
            appState_->tokenBalanceValue()};
}

// Once the session has no tokens the header keeps the last live snapshot instead of showing
// emptied values.
ShellModel::Account ShellModel::account() const {
    return wiring_.session.tokens().has_value() ? liveAccount() : lastShown_;
}

void ShellModel::onAccountChanged() {
    // The snapshot is refreshed only while signed in, but accountChanged is emitted either way so
    // the view reads again.
    if (wiring_.session.tokens().has_value()) {
        lastShown_ = liveAccount();
    }
    Q_EMIT accountChanged();
}

QString ShellModel::userName() const {
    return account().userName;
}

QString ShellModel::avatarUrl() const {
    return account().avatarUrl;
}

QString ShellModel::ringStyle() const {
    return account().ringStyle;
}

QString ShellModel::tierText() const {
    return account().tierText;
}

QString ShellModel::badgeText() const {
    return account().badgeText;
}

QVariant ShellModel::tokenBalance() const {
    return account().tokenBalance;
}

QString ShellModel::comingSoonText() {
    return shell_texts::kComingSoon;
}

QString ShellModel::signOutText() {
    return shell_texts::kSignOut;
}

QString ShellModel::tokensText() {
    return shell_texts::kTokens;
}

// 0 or less gives no badge; 7 gives 7 and 150 gives 99+, both in Persian digits.
QString ShellModel::badgeTextFor(int count) {
    if (count <= 0) {
        return {};
    }
    return toPersianDigits(count < 100 ? QString::number(count) : u"99+"_s);
}

void ShellModel::select(int entry) {
    if (disposed_ || entry < 0 || entry >= entries().size()) {
        return;
    }
    const NavEntry& chosen = entries().at(entry);
    // A coming-soon entry shows a toast naming it and leaves the current page as it is.
    if (chosen.comingSoon) {
        wiring_.toasts.show(
            shell_texts::kComingSoonOpen + chosen.label + shell_texts::kComingSoonClose,
            ToastKind::info, u"hourglass_top_rounded"_s);
        return;
    }
    // Choosing the shown entry again keeps its model instead of making a fresh one.
    if (entry != index_) {
        showPage(entry);
    }
}

void ShellModel::showPage(int index) {
    if (pageModel_ != nullptr) {
        // The old model is disposed before its replacement is made, so its late answers are
        // dropped; its deletion waits for its view through retireAfterView.
        pageModel_->dispose();
        retireAfterView(pageModel_, pageView_, kPageRetire);
    }
    pageView_ = nullptr;
    index_ = index;
    const auto page = ShellPage(index);
    // The library controller is created only when the library page is first shown.
    LibraryController* library = page == ShellPage::library ? ensureLibrary() : nullptr;
    const QPointer<ShellModel> self(this);
    pageModel_ =
        createPageModel(page,
                        PageContext{wiring_.session, *appState_, wiring_.services, wiring_.toasts,
                                    [self] {
                                        // The page may call openProfile after the shell is gone;
                                        // the QPointer turns that call into a no-op.
                                        if (self != nullptr) {
                                            self->select(int(ShellPage::profile));
                                        }
                                    },
                                    library},
                        this);
    Q_EMIT pageChanged();
}

LibraryController* ShellModel::ensureLibrary() {
    if (library_ == nullptr) {
        library_ = new LibraryController(wiring_.session, wiring_.services, this);
        Q_EMIT libraryChanged();
    }
    return library_;
}

void ShellModel::openLink(int link) {
    if (disposed_ || link < 0 || link >= sideLinks().size()) {
        return;
    }
    wiring_.services.urls().openDetached(websiteUrl(sideLinks().at(link).path));
}

void ShellModel::checkForUpdate() {
    // A check that is already running is not started a second time.
    if (disposed_ || wiring_.updater == nullptr || wiring_.updater->isChecking()) {
        return;
    }
    startDetached(runCheck());
}

QCoro::Task<> ShellModel::runCheck() {
    // Both pointers are taken before the await, since the shell or the updater may be deleted
    // meanwhile, and are checked again afterwards.
    const QPointer<ShellModel> self(this);
    const QPointer<Updater> updater(wiring_.updater);
    co_await updater->check(true);
    if (self == nullptr || self->disposed_ || updater == nullptr) {
        co_return;
    }
    // Only these two error values produce a toast; any other result of the check stays silent
    // here.
    if (updater->error() == u"uptodate"_s) {
        wiring_.toasts.show(shell_texts::kUpToDate, ToastKind::success, u"verified_rounded"_s);
    } else if (updater->error() == u"check-failed"_s) {
        wiring_.toasts.show(shell_texts::kCheckFailed, ToastKind::error);
    }
}

NotificationsModel* ShellModel::openNotifications() {
    // Any earlier notifications model is released first, so at most one is open; after dispose
    // nothing new is made.
    closeNotifications();
    if (disposed_) {
        return nullptr;
    }
    notifications_ = new NotificationsModel(*appState_, this);
    return notifications_;
}

void ShellModel::closeNotifications() {
    if (notifications_ != nullptr) {
        // deleteLater defers the deletion to the event loop, so a view still holding the model is
        // not left with a deleted object mid-event.
        notifications_->deleteLater();
        notifications_ = nullptr;
    }
}

void ShellModel::signOut() {
    if (disposed_ || signingOut_) {
        return;
    }
    // signingOut_ stops a second sign-out from starting while one runs.
    signingOut_ = true;
    startDetached(runSignOut());
}

QCoro::Task<> ShellModel::runSignOut() {
    const QPointer<ShellModel> self(this);
    // A controller never created has no game to end.
    const QPointer<LibraryController> library = library_;
    // Ending a running game is awaited before the shell's sign-out callback runs.
    if (library != nullptr) {
        co_await library->stopPlaying();
    }
    if (self == nullptr || self->disposed_) {
        co_return;
    }
    if (wiring_.onSignOut) {
        wiring_.onSignOut();
    }
}

void ShellModel::dispose() {
    // Runs once; the destructor calls it too, so an earlier explicit dispose is not repeated.
    if (disposed_) {
        return;
    }
    disposed_ = true;
    if (pageModel_ != nullptr) {
        pageModel_->dispose();
    }
    if (library_ != nullptr) {
        library_->dispose();
    }
    appState_->dispose();
}

}  // namespace korvane
