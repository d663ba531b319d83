#include "update_signature.h"

#include <openssl/evp.h>

#include <memory>
#include <optional>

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

}  // namespace

QByteArray signedUpdateMessage(const QByteArray& tag, const QString& version,
                               const QString& digest) {
    return tag + version.toUtf8() + '|' + digest.toLower().toUtf8();
}

bool verifyEd25519(const QString& publicKeyBase64, const QByteArray& message,
                   const QString& signatureBase64) {
    const auto key = decodeBase64(publicKeyBase64, 32);
    const auto signature = decodeBase64(signatureBase64, 64);
    if (!key || !signature) {
        return false;
    }
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> pkey(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                    reinterpret_cast<const unsigned char*>(key->constData()),
                                    static_cast<size_t>(key->size())),
        &EVP_PKEY_free);
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                          &EVP_MD_CTX_free);
    if (!pkey || !context ||
        EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, pkey.get()) != 1) {
        return false;
    }
    return EVP_DigestVerify(context.get(),
                            reinterpret_cast<const unsigned char*>(signature->constData()),
                            static_cast<size_t>(signature->size()),
                            reinterpret_cast<const unsigned char*>(message.constData()),
                            static_cast<size_t>(message.size())) == 1;
}

}  // namespace korvane
