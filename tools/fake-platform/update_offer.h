#pragma once

#include <QByteArray>
#include <QHttpServer>
#include <QString>

#include <fake_platform_server.h>

namespace korvane::fake {

// A newer launcher build on offer: the signed manifest, answered on the platform's port, and a
// stand-in installer (a shell script that notes its arguments) on an HTTPS port of its own,
// with the development certificate that development launchers trust.
class UpdateOffer {
public:
    explicit UpdateOffer(QString version);

    // Serves the installer on 127.0.0.1 at the port (0: a free one) and signs the manifest
    // that points at it.
    bool listen(quint16 httpsPort);
    bool isManifestRequest(const test::RecordedRequest& request) const;
    test::FakeReply manifestReply() const;

private:
    QString version_;
    QByteArray installer_;
    QByteArray manifest_;
    QHttpServer https_;
};

}  // namespace korvane::fake
