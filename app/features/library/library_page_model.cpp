/*
 * Adapts LibraryController for the QML library page. Each controller change triggers refresh(),
 * which copies status, counts, the playing title and the error. refresh() builds the tab labels,
 * feeds the filtered entries to the card model and picks which content the page shows. User
 * actions start controller tasks detached; each action first checks that the page isn't disposed
 * and the controller still exists. dispose() cuts the link to the controller so no later change
 * reaches the page.
 */
#include "library_page_model.h"

#include "core/async/detached.h"
#include "core/channels/host_services.h"
#include "core/channels/website_links.h"
#include "features/library/library_texts.h"
#include "ui/text/text_helpers.h"
#include "ui/toast/toast_notifier.h"

namespace korvane {

using namespace Qt::StringLiterals;

namespace {

constexpr qreal kTileMaxWidth = 210;
constexpr qreal kTileGap = 16;

// The label is the name, then " (", then the count passed through toPersianDigits, then ")".
QString countLabel(const QString& name, qsizetype count) {
    return name + u" ("_s + toPersianDigits(count) + u')';
}

QString storeName(const LibraryEntry& entry) {
    // Any source other than "steam" is named Epic, matching the card's store role.
    return entry.local.source == u"steam"_s ? library_texts::kSteam : library_texts::kEpic;
}

}  // namespace

LibraryPageModel::LibraryPageModel(LibraryController& controller, HostServices& services,
                                   ToastNotifier& toasts, const QString& apiBaseUrl,
                                   QObject* parent)
    : PageModel(parent),
      controller_(&controller),
      services_(services),
      toasts_(toasts),
      cards_(apiBaseUrl) {
    connect(&controller, &LibraryController::changed, this, &LibraryPageModel::refresh);
    // The page has its first state before the controller emits anything.
    refresh();
}

void LibraryPageModel::setSearch(const QString& search) {
    if (search != search_) {
        search_ = search;
        refresh();
    }
}

void LibraryPageModel::setTab(int tab) {
    // Only 0 to 2 are valid tab numbers; anything else is ignored, as is the current tab.
    if (tab >= 0 && tab <= int(LibraryTab::epic) && tab != int(tab_)) {
        tab_ = LibraryTab(tab);
        refresh();
    }
}

QString LibraryPageModel::headerText() const {
    return status_ == LibraryStatus::ready
               ? toPersianDigits(entryCount_) + library_texts::kFoundSuffix
               : library_texts::kHeaderIntro;
}

QString LibraryPageModel::rescanLabel() const {
    return scanning() ? library_texts::kScanning : library_texts::kRescan;
}

bool LibraryPageModel::showsTabs() const {
    return !showsConsent() && (entryCount_ > 0 || scanning());
}

QString LibraryPageModel::playingText() const {
    return showsPlaying() ? library_texts::kPlayingPrefix + *playingTitle_ : QString();
}

QVariantMap LibraryPageModel::texts() {
    using namespace library_texts;
    return {{u"searchLabel"_s, kSearchLabel},
            {u"searchHint"_s, kSearchHint},
            {u"noGamesTitle"_s, kNoGamesTitle},
            {u"noGamesText"_s, kNoGamesText},
            {u"noMatchTitle"_s, kNoMatchTitle},
            {u"noMatchText"_s, kNoMatchText},
            {u"retry"_s, kRetry},
            {u"stopPlaying"_s, kStopPlaying},
            {u"persianPatch"_s, kPersianPatch},
            {u"gamePageTip"_s, kGamePageTip},
            {u"consentTitle"_s, kConsentTitle},
            {u"consentIntro"_s, kConsentIntro},
            {u"consentPoints"_s,
             QStringList{kConsentFind, kConsentReport, kConsentVisible, kConsentPlaying}},
            {u"agree"_s, kAgree}};
}

int LibraryPageModel::gridColumns(qreal width) {
    // This is the fewest columns that keep tiles at most 210 wide. For example, width 800 gives
    // ceil(816 / 226) = 4 columns of 188. A width of 0 or less still gives one column.
    return std::max(1, int(std::ceil((width + kTileGap) / (kTileMaxWidth + kTileGap))));
}

void LibraryPageModel::start() {
    if (!disposed_ && controller_) {
        startDetached(controller_->scanIfIdle());
    }
}

void LibraryPageModel::agree() {
    if (!disposed_ && controller_) {
        startDetached(controller_->acceptConsentAndScan());
    }
}

void LibraryPageModel::rescan() {
    if (!disposed_ && controller_) {
        startDetached(controller_->scan());
    }
}

void LibraryPageModel::stopPlaying() {
    if (!disposed_ && controller_) {
        startDetached(controller_->stopPlaying());
    }
}

void LibraryPageModel::launch(int row) {
    // The entry is copied into runLaunch, so a refresh during the launch can't invalidate it.
    const LibraryEntry* entry = cards_.entryAt(row);
    if (!disposed_ && controller_ && entry) {
        startDetached(runLaunch(*entry));
    }
}

QCoro::Task<> LibraryPageModel::runLaunch(LibraryEntry entry) {
    const QPointer<LibraryPageModel> self(this);
    const QPointer<LibraryController> controller = controller_;
    const bool launched = co_await controller->launch(entry);
    // The page may be gone or disposed once the launch answers, so no toast is shown then.
    if (!self || disposed_) {
        co_return;
    }
    if (launched) {
        toasts_.show(
            library_texts::kLaunchingPrefix + entry.title() + library_texts::kLaunchingSuffix,
            ToastKind::success, u"play_arrow_rounded"_s);
    } else {
        // The failure toast names the store whose launcher did not open the URI.
        toasts_.show(library_texts::kLaunchFailedPrefix + storeName(entry) +
                         library_texts::kLaunchFailedSuffix,
                     ToastKind::error, u"error_outline_rounded"_s);
    }
}

void LibraryPageModel::openGamePage(int row) {
    const LibraryEntry* entry = cards_.entryAt(row);
    // Only entries with a platform record have a game page, found by the record's slug.
    if (!disposed_ && entry && entry->game) {
        services_.urls().openDetached(websiteUrl(u"/games/"_s, entry->game->slug));
    }
}

void LibraryPageModel::dispose() {
    disposed_ = true;
    if (controller_) {
        // Disconnecting keeps controller changes from refreshing a disposed page.
        disconnect(controller_, nullptr, this, nullptr);
    }
}

void LibraryPageModel::refresh() {
    if (disposed_ || !controller_) {
        return;
    }
    const QList<LibraryEntry>& entries = controller_->entries();
    const auto& playing = controller_->playing();
    const auto& error = controller_->error();
    status_ = controller_->status();
    entryCount_ = entries.size();
    playingTitle_ = playing ? std::optional(playing->title()) : std::nullopt;
    // The fallback is also used when the error is present but empty.
    errorText_ = error && !error->isEmpty() ? *error : library_texts::kErrorFallback;
    // Tab counts use all entries, not the filtered ones.
    tabLabels_ = QStringList{countLabel(library_texts::kAll, entries.size()),
                             countLabel(library_texts::kSteam, countFrom(entries, u"steam"_s)),
                             countLabel(library_texts::kEpic, countFrom(entries, u"epic"_s))};
    cards_.show(filterEntries(entries, tab_, search_), playing ? playing->key() : QString());
    // The branches are checked in order. Skeletons show only while a scan has produced nothing
    // yet. NoGames requires a finished scan. NoMatch means entries exist but the tab or search
    // hides them all; for example, 5 entries and an unmatched search.
    if (scanning() && entryCount_ == 0) {
        content_ = Content::Skeletons;
    } else if (status_ == LibraryStatus::ready && entryCount_ == 0) {
        content_ = Content::NoGames;
    } else if (entryCount_ > 0 && cards_.rowCount() == 0) {
        content_ = Content::NoMatch;
    } else {
        content_ = Content::Grid;
    }
    Q_EMIT changed();
}

}  // namespace korvane
