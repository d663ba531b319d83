/*
 * Wraps one Ed25519 key that OpenSSL makes when the object is built, owned by a unique_ptr that
 * frees it with EVP_PKEY_free. The public half and signatures leave it only as Base64 text.
 * Signing uses OpenSSL's one-shot digest-sign calls with no digest named, which is how Ed25519 is
 * driven.
 */
#include "ed25519_test_key.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace korvane::test {

Ed25519TestKey::Ed25519TestKey()
    : key_(EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"), &EVP_PKEY_free) {
    // A failed generation throws, so no test ever runs with a null key.
    if (!key_) {
        throw std::runtime_error("Ed25519 key generation failed");
    }
}

Ed25519TestKey::~Ed25519TestKey() = default;

QString Ed25519TestKey::publicKeyBase64() const {
    // An Ed25519 public key is 32 raw bytes; `length` comes back as the count OpenSSL wrote, and
    // left() trims the buffer to it before encoding.
    QByteArray raw(32, '\0');
    size_t length = static_cast<size_t>(raw.size());
    EVP_PKEY_get_raw_public_key(key_.get(), reinterpret_cast<unsigned char*>(raw.data()), &length);
    return QString::fromLatin1(raw.left(static_cast<qsizetype>(length)).toBase64());
}

QString Ed25519TestKey::signBase64(const QByteArray& message) const {
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                          &EVP_MD_CTX_free);
    QByteArray signature(64, '\0');
    size_t length = static_cast<size_t>(signature.size());
    // The digest is null because Ed25519 hashes the message itself; the signature fills all 64
    // bytes, so no trimming follows.
    if (EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key_.get()) != 1 ||
        EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &length,
                       reinterpret_cast<const unsigned char*>(message.constData()),
                       static_cast<size_t>(message.size())) != 1) {
        throw std::runtime_error("Ed25519 signing failed");
    }
    return QString::fromLatin1(signature.toBase64());
}

}  // namespace korvane::test
