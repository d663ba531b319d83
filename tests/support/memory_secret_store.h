#pragma once

#include <QMap>
#include <QStringList>

#include "core/secrets/secret_store.h"

namespace korvane::test {

// A credential store in memory; it can also play an unavailable one. Every call is logged.
class MemorySecretStore : public SecretStore {
public:
    QMap<QString, QString> entries;
    bool available = true;
    QStringList calls;  // "read key", "write key", "remove key", in order

    QCoro::Task<std::optional<QString>> read(QString key) override {
        calls.append(QStringLiteral("read ") + key);
        if (!available) {
            throw SecretStoreError("unavailable");
        }
        const auto found = entries.constFind(key);
        co_return found == entries.constEnd() ? std::nullopt : std::optional<QString>(*found);
    }

    QCoro::Task<> write(QString key, QString value) override {
        calls.append(QStringLiteral("write ") + key);
        if (available) {
            entries.insert(key, value);
        }
        co_return;
    }

    QCoro::Task<> remove(QString key) override {
        calls.append(QStringLiteral("remove ") + key);
        if (available) {
            entries.remove(key);
        }
        co_return;
    }
};

}  // namespace korvane::test
