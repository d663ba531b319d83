#pragma once

#include "core/secrets/secret_store.h"

namespace korvane {

// The operating system's credential store (Credential Manager, Secret Service), never a
// plain-text fallback.
class KeychainSecretStore : public SecretStore {
public:
    explicit KeychainSecretStore(QString service = defaultService());

    static QString defaultService();

    QCoro::Task<std::optional<QString>> read(QString key) override;
    QCoro::Task<bool> write(QString key, QString value) override;
    QCoro::Task<bool> remove(QString key) override;

private:
    QString service_;
};

}  // namespace korvane
