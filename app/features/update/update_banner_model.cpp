/*
 * Turns the updater's state into the update banner's texts and flags. setUpdater connects to the
 * updater's changed signal, and each notification runs refresh, which decides whether the card is
 * shown and, only if it is, recomputes every other field before emitting changed. updateNow and
 * dismiss pass straight to the updater.
 */
#include "update_banner_model.h"

#include <cmath>

#include "features/update/update_banner_texts.h"
#include "ui/text/text_helpers.h"

namespace korvane {
namespace {

namespace texts = update_texts;

// Any status not listed here hides the card.
bool isShownStatus(UpdateStatus status) {
    return status == UpdateStatus::available || status == UpdateStatus::downloading ||
           status == UpdateStatus::ready || status == UpdateStatus::installing ||
           status == UpdateStatus::error;
}

// available, and any status not listed below, falls to the default; refresh only calls this for
// statuses the card shows.
QString titleFor(UpdateStatus status, const QString& version) {
    switch (status) {
        case UpdateStatus::downloading:
            return texts::kDownloadingPrefix + version + texts::kDownloadingSuffix;
        case UpdateStatus::ready:
        case UpdateStatus::installing:
            return texts::kInstalling;
        case UpdateStatus::error:
            return texts::kFailedTitle;
        default:
            return texts::kAvailablePrefix + version + texts::kAvailableSuffix;
    }
}

}  // namespace

UpdateBannerModel::UpdateBannerModel(QObject* parent) : QObject(parent) {}

void UpdateBannerModel::setUpdater(Updater* updater) {
    if (updater_ == updater) {
        return;
    }
    // Dropping the old connections keeps a replaced updater's notifications from refreshing this
    // model.
    if (updater_) {
        disconnect(updater_, nullptr, this, nullptr);
    }
    updater_ = updater;
    if (updater_) {
        connect(updater_, &Updater::changed, this, &UpdateBannerModel::refresh);
    }
    Q_EMIT updaterChanged();
    // Refreshes at once, so the banner matches the new updater, or hides when it is null.
    refresh();
}

QString UpdateBannerModel::laterLabel() const {
    return texts::kLater;
}

void UpdateBannerModel::updateNow() {
    if (updater_) {
        updater_->runUpdateNow();
    }
}

void UpdateBannerModel::dismiss() {
    if (updater_) {
        updater_->dismiss();
    }
}

void UpdateBannerModel::refresh() {
    // The manifest is dereferenced below, so a missing manifest hides the card, just as a
    // dismissal does.
    const bool shown = updater_ && updater_->manifest() && !updater_->dismissed() &&
                       isShownStatus(updater_->status());
    if (shown) {
        const UpdateStatus status = updater_->status();
        const UpdateManifest& manifest = *updater_->manifest();
        const QString& code = updater_->error();
        failed_ = status == UpdateStatus::error;
        title_ = titleFor(status, toPersianDigits(manifest.version));
        // At most the first three notes, and only while an update is available.
        notes_ = status == UpdateStatus::available ? manifest.notes.mid(0, 3) : QStringList();
        // Only these two error codes read as an invalid file; any other error code reads as a
        // failed download.
        detail_ = !failed_                                          ? QString()
                  : code == u"bad-signature" || code == u"bad-hash" ? texts::kInvalidFile
                                                                    : texts::kDownloadFailed;
        showsProgress_ = status == UpdateStatus::downloading;
        progress_ = updater_->progress();
        // A progress of 0.456 becomes 45.6, rounds to 46, and is shown in Persian digits before
        // the percent sign.
        percentText_ = toPersianDigits(static_cast<qint64>(std::lround(progress_ * 100.0))) +
                       texts::kPercentSign;
        showsActions_ = status == UpdateStatus::available || failed_;
        actionLabel_ = failed_ ? texts::kTryAgain : texts::kUpdate;
    }
    // When the card is hidden the other fields keep their last values, so it leaves unchanged;
    // changed is emitted either way.
    shown_ = shown;
    Q_EMIT changed();
}

}  // namespace korvane
