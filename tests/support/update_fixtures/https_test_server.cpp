/*
 * Serves HTTPS on loopback with a self-signed P-256 certificate that is made once per process and
 * added to the default SSL configuration's authorities, so clients built afterwards in the same
 * process accept it. Each accepted socket gets its own buffer. Once a full request head has
 * arrived, the head is logged, its target is looked up among the scripted answers and one answer
 * is written with Connection: close. Answers are looked up when the head arrives, so answer() must
 * be called before the client sends its request.
 */
#include "https_test_server.h"

#include <QSslConfiguration>
#include <QSslSocket>

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <memory>
#include <stdexcept>

namespace korvane::test {
namespace {

QByteArray readBio(BIO* bio) {
    char* data = nullptr;
    // The returned pointer points into the BIO's own memory, so the bytes are copied into a
    // QByteArray before the BIO is freed.
    const long size = BIO_get_mem_data(bio, &data);
    return QByteArray(data, size);
}

void addExtension(X509* certificate, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // Issuer and subject are both this certificate, so extensions that refer to the issuer resolve
    // against the certificate itself.
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    X509_add_ext(certificate, extension, -1);
    X509_EXTENSION_free(extension);
}

// A self-signed certificate for 127.0.0.1 and its key, valid for a day.
std::pair<QSslCertificate, QSslKey> makeLoopbackCertificate() {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), &EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), &X509_free);
    if (!key || !certificate) {
        throw std::runtime_error("test certificate");
    }
    // The value 2 means X.509 v3, which the extensions added below need.
    X509_set_version(certificate.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
    // The certificate is valid from an hour back, so a small clock difference does not make it not
    // yet valid, and it stays valid for a day (86400 seconds).
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 86400);
    X509_set_pubkey(certificate.get(), key.get());
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    addExtension(certificate.get(), NID_basic_constraints, "critical,CA:TRUE");
    addExtension(certificate.get(), NID_subject_alt_name, "IP:127.0.0.1");
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    const std::unique_ptr<BIO, decltype(&BIO_free)> certificatePem(BIO_new(BIO_s_mem()), &BIO_free);
    const std::unique_ptr<BIO, decltype(&BIO_free)> keyPem(BIO_new(BIO_s_mem()), &BIO_free);
    PEM_write_bio_X509(certificatePem.get(), certificate.get());
    PEM_write_bio_PrivateKey(keyPem.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    return {QSslCertificate(readBio(certificatePem.get())),
            QSslKey(readBio(keyPem.get()), QSsl::Ec)};
}

// Only these four statuses get their own phrase; any other, such as 503, goes out with the generic
// phrase "Status".
QByteArray reasonPhrase(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 204:
            return "No Content";
        case 304:
            return "Not Modified";
        case 404:
            return "Not Found";
        default:
            return "Status";
    }
}

// One certificate per process: authorities of one name must not differ.
const std::pair<QSslCertificate, QSslKey>& trustedLoopbackCertificate() {
    // A function-local static, so the certificate is made and the default configuration is changed
    // only on the first call; every later server in the process reuses the same pair.
    static const std::pair<QSslCertificate, QSslKey> made = [] {
        auto pair = makeLoopbackCertificate();
        QSslConfiguration trusted = QSslConfiguration::defaultConfiguration();
        trusted.addCaCertificate(pair.first);
        QSslConfiguration::setDefaultConfiguration(trusted);
        return pair;
    }();
    return made;
}

}  // namespace

HttpsTestServer::HttpsTestServer() {
    const auto& [certificate, key] = trustedLoopbackCertificate();

    // This copy is taken after trustedLoopbackCertificate has changed the default, so it already
    // holds the added authority. VerifyNone is set because clients present no certificate.
    QSslConfiguration serving = QSslConfiguration::defaultConfiguration();
    serving.setLocalCertificate(certificate);
    serving.setPrivateKey(key);
    serving.setPeerVerifyMode(QSslSocket::VerifyNone);
    server_.setSslConfiguration(serving);
    connect(&server_, &QTcpServer::pendingConnectionAvailable, this, [this] {
        // The loop takes every connection that arrived together; the cast holds because a
        // QSslServer hands out QSslSocket objects.
        while (server_.hasPendingConnections()) {
            serve(static_cast<QSslSocket*>(server_.nextPendingConnection()));
        }
    });
    // Port 0 lets the system pick a free port; url() reads the chosen one back.
    if (!server_.listen(QHostAddress::LocalHost, 0)) {
        throw std::runtime_error("test server cannot listen");
    }
}

QUrl HttpsTestServer::url(const QString& path) const {
    return QUrl(QStringLiteral("https://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path));
}

void HttpsTestServer::answer(const QString& path, ScriptedAnswer scripted) {
    answers_.insert(path, std::move(scripted));
}

qsizetype HttpsTestServer::requestsFor(const QString& path) const {
    // The trailing space makes the match exact. For "/a", "GET /a HTTP/1.1" counts, but "GET /a/b"
    // and "GET /a?x" do not, and requests with other methods never count.
    const QByteArray line = "GET " + path.toUtf8() + " ";
    qsizetype count = 0;
    for (const QByteArray& head : requests_) {
        count += head.startsWith(line) ? 1 : 0;
    }
    return count;
}

void HttpsTestServer::serve(QSslSocket* socket) {
    auto buffer = std::make_shared<QByteArray>();
    // The socket deletes itself once the connection ends, whether the peer closes it or
    // disconnectFromHost below does.
    connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QSslSocket::readyRead, this, [this, socket, buffer] {
        buffer->append(socket->readAll());
        // Only the head is parsed. Until the blank line arrives the bytes wait in the buffer, and
        // anything after it, such as a body, is discarded by the clear().
        const qsizetype end = buffer->indexOf("\r\n\r\n");
        if (end < 0) {
            return;
        }
        const QByteArray head = buffer->left(end);
        buffer->clear();
        requests_.append(head);
        // The second space-separated token is the raw target, query included, so "/x?y" needs its
        // own answer. A head with no target gives an empty path and the default 404.
        const QString path = QString::fromUtf8(head.split(' ').value(1));
        const ScriptedAnswer scripted = answers_.value(path, ScriptedAnswer(404, "missing"));

        QByteArray reply = "HTTP/1.1 " + QByteArray::number(scripted.status) + ' ' +
                           reasonPhrase(scripted.status) + "\r\nConnection: close\r\n";
        if (scripted.announceLength) {
            reply += "Content-Length: " + QByteArray::number(scripted.body.size()) + "\r\n";
        }
        reply += "\r\n";
        // With stallAfter 10 and a 100-byte body, only 10 body bytes are written and the socket
        // stays open, so the client waits until its own timeout runs out.
        const bool stalls = scripted.stallAfter >= 0;
        reply += stalls ? scripted.body.left(scripted.stallAfter) : scripted.body;
        socket->write(reply);
        // Closing after the write is what ends the body when no Content-Length was announced.
        if (!stalls) {
            socket->disconnectFromHost();
        }
    });
}

}  // namespace korvane::test
