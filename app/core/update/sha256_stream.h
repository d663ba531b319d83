#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <memory>

typedef struct evp_md_ctx_st EVP_MD_CTX;

namespace korvane {

// SHA-256 fed chunk by chunk. OpenSSL's, since an installer is hashed while it arrives and
// this one keeps up with the disk where QCryptographicHash's does not.
class Sha256Stream {
public:
    Sha256Stream();
    ~Sha256Stream();
    Sha256Stream(const Sha256Stream&) = delete;
    Sha256Stream& operator=(const Sha256Stream&) = delete;

    void add(QByteArrayView chunk);
    // The digest as lower-case hexadecimal; ends the stream.
    QString finishHex();

private:
    std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> context_;
};

}  // namespace korvane
