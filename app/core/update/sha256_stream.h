#pragma once

#include <QByteArrayView>
#include <QString>

#include "update_crypto.h"

namespace korvane {

// SHA-256 fed chunk by chunk, by the update's crypto library: an installer is hashed while it
// arrives, on the UI thread, and that one keeps up with the disk where QCryptographicHash's
// (about a tenth of its speed) does not. Without the library the digest is empty, which
// matches no manifest.
class Sha256Stream {
public:
    Sha256Stream();
    ~Sha256Stream();
    Sha256Stream(const Sha256Stream&) = delete;
    Sha256Stream& operator=(const Sha256Stream&) = delete;

    void add(QByteArrayView chunk);
    // The digest as lower-case hexadecimal, or empty; ends the stream.
    QString finishHex();

private:
    UpdateCrypto crypto_;
    void* context_ = nullptr;
};

}  // namespace korvane
