/*
 * Builds the update offer: a shell-script installer served over HTTPS on the loopback address, and
 * a JSON manifest giving its version, URL, SHA-256, size, notes and an Ed25519 signature. listen
 * must run before manifestReply, because the manifest is built only once the server has a port,
 * and that port goes into the installer URL. Until then, manifestReply answers with an empty body.
 */
#include "update_offer.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSslCertificate>
#include <QSslKey>

#include <korvane/build_settings.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <nlohmann/json.hpp>

#include <memory>

using namespace Qt::StringLiterals;

namespace korvane::fake {
namespace {

// Reads a file bundled in the Qt resources under :/fake-platform/. A missing file gives an empty
// array.
QByteArray resource(const QString& name) {
    QFile file(u":/fake-platform/"_s + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Base64 of the Ed25519 signature of `message` with the development signing key.
QByteArray signWithDevelopmentKey(const QByteArray& message) {
    const QByteArray pem = resource(u"dev_update_key.pem"_s);
    const std::unique_ptr<BIO, decltype(&BIO_free)> bio(
        BIO_new_mem_buf(pem.constData(), pem.size()), &BIO_free);
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr), &EVP_PKEY_free);
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                          &EVP_MD_CTX_free);
    // An Ed25519 signature is always 64 bytes, so the buffer is sized up front. Ed25519 signs in
    // one pass without a separate digest, which is why the init call passes a null digest. Any
    // failure, including an unreadable key, gives an empty result.
    QByteArray signature(64, '\0');
    size_t length = static_cast<size_t>(signature.size());
    if (!key || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
        EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &length,
                       reinterpret_cast<const unsigned char*>(message.constData()),
                       static_cast<size_t>(message.size())) != 1) {
        return {};
    }
    return signature.toBase64();
}

}  // namespace

UpdateOffer::UpdateOffer(QString version)
    : version_(std::move(version)),
      installer_(
          "#!/bin/sh\n"
          "# Stand-in installer: notes how it was started.\n"
          "echo \"$(date) $*\" >> \"${TMPDIR:-/tmp}/korvane-fake-installer.log\"\n") {}

bool UpdateOffer::listen(quint16 httpsPort) {
    https_.sslSetup(QSslCertificate(resource(u"dev_tls_cert.pem"_s)),
                    QSslKey(resource(u"dev_tls_key.pem"_s), QSsl::Ec));
    // Only this version's installer is served; any other name gets 404.
    https_.route(u"/files/<arg>"_s, [this](const QString& name) {
        if (name != u"KorvaneLauncher-Setup-"_s + version_ + u".exe"_s) {
            return QHttpServerResponse(QHttpServerResponder::StatusCode::NotFound);
        }
        return QHttpServerResponse("application/octet-stream", installer_);
    });
    // The returned port is the one actually bound, so asking for port 0 still yields the real port
    // for the URL. A result of 0 means listening failed.
    const quint16 port = https_.listen(QHostAddress::LocalHost, httpsPort);
    if (port == 0) {
        return false;
    }

    const QString digest = QString::fromLatin1(
        QCryptographicHash::hash(installer_, QCryptographicHash::Sha256).toHex());
    // The signed text is the build's signing tag, the version, a bar, and the 64 hex characters of
    // the installer's digest.
    const QByteArray signedText =
        QByteArray(build::kUpdateSigningTag) + version_.toUtf8() + '|' + digest.toUtf8();
    // ordered_json keeps the keys in the order they are set when the manifest is dumped.
    nlohmann::ordered_json manifest;
    manifest["version"] = version_.toStdString();
    manifest["url"] = u"https://127.0.0.1:%1/files/KorvaneLauncher-Setup-%2.exe"_s.arg(port)
                          .arg(version_)
                          .toStdString();
    manifest["sha256"] = digest.toStdString();
    manifest["signature"] = signWithDevelopmentKey(signedText).toStdString();
    manifest["size"] = installer_.size();
    manifest["notes"] = {
        "کتابخانه‌ی بازی‌ها سریع‌تر باز می‌شود",
        "رفع چند اشکال در ورود با استیم",
        "پوسته‌های تازه برای صفحه‌ی اصلی", "بهبود پایداری"};
    manifest_ = QByteArray::fromStdString(manifest.dump());
    return true;
}

bool UpdateOffer::isManifestRequest(const test::RecordedRequest& request) const {
    return request.method == "GET" && request.path() == "/desktop/launcher-latest.json";
}

test::FakeReply UpdateOffer::manifestReply() const {
    return test::FakeReply::json(200, manifest_);
}

}  // namespace korvane::fake
