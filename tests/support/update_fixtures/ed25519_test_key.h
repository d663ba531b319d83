#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

typedef struct evp_pkey_st EVP_PKEY;

namespace korvane::test {

// A fresh Ed25519 key pair, made for one test run.
class Ed25519TestKey {
public:
    Ed25519TestKey();
    ~Ed25519TestKey();

    // The public half as the updater holds it: Base64 of the 32 raw bytes.
    QString publicKeyBase64() const;
    // Base64 of the 64-byte signature over the message.
    QString signBase64(const QByteArray& message) const;

private:
    std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key_;
};

}  // namespace korvane::test
