#include "sha256_stream.h"

#include <QString>

#include <openssl/evp.h>

#include <new>

namespace korvane {

Sha256Stream::Sha256Stream() : context_(EVP_MD_CTX_new(), &EVP_MD_CTX_free) {
    if (!context_ || EVP_DigestInit_ex(context_.get(), EVP_sha256(), nullptr) != 1) {
        throw std::bad_alloc();
    }
}

Sha256Stream::~Sha256Stream() = default;

void Sha256Stream::add(QByteArrayView chunk) {
    EVP_DigestUpdate(context_.get(), chunk.data(), static_cast<size_t>(chunk.size()));
}

QString Sha256Stream::finishHex() {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_DigestFinal_ex(context_.get(), digest, &length);
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(digest), static_cast<qsizetype>(length)).toHex());
}

}  // namespace korvane
