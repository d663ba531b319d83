/*
 * Streams an installer reply into a partial file while hashing it. onHead checks the HTTP status
 * and opens the file, and onData drains the reply through one buffer into both file and hash.
 * onReplyFinished flushes the file and records the digest. Success and fail() both set done_,
 * which turns every later handler into a no-op. finished() is always queued, so it never fires
 * inside a call into the object.
 */
#include "installer_download.h"

#include <QNetworkReply>

#include <algorithm>

namespace korvane {
namespace {

const QString kDownloadFailed = QStringLiteral("download-failed");

}  // namespace

InstallerDownload::InstallerDownload(QNetworkReply* reply, QString partialPath, qint64 fallbackSize,
                                     std::chrono::milliseconds headTimeout,
                                     std::function<void(double)> onProgress, QObject* parent)
    : QObject(parent),
      reply_(reply),
      file_(partialPath),
      fallbackSize_(fallbackSize),
      onProgress_(std::move(onProgress)) {
    // The reply is parented here, yet the destructor still aborts it, so the request stops as soon
    // as the download goes.
    reply_->setParent(this);
    reply_->setReadBufferSize(kReadAhead);
    headTimer_.setSingleShot(true);
    connect(&headTimer_, &QTimer::timeout, this, [this] { fail(kDownloadFailed); });
    connect(reply_, &QNetworkReply::metaDataChanged, this, &InstallerDownload::onHead);
    connect(reply_, &QNetworkReply::readyRead, this, &InstallerDownload::onData);
    connect(reply_, &QNetworkReply::finished, this, &InstallerDownload::onReplyFinished);
    headTimer_.start(headTimeout);
}

InstallerDownload::~InstallerDownload() {
    reply_->disconnect(this);
    reply_->abort();
}

void InstallerDownload::onHead() {
    if (headSeen_ || done_) {
        return;
    }
    // Metadata can change before any status is present; without one, a later signal is awaited and
    // the head is not yet marked as seen.
    const QVariant status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid()) {
        return;
    }
    headSeen_ = true;
    headTimer_.stop();
    if (status.toInt() != 200) {
        fail(QStringLiteral("http %1").arg(status.toInt()));
        return;
    }
    const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
    // Without a Content-Length the caller's fallback is used. A fallback of 0 turns progress off,
    // because onData reports only when total_ is at least 1.
    total_ = length.isValid() ? length.toLongLong() : fallbackSize_;
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        fail(kDownloadFailed);
    }
}

void InstallerDownload::onData() {
    // Data may come before metaDataChanged was handled, so the head is checked first. A failure
    // there sets done_, and nothing is written.
    onHead();
    if (done_ || !file_.isOpen() || !reply_->isOpen()) {
        return;
    }
    // Through one small buffer, so each piece is hashed while it is still in the cache.
    const qint64 before = received_;
    qint64 read = 0;
    while ((read = reply_->read(buffer_.data(), buffer_.size())) > 0) {
        if (file_.write(buffer_.constData(), read) != read) {
            fail(kDownloadFailed);
            return;
        }
        hash_.add(QByteArrayView(buffer_.constData(), read));
        received_ += read;
    }
    // Progress is reported only when new bytes arrived. E.g. 3 MiB of 12 MiB reports 0.25, and
    // bytes beyond the announced total clamp to 1.
    if (received_ > before && total_ >= 1 && onProgress_) {
        onProgress_(
            std::clamp(static_cast<double>(received_) / static_cast<double>(total_), 0.0, 1.0));
    }
}

void InstallerDownload::onReplyFinished() {
    // Drains bytes still buffered in the reply before the result is judged.
    onData();
    if (done_) {
        return;
    }
    // A reply that ended without ever giving a status counts as failed.
    if (!headSeen_ || reply_->error() != QNetworkReply::NoError || !file_.flush()) {
        fail(kDownloadFailed);
        return;
    }
    file_.close();
    digest_ = hash_.finishHex();
    done_ = true;
    headTimer_.stop();
    QMetaObject::invokeMethod(this, &InstallerDownload::finished, Qt::QueuedConnection);
}

void InstallerDownload::fail(const QString& code) {
    if (done_) {
        return;
    }
    done_ = true;
    failure_ = code;
    headTimer_.stop();
    file_.close();
    // Disconnecting first keeps the abort's own signals from re-entering this object.
    reply_->disconnect(this);
    // Not from inside the reply's own signal.
    QMetaObject::invokeMethod(reply_, &QNetworkReply::abort, Qt::QueuedConnection);
    QMetaObject::invokeMethod(this, &InstallerDownload::finished, Qt::QueuedConnection);
}

}  // namespace korvane
