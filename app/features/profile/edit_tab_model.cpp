/*
 * Backs the profile edit tab: it holds the name and bio being typed, tracks whether they differ
 * from the stored profile, saves them, and uploads a picked avatar or banner image. Both the
 * setters and profileChanged run updateDirty, so dirty follows either side; seed copies the stored
 * values in without running it. An upload picks a file, reads it on a worker thread, and uploads
 * its bytes. It then saves the returned URL into the profile and hands the saved profile to the
 * page. Saving and uploading each set a flag before their task starts and clear it in the cleanup
 * passed to settleChange.
 */
#include "edit_tab_model.h"

#include <QFile>
#include <QFileInfo>

#include <functional>

#include "core/api/api_client.h"
#include "core/async/detached.h"
#include "core/async/worker_thread.h"
#include "core/records/request_inputs.h"
#include "core/session/authorised_call.h"
#include "features/profile/profile_texts.h"

namespace korvane {

using namespace Qt::StringLiterals;

namespace {

ProfileChanges nameAndBio(const QString& name, const QString& bio) {
    ProfileChanges changes;
    // Both fields are trimmed, so an all-space bio is sent as an empty string, not left out.
    changes.displayName = name.trimmed();
    changes.bio = bio.trimmed();
    return changes;
}

ProfileChanges imageChange(const QString& kind, const QString& url) {
    ProfileChanges changes;
    // Every kind other than "avatar" updates the banner.
    if (kind == u"avatar"_s) {
        changes.avatarUrl = url;
    } else {
        changes.bannerUrl = url;
    }
    return changes;
}

// A picked image: its bytes, or the toast that says why there are none.
struct PickedImage {
    QByteArray bytes;
    QString refusal;
};

// Only a regular file is read (a pipe or a device may never end); one that cannot be opened or
// read, or is gone since it was picked, is refused as unreadable. One byte more than allowed is
// read, so a file that grew after it was picked is refused too, and nothing larger is ever held.
PickedImage readImageFile(const QString& path) {
    if (!QFileInfo(path).isFile()) {
        return {{}, profile_texts::kImageUnreadable};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {{}, profile_texts::kImageUnreadable};
    }
    // Reads at most one byte past the limit. With a limit of N, a file of N+1 bytes comes back
    // with N+1 bytes and is refused, while a file of exactly N passes.
    QByteArray bytes = file.read(kMaxImageBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        return {{}, profile_texts::kImageUnreadable};
    }
    if (bytes.size() > kMaxImageBytes) {
        return {{}, profile_texts::kImageTooLarge};
    }
    return {std::move(bytes), {}};
}

// A picked file may be large or on a slow drive: read on a thread of its own.
QCoro::Task<PickedImage> readImageHere(QString path) {
    // A task wrapper around the blocking read, so that it can be handed to onWorkerThread.
    co_return readImageFile(path);
}

// The QPointer is captured by value, so the predicate can still be called safely after the tab is
// destroyed.
std::function<bool()> shownWhile(QPointer<EditTabModel> tab) {
    return [tab] { return tabShown(tab); };
}

QCoro::Task<> uploadImage(ProfileServices services, QPointer<ProfilePageModel> page,
                          QPointer<EditTabModel> tab, QString kind, QString path) {
    // std::bind copies the path into the function object that runs on the worker thread.
    auto reading =
        onWorkerThread(std::function<QCoro::Task<PickedImage>()>(std::bind(readImageHere, path)));
    const PickedImage image = co_await std::move(reading);
    // A refused file ends the upload before any request; its reason is toasted only while the tab
    // is shown.
    if (!image.refusal.isEmpty()) {
        if (tabShown(tab)) {
            services.toast(image.refusal, ToastKind::error);
        }
        co_return;
    }
    // Only the name: the folders above it are nobody else's business.
    auto uploading = authorised(services.signIn, &ApiClient::uploadImage, kind, image.bytes,
                                QFileInfo(path).fileName());
    // Two requests in order: the upload returns a URL, and that URL is then written into the
    // avatar or banner field.
    const QString url = co_await std::move(uploading);
    auto saving = authorised(services.signIn, &ApiClient::updateProfile, imageChange(kind, url));
    UserProfile saved = co_await std::move(saving);
    // The saved profile is delivered even when the tab has gone; only the toast below depends on
    // it being shown.
    deliverSavedProfile(page, services, std::move(saved));
    if (tabShown(tab)) {
        services.toast(
            kind == u"avatar"_s ? profile_texts::kAvatarChanged : profile_texts::kBannerChanged,
            ToastKind::success, u"image_rounded"_s);
    }
}

}  // namespace

EditTabModel::EditTabModel(QObject* parent) : ProfileTabModel(parent) {
    // A reloaded profile may match the typed text or differ from it, so dirty is worked out again.
    connect(this, &ProfileTabModel::profileChanged, this, &EditTabModel::updateDirty);
}

// The fields are set directly and dirty is not recomputed here.
void EditTabModel::seed() {
    name_ = storedName();
    bio_ = storedBio();
    Q_EMIT nameChanged();
    Q_EMIT bioChanged();
}

void EditTabModel::setName(const QString& name) {
    if (name != name_) {
        name_ = name;
        Q_EMIT nameChanged();
        updateDirty();
    }
}

void EditTabModel::setBio(const QString& bio) {
    if (bio != bio_) {
        bio_ = bio;
        Q_EMIT bioChanged();
        updateDirty();
    }
}

void EditTabModel::save() {
    startDetached(saveTask());
}

// Goes through the setters, so the signals fire and dirty is recomputed.
void EditTabModel::reset() {
    setName(storedName());
    setBio(storedBio());
}

void EditTabModel::pickAndUpload(const QString& kind) {
    // A non-empty uploading_ means an upload is running, and a second pick is ignored.
    if (uploading_.isEmpty()) {
        startDetached(pickAndUploadTask(kind));
    }
}

QCoro::Task<> EditTabModel::saveTask() {
    const ProfileServices services = this->services();
    const QPointer<EditTabModel> self(this);
    // Set before the task is returned, so the UI shows saving at once.
    setSaving(true);
    return settleChange(saveProfileChange(services, page(), shownWhile(self),
                                          nameAndBio(name_, bio_), profile_texts::kSaved),
                        services, shownWhile(self), [self] {
                            if (self != nullptr) {
                                self->setSaving(false);
                            }
                        });
}

QCoro::Task<> EditTabModel::pickAndUploadTask(QString kind) {
    const QPointer<EditTabModel> self(this);
    const ProfileServices services = this->services();
    // Without a picker or a session there is nothing to do.
    if (!services.pickImage || services.session == nullptr) {
        co_return;
    }
    const std::optional<QString> picked = co_await services.pickImage();
    // A cancelled pick returns no path; the tab may also have been destroyed while the dialog was
    // open.
    if (!picked || self == nullptr) {
        co_return;
    }
    co_await upload(self, kind, *picked);
}

QCoro::Task<> EditTabModel::upload(QPointer<EditTabModel> self, QString kind, QString path) {
    // The caller has just checked self, so it is not null on entry.
    const ProfileServices services = self->services();
    self->setUploading(kind);
    // Built apart from the wait: GCC 12 destroys temporaries of an awaited expression twice.
    auto settling = settleChange(uploadImage(services, self->page(), self, kind, path), services,
                                 shownWhile(self), [self] {
                                     if (self != nullptr) {
                                         self->setUploading(QString());
                                     }
                                 });
    co_await std::move(settling);
}

QString EditTabModel::storedName() const {
    return profile() ? profile()->displayName.value_or(QString()) : QString();
}

QString EditTabModel::storedBio() const {
    return profile() ? profile()->bio.value_or(QString()) : QString();
}

void EditTabModel::updateDirty() {
    // Both sides are compared after trimming, so typing "Sara " over a stored "Sara" does not
    // count as a change.
    const bool dirty = name_.trimmed() != storedName() || bio_.trimmed() != storedBio();
    if (dirty != dirty_) {
        dirty_ = dirty;
        Q_EMIT dirtyChanged();
    }
}

void EditTabModel::setSaving(bool saving) {
    if (saving != saving_) {
        saving_ = saving;
        Q_EMIT savingChanged();
    }
}

void EditTabModel::setUploading(const QString& kind) {
    // Holds the kind being uploaded ("avatar" or another kind), or an empty string when none is
    // running.
    if (kind != uploading_) {
        uploading_ = kind;
        Q_EMIT uploadingChanged();
    }
}

}  // namespace korvane
