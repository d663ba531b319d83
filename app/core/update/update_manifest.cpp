/*
 * Turns a parsed JSON document into an UpdateManifest. The four text fields must be strings, the
 * version may hold only letters, digits, dots and plus signs, and the URL must be a valid https
 * address. Size and notes are optional and read leniently. A size of the wrong type throws, while
 * every other malformed case returns null.
 */
#include "update_manifest.h"

#include <QRegularExpression>
#include <QUrl>

#include <cmath>
#include <limits>

namespace korvane {
namespace {

std::optional<QString> textField(const nlohmann::json& document, const char* key) {
    const auto it = document.find(key);
    if (it == document.end() || !it->is_string()) {
        return std::nullopt;
    }
    return QString::fromStdString(it->get<std::string>());
}

// The version becomes part of the installer's file name.
bool isSafeVersion(const QString& version) {
    static const QRegularExpression pattern(QStringLiteral("^[0-9A-Za-z.+]+$"));
    return pattern.match(version).hasMatch();
}

// Clamps the value before truncating, since casting an out-of-range double to an integer is
// undefined. E.g. 1e30 gives qint64's maximum, and 12.9 gives 12.
qint64 truncatedSize(double value) {
    constexpr double limit = static_cast<double>(std::numeric_limits<qint64>::max());
    if (value >= limit) {
        return std::numeric_limits<qint64>::max();
    }
    if (value <= -limit) {
        return std::numeric_limits<qint64>::min();
    }
    return static_cast<qint64>(std::trunc(value));
}

qint64 readSize(const nlohmann::json& document) {
    const auto it = document.find("size");
    if (it == document.end() || it->is_null()) {
        return 0;
    }
    if (it->is_number_integer()) {
        return it->get<qint64>();
    }
    if (it->is_number_unsigned()) {
        // An unsigned value above qint64's maximum is clamped to it instead of wrapping to a
        // negative size.
        return static_cast<qint64>(
            std::min<std::uint64_t>(it->get<std::uint64_t>(), std::numeric_limits<qint64>::max()));
    }
    if (it->is_number_float()) {
        return truncatedSize(it->get<double>());
    }
    // A string, boolean, array or object lands here and throws rather than giving null.
    throw ManifestSizeError();
}

QStringList readNotes(const nlohmann::json& document) {
    QStringList notes;
    const auto it = document.find("notes");
    if (it == document.end() || !it->is_array()) {
        return notes;
    }
    // Items that are not strings are dropped without failing the manifest.
    for (const auto& item : *it) {
        if (item.is_string()) {
            notes.append(QString::fromStdString(item.get<std::string>()));
        }
    }
    return notes;
}

}  // namespace

std::optional<UpdateManifest> UpdateManifest::tryParse(const nlohmann::json& document) {
    if (!document.is_object()) {
        return std::nullopt;
    }
    const auto version = textField(document, "version");
    const auto url = textField(document, "url");
    const auto sha256 = textField(document, "sha256");
    const auto signature = textField(document, "signature");
    if (!version || !url || !sha256 || !signature || !isSafeVersion(*version)) {
        return std::nullopt;
    }
    const QUrl address(*url, QUrl::StrictMode);
    if (!address.isValid() || address.scheme().compare(u"https", Qt::CaseInsensitive) != 0) {
        return std::nullopt;
    }
    UpdateManifest manifest;
    manifest.version = *version;
    manifest.url = *url;
    // Lower-cased so it can match the lower-case hex digest that Sha256Stream produces.
    manifest.sha256 = sha256->toLower();
    manifest.signature = *signature;
    manifest.size = readSize(document);
    manifest.notes = readNotes(document);
    return manifest;
}

}  // namespace korvane
