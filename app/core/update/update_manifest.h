#pragma once

#include <QString>
#include <QStringList>

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>

namespace korvane {

// A manifest whose `size` is neither absent, null nor a number: the whole check fails.
class ManifestSizeError : public std::runtime_error {
public:
    ManifestSizeError() : std::runtime_error("update manifest size is not a number") {}
};

// The update manifest once read and found well-formed.
struct UpdateManifest {
    QString version;
    QString url;
    QString sha256;
    QString signature;
    qint64 size = 0;
    QStringList notes;

    // Null when the document is not a well-formed manifest; throws ManifestSizeError.
    static std::optional<UpdateManifest> tryParse(const nlohmann::json& document);
};

}  // namespace korvane
