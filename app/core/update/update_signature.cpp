/*
 * Builds the byte string an update signature covers and checks an Ed25519 signature over it
 * through the crypto library. The key and the signature arrive as Base64 text.
 */
#include "update_signature.h"

#include <optional>

#include "update_crypto.h"

namespace korvane {
namespace {

std::optional<QByteArray> decodeBase64(const QString& text, qsizetype expectedSize) {
    const auto decoded = QByteArray::fromBase64Encoding(
        text.toLatin1(), QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != expectedSize) {
        return std::nullopt;
    }
    return decoded.decoded;
}

const unsigned char* bytes(const QByteArray& data) {
    return reinterpret_cast<const unsigned char*>(data.constData());
}

}  // namespace

QByteArray signedUpdateMessage(const QByteArray& tag, const QString& version,
                               const QString& digest) {
    // E.g. tag "T", version "1.2.0" and digest "AB12" give "T1.2.0|ab12".
    return tag + version.toUtf8() + '|' + digest.toLower().toUtf8();
}

bool verifyEd25519(const QString& publicKeyBase64, const QByteArray& message,
                   const QString& signatureBase64) {
    const auto key = decodeBase64(publicKeyBase64, 32);
    const auto signature = decodeBase64(signatureBase64, 64);
    if (!key || !signature) {
        return false;
    }
    const UpdateCrypto* crypto = updateCrypto();
    return crypto != nullptr &&
           crypto->ed25519Verify(bytes(*key), bytes(*signature), bytes(message),
                                 static_cast<std::size_t>(message.size())) == 1;
}

}  // namespace korvane
