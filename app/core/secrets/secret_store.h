#pragma once

#include <QCoroTask>
#include <QString>

#include <optional>
#include <stdexcept>

namespace korvane {

// The credential store could not be read.
class SecretStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Secrets by name, kept by the operating system's credential store.
class SecretStore {
public:
    virtual ~SecretStore() = default;

    // The secret, or none when there is no such entry; SecretStoreError when the store fails.
    virtual QCoro::Task<std::optional<QString>> read(QString key) = 0;
    // Whether the store kept the value.
    virtual QCoro::Task<bool> write(QString key, QString value) = 0;
    // Whether the entry is gone (also when there was none).
    virtual QCoro::Task<bool> remove(QString key) = 0;
};

}  // namespace korvane
