#pragma once

#include <QFile>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>

#include "sha256_stream.h"

class QNetworkReply;

namespace korvane {

// Streams one installer answer to a partial file while hashing it; nothing is held in memory
// beyond the chunk at hand. Emits finished() once, never from inside a call into it.
class InstallerDownload : public QObject {
    Q_OBJECT

public:
    // What the network layer may hold ahead of the file: a fast link then waits for the disk
    // instead of piling the answer up in memory.
    static constexpr qint64 kReadAhead = 1024 * 1024;

    // Takes the reply over. `fallbackSize` stands in when the answer gives no length;
    // `onProgress` gets the received share (0 to 1) after each chunk when a size is known.
    InstallerDownload(QNetworkReply* reply, QString partialPath, qint64 fallbackSize,
                      std::chrono::milliseconds headTimeout, std::function<void(double)> onProgress,
                      QObject* parent = nullptr);
    ~InstallerDownload() override;

    // After finished(): the failure code (empty on success) and the lower-case hex digest.
    const QString& failure() const { return failure_; }
    const QString& digest() const { return digest_; }

Q_SIGNALS:
    void finished();

private:
    void onHead();
    void onData();
    void onReplyFinished();
    void fail(const QString& code);

    QNetworkReply* reply_;
    QFile file_;
    QByteArray buffer_ = QByteArray(256 * 1024, Qt::Uninitialized);
    Sha256Stream hash_;
    QString digest_;
    QTimer headTimer_;
    qint64 fallbackSize_;
    qint64 total_ = 0;
    qint64 received_ = 0;
    std::function<void(double)> onProgress_;
    bool headSeen_ = false;
    bool done_ = false;
    QString failure_;
};

}  // namespace korvane
