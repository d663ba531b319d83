#include "epic_manifest.h"

#include <QDir>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using nlohmann::json;

namespace korvane {
namespace {

QString textOf(const json& value) {
    return QString::fromStdString(value.get<std::string>());
}

// "C:\..." or "\\server\...": the only shapes that name one fixed folder on Windows.
bool isAbsoluteWindowsPath(const QString& path) {
    const bool drive = path.size() >= 3 && path[0].isLetter() && path[0].unicode() < 128 &&
                       path[1] == u':' && path[2] == u'\\';
    return drive || path.startsWith(u"\\\\"_s);
}

// The folder the process check watches for the game. A relative folder would match processes
// from wherever it resolves to, and a drive or file-system root every process started from it.
std::optional<QString> installFolder(QString location, PathStyle style) {
    if (style == PathStyle::windows) {
        location.replace(u'/', u'\\');
        if (!isAbsoluteWindowsPath(location)) {
            return std::nullopt;
        }
        // A drive path must keep a folder below the drive once "." and ".." are resolved.
        const QString cleaned = QDir::cleanPath(QString(location).replace(u'\\', u'/'));
        const bool belowDrive = location.startsWith(u"\\\\"_s) ||
                                (cleaned.size() > 3 && cleaned.startsWith(location.left(2) + u'/'));
        return belowDrive ? std::optional(location) : std::nullopt;
    }
    if (!location.startsWith(u'/') || QDir::cleanPath(location) == u"/"_s) {
        return std::nullopt;
    }
    return location;
}

// A JSON number as a whole number of bytes; none when it does not fit.
std::optional<qint64> wholeNumber(const json& value) {
    if (value.is_number_integer() && !value.is_number_unsigned()) {
        return value.get<qint64>();
    }
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > std::uint64_t(std::numeric_limits<qint64>::max())) {
            return std::nullopt;
        }
        return qint64(number);
    }
    const double number = std::trunc(value.get<double>());
    // 2^63 is the first double past the range.
    if (!(number >= -9223372036854775808.0 && number < 9223372036854775808.0)) {
        return std::nullopt;
    }
    return qint64(number);
}

bool isGameCategory(const json& category) {
    return category.is_string() && textOf(category).toLower() == u"games"_s;
}

}  // namespace

std::optional<LocalGame> epicGameFromManifest(const QByteArray& bytes, PathStyle style) {
    const json manifest = json::parse(bytes.cbegin(), bytes.cend(), nullptr, false);
    if (manifest.is_discarded() || !manifest.is_object()) {
        return std::nullopt;
    }
    const auto displayName = manifest.find("DisplayName");
    const auto appName = manifest.find("AppName");
    if (displayName == manifest.end() || !displayName->is_string() || appName == manifest.end() ||
        !appName->is_string()) {
        return std::nullopt;
    }
    const QString name = textOf(*displayName).trimmed();
    // A launch address naming no app would start nothing.
    if (name.isEmpty() || appName->get_ref<const std::string&>().empty()) {
        return std::nullopt;
    }
    const auto incomplete = manifest.find("bIsIncompleteInstall");
    if (incomplete != manifest.end() && incomplete->is_boolean() && incomplete->get<bool>()) {
        return std::nullopt;
    }
    // Applications and plug-ins carry categories, none of them "games"; older games carry none.
    const auto categories = manifest.find("AppCategories");
    if (categories != manifest.end() && categories->is_array() && !categories->empty() &&
        std::none_of(categories->begin(), categories->end(), isGameCategory)) {
        return std::nullopt;
    }

    const QString id = textOf(*appName);
    LocalGame game{u"epic"_s,
                   id,
                   name,
                   u"com.epicgames.launcher://apps/"_s +
                       QString::fromLatin1(QUrl::toPercentEncoding(id, "!*'()")) +
                       u"?action=launch&silent=true"_s,
                   {},
                   {}};

    const auto location = manifest.find("InstallLocation");
    if (location != manifest.end() && !location->is_null()) {
        if (!location->is_string()) {
            return std::nullopt;
        }
        game.installDir = installFolder(textOf(*location), style);
    }
    const auto size = manifest.find("InstallSize");
    if (size != manifest.end() && !size->is_null()) {
        if (!size->is_number()) {
            return std::nullopt;
        }
        const std::optional<qint64> bytes = wholeNumber(*size);
        if (bytes && *bytes >= 0) {
            game.sizeBytes = bytes;
        }
    }
    return game;
}

}  // namespace korvane
