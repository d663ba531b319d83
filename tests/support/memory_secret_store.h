#pragma once

#include <QCoroTimer>
#include <QMap>
#include <QStringList>

#include <chrono>
#include <functional>

#include "core/secrets/secret_store.h"

namespace korvane::test {

// A credential store in memory; it can also play an unavailable one, one that refuses writes or
// removals, and a slow one. Every call is logged.
class MemorySecretStore : public SecretStore {
public:
    QMap<QString, QString> entries;
    bool available = true;
    bool refusesWrites = false;
    bool refusesRemovals = false;
    // Each call takes this long; calls still take effect in the order they were made.
    std::chrono::milliseconds delay{0};
    QStringList calls;  // "read key", "write key", "remove key", in order
    // Runs just before each call takes effect.
    std::function<void(const QString& call)> onCall;

    QCoro::Task<std::optional<QString>> read(QString key) override {
        co_await begin(QStringLiteral("read ") + key);
        if (!available) {
            throw SecretStoreError("unavailable");
        }
        const auto found = entries.constFind(key);
        co_return found == entries.constEnd() ? std::nullopt : std::optional<QString>(*found);
    }

    QCoro::Task<bool> write(QString key, QString value) override {
        co_await begin(QStringLiteral("write ") + key);
        if (!available || refusesWrites) {
            co_return false;
        }
        entries.insert(key, value);
        co_return true;
    }

    QCoro::Task<bool> remove(QString key) override {
        co_await begin(QStringLiteral("remove ") + key);
        if (!available || refusesRemovals) {
            co_return false;
        }
        entries.remove(key);
        co_return true;
    }

private:
    QCoro::Task<> begin(QString call) {
        calls.append(call);
        if (delay.count() > 0) {
            co_await QCoro::sleepFor(delay);
        }
        if (onCall) {
            onCall(call);
        }
    }
};

}  // namespace korvane::test
