#include "edit_tab_model.h"

#include <QCoroFuture>
#include <QFile>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>

#include <exception>
#include <stdexcept>

#include "core/api/api_client.h"
#include "core/api/api_exception.h"
#include "core/async/detached.h"
#include "core/records/request_inputs.h"
#include "features/profile/profile_texts.h"

namespace korvane {

using namespace Qt::StringLiterals;

namespace {

QString storedName(const ProfilePageModel* page) {
    return page && page->profile() ? page->profile()->displayName.value_or(QString()) : QString();
}

QString storedBio(const ProfilePageModel* page) {
    return page && page->profile() ? page->profile()->bio.value_or(QString()) : QString();
}

ProfileChanges nameAndBio(const QString& name, const QString& bio) {
    ProfileChanges changes;
    changes.displayName = name.trimmed();
    changes.bio = bio.trimmed();
    return changes;
}

ProfileChanges imageChange(const QString& kind, const QString& url) {
    ProfileChanges changes;
    if (kind == u"avatar"_s) {
        changes.avatarUrl = url;
    } else {
        changes.bannerUrl = url;
    }
    return changes;
}

// Runs on a worker thread: a picked file may be large or on a slow drive.
QByteArray readWholeFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("the picked file cannot be read");
    }
    return file.readAll();
}

}  // namespace

EditTabModel::EditTabModel(QObject* parent) : QObject(parent) {}

void EditTabModel::setPage(ProfilePageModel* page) {
    if (page == page_) {
        return;
    }
    if (page_ != nullptr) {
        disconnect(page_, nullptr, this, nullptr);
    }
    page_ = page;
    services_ = page != nullptr ? page->services() : ProfileServices{};
    if (page != nullptr) {
        connect(page, &ProfilePageModel::profileChanged, this, &EditTabModel::updateDirty);
    }
    name_ = storedName(page);
    bio_ = storedBio(page);
    Q_EMIT pageChanged();
    Q_EMIT nameChanged();
    Q_EMIT bioChanged();
    updateDirty();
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

void EditTabModel::reset() {
    setName(storedName(page_));
    setBio(storedBio(page_));
}

void EditTabModel::pickAndUpload(const QString& kind) {
    if (uploading_.isEmpty()) {
        startDetached(pickAndUploadTask(kind));
    }
}

QCoro::Task<> EditTabModel::saveTask() {
    return saveFor(this);
}

QCoro::Task<> EditTabModel::pickAndUploadTask(QString kind) {
    const QPointer<EditTabModel> self(this);
    if (!services_.pickImage) {
        co_return;
    }
    const std::optional<QString> picked = co_await services_.pickImage();
    if (!picked || self == nullptr) {
        co_return;
    }
    co_await uploadFor(self, kind, *picked);
}

QCoro::Task<> EditTabModel::uploadTask(QString kind, QString path) {
    return uploadFor(this, std::move(kind), std::move(path));
}

QCoro::Task<> EditTabModel::saveFor(QPointer<EditTabModel> self) {
    const ProfileServices services = self->services_;
    const QPointer<ProfilePageModel> page = self->page_;
    if (services.session == nullptr) {
        co_return;
    }
    const ProfileChanges changes = nameAndBio(self->name_, self->bio_);
    self->setSaving(true);
    std::exception_ptr other;
    try {
        UserProfile saved =
            co_await services.session->api().updateProfile(services.accessToken(), changes);
        deliverSavedProfile(page, services, std::move(saved));
        if (tabShown(self)) {
            services.toast(profile_texts::kSaved, ToastKind::success);
        }
    } catch (const ApiException& failure) {
        if (tabShown(self)) {
            services.toast(failure.message(), ToastKind::error);
        }
    } catch (...) {
        other = std::current_exception();
    }
    if (self != nullptr) {
        self->setSaving(false);
    }
    if (other) {
        std::rethrow_exception(other);
    }
}

QCoro::Task<> EditTabModel::uploadFor(QPointer<EditTabModel> self, QString kind, QString path) {
    const ProfileServices services = self->services_;
    const QPointer<ProfilePageModel> page = self->page_;
    if (services.session == nullptr) {
        co_return;
    }
    const QFileInfo file(path);
    if (file.size() > kMaxImageBytes) {
        services.toast(profile_texts::kImageTooLarge, ToastKind::error);
        co_return;
    }
    self->setUploading(kind);
    std::exception_ptr other;
    try {
        const QByteArray bytes = co_await QtConcurrent::run(readWholeFile, path);
        const QString token = services.accessToken();
        // Only the name: the folders above it are nobody else's business.
        const QString url =
            co_await services.session->api().uploadImage(token, kind, bytes, file.fileName());
        UserProfile saved =
            co_await services.session->api().updateProfile(token, imageChange(kind, url));
        deliverSavedProfile(page, services, std::move(saved));
        if (tabShown(self)) {
            services.toast(
                kind == u"avatar"_s ? profile_texts::kAvatarChanged : profile_texts::kBannerChanged,
                ToastKind::success, u"image_rounded"_s);
        }
    } catch (const ApiException& failure) {
        if (tabShown(self)) {
            services.toast(failure.message(), ToastKind::error);
        }
    } catch (...) {
        other = std::current_exception();
    }
    if (self != nullptr) {
        self->setUploading(QString());
    }
    if (other) {
        std::rethrow_exception(other);
    }
}

void EditTabModel::updateDirty() {
    const bool dirty = name_.trimmed() != storedName(page_) || bio_.trimmed() != storedBio(page_);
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
    if (kind != uploading_) {
        uploading_ = kind;
        Q_EMIT uploadingChanged();
    }
}

}  // namespace korvane
