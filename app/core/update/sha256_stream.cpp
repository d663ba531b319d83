/*
 * Wraps the crypto library's SHA-256 context. When the library or the context is missing, context_
 * stays null, add does nothing and finishHex returns empty.
 */
#include "sha256_stream.h"

#include <QByteArray>

namespace korvane {

Sha256Stream::Sha256Stream() {
    if (const UpdateCrypto* crypto = updateCrypto()) {
        crypto_ = *crypto;
        context_ = crypto_.sha256New();
    }
}

Sha256Stream::~Sha256Stream() {
    if (context_ != nullptr) {
        crypto_.sha256Free(context_);
    }
}

void Sha256Stream::add(QByteArrayView chunk) {
    if (context_ != nullptr) {
        crypto_.sha256Add(context_, reinterpret_cast<const unsigned char*>(chunk.data()),
                          static_cast<std::size_t>(chunk.size()));
    }
}

QString Sha256Stream::finishHex() {
    if (context_ == nullptr) {
        return {};
    }
    unsigned char digest[32];
    const bool done = crypto_.sha256Finish(context_, digest) == 1;
    // The library's finish has already freed the context, so clearing it here keeps the destructor
    // from freeing it a second time.
    context_ = nullptr;
    return done ? QString::fromLatin1(
                      QByteArray(reinterpret_cast<const char*>(digest), sizeof digest).toHex())
                : QString();
}

}  // namespace korvane
