#pragma once

#include <QSettings>
#include <QString>

#include <memory>
#include <optional>

namespace korvane {

// The per-user preferences store: plain, non-secret keys only.
class Prefs {
public:
    // The store of this user (the registry on Windows, an INI file elsewhere).
    static std::unique_ptr<Prefs> openDefault();
    // A store kept in one INI file (tests).
    static std::unique_ptr<Prefs> openFile(const QString& path);

    std::optional<QString> string(const QString& key) const;
    std::optional<bool> boolean(const QString& key) const;
    void setString(const QString& key, const QString& value);
    void setBoolean(const QString& key, bool value);
    void remove(const QString& key);

private:
    explicit Prefs(std::unique_ptr<QSettings> settings) : settings_(std::move(settings)) {}

    std::unique_ptr<QSettings> settings_;
};

}  // namespace korvane
