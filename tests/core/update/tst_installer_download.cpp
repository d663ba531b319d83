#include <QCryptographicHash>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <malloc.h>

#include <chrono>

#include "core/update/installer_download.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

constexpr qint64 kSize = 48 * 1024 * 1024;
constexpr qint64 kChunk = 1024 * 1024;

QByteArray chunk() {
    QByteArray bytes(kChunk, Qt::Uninitialized);
    for (qint64 i = 0; i < kChunk; ++i) {
        bytes[i] = static_cast<char>(i * 31 % 251);
    }
    return bytes;
}

// Answers one request with kSize bytes as fast as the loopback takes them, from its own
// thread, so the sending never waits for the test's event loop.
class FastServer : public QThread {
public:
    // It listens before it moves, so that its socket moves with it to the serving thread.
    FastServer() {
        server_.listen(QHostAddress::LocalHost);
        server_.moveToThread(this);
    }
    ~FastServer() override { wait(); }
    quint16 port() const { return server_.serverPort(); }

protected:
    void run() override {
        // A small answer first, so the network stack is up before memory is counted.
        for (const qint64 size : {kChunk, kSize}) {
            if (!server_.waitForNewConnection(10000)) {
                return;
            }
            answer(*std::unique_ptr<QTcpSocket>(server_.nextPendingConnection()), size);
        }
    }

private:
    static void answer(QTcpSocket& socket, qint64 size) {
        while (!socket.canReadLine() && socket.waitForReadyRead(5000)) {
        }
        socket.write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(size) +
                     "\r\nConnection: close\r\n\r\n");
        const QByteArray body = chunk();
        for (qint64 sent = 0; sent < size; sent += kChunk) {
            socket.write(body);
            while (socket.bytesToWrite() > 4 * kChunk) {
                socket.waitForBytesWritten(5000);
            }
        }
        while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(5000)) {
        }
        socket.disconnectFromHost();
    }

    QTcpServer server_;
};

// What the heap holds in every thread's arena. Resident memory would also count what the
// allocator keeps after a free, which depends on how the threads happened to interleave.
qint64 heapBytesInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<qint64>(heap.uordblks + heap.hblkhd);
}

}  // namespace

class TstInstallerDownload : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A fast link while the UI thread is busy: the answer waits in the network instead of in
    // memory, and the file is still whole.
    void fastLinkKeepsMemoryBounded() {
        QByteArray expected;
        {
            QCryptographicHash hash(QCryptographicHash::Sha256);
            const QByteArray body = chunk();
            for (qint64 sent = 0; sent < kSize; sent += kChunk) {
                hash.addData(body);
            }
            expected = hash.result().toHex();
        }
        FastServer server;
        server.start();
        QTemporaryDir dir;
        QNetworkAccessManager network;
        const QUrl url(u"http://127.0.0.1:%1/installer"_s.arg(server.port()));
        const auto run = [&](qint64& peak) {
            korvane::InstallerDownload download(network.get(QNetworkRequest(url)),
                                                dir.filePath(u"partial"_s), 0, 10s, {});
            bool finished = false;
            connect(&download, &korvane::InstallerDownload::finished, this,
                    [&] { finished = true; });
            const qint64 before = heapBytesInUse();
            QDeadlineTimer deadline(60s);
            while (!finished && !deadline.hasExpired()) {
                // The UI thread drawing a heavy frame: nothing is read meanwhile.
                QThread::msleep(50);
                peak = std::max(peak, heapBytesInUse() - before);
                QCoreApplication::processEvents();
            }
            return std::pair{finished && download.failure().isEmpty(), download.digest()};
        };
        qint64 warmUp = 0;
        QVERIFY(run(warmUp).first);
        qint64 peak = 0;
        const auto [finished, digest] = run(peak);
        QVERIFY(finished);
        QCOMPARE(digest.toLatin1(), expected);
        QCOMPARE(QFileInfo(dir.filePath(u"partial"_s)).size(), kSize);
#ifdef __SANITIZE_ADDRESS__
        // The address checker's allocator keeps its own books.
        QSKIP("the heap is not measured under the address checker");
#endif
        QVERIFY2(peak < 16 * 1024 * 1024, qPrintable(QString::number(peak)));
    }
};

QTEST_GUILESS_MAIN(TstInstallerDownload)
#include "tst_installer_download.moc"
