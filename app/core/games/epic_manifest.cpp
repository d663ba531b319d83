#include "epic_manifest.h"

#include <QDir>
#include <QUrl>

#include <array>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string_view>
#include <utility>

using namespace Qt::StringLiterals;
using nlohmann::json;

namespace korvane {
namespace {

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
std::optional<qint64> wholeNumber(std::uint64_t number) {
    if (number > std::uint64_t(std::numeric_limits<qint64>::max())) {
        return std::nullopt;
    }
    return qint64(number);
}

std::optional<qint64> wholeNumber(double number) {
    const double whole = std::trunc(number);
    // 2^63 is the first double past the range.
    if (!(whole >= -9223372036854775808.0 && whole < 9223372036854775808.0)) {
        return std::nullopt;
    }
    return qint64(whole);
}

bool isGameCategory(const std::string& category) {
    return QString::fromStdString(category).toLower() == u"games"_s;
}

// The fields the checks read, taken from the parser's events as they pass: the rest of a
// manifest (chunk lists, ids, executables) is never stored. A key seen twice keeps its last
// value, as a parsed document would.
class ManifestFields {
public:
    enum class Kind { absent, null, boolean, number, text, other };
    struct Field {
        Kind kind = Kind::absent;
        bool flag = false;
        std::optional<qint64> number;  // none when out of range
        std::string text;
    };
    struct Categories {
        bool isList = false;
        bool empty = true;
        bool hasGames = false;
    };

    Field displayName, appName, incomplete, location, size;
    Categories categories;
    bool isObject = false;

    bool null() { return scalar(Kind::null); }
    bool boolean(bool value) {
        if (Field* field = fieldForValue(Kind::boolean)) {
            field->flag = value;
        }
        return true;
    }
    bool number_integer(json::number_integer_t value) { return number(value); }
    bool number_unsigned(json::number_unsigned_t value) { return number(wholeNumber(value)); }
    bool number_float(json::number_float_t value, const json::string_t&) {
        return number(wholeNumber(value));
    }
    bool string(json::string_t& value) {
        if (inCategories_ && depth_ == 2) {
            categories.empty = false;
            categories.hasGames = categories.hasGames || isGameCategory(value);
        } else if (Field* field = fieldForValue(Kind::text)) {
            field->text.swap(value);
        }
        return true;
    }
    bool binary(json::binary_t&) { return true; }
    bool start_object(std::size_t) {
        if (depth_ == 0) {
            isObject = true;
        } else {
            container(false);
        }
        ++depth_;
        return true;
    }
    bool start_array(std::size_t) {
        container(true);
        ++depth_;
        return true;
    }
    bool end_object() { return leave(); }
    bool end_array() { return leave(); }
    bool key(json::string_t& name) {
        if (depth_ == 1) {
            current_ = fieldNamed(name);
        }
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
        return false;
    }

private:
    enum class Key { other, displayName, appName, incomplete, categories, location, size };

    static Key fieldNamed(std::string_view name) {
        static constexpr std::array<std::pair<std::string_view, Key>, 6> kKeys{{
            {"DisplayName", Key::displayName},
            {"AppName", Key::appName},
            {"bIsIncompleteInstall", Key::incomplete},
            {"AppCategories", Key::categories},
            {"InstallLocation", Key::location},
            {"InstallSize", Key::size},
        }};
        for (const auto& [known, key] : kKeys) {
            if (name == known) {
                return key;
            }
        }
        return Key::other;
    }

    // The field a value at the top level of the object sets, now of `kind`; null elsewhere.
    Field* fieldForValue(Kind kind) {
        if (depth_ != 1) {
            if (inCategories_ && depth_ == 2) {
                categories.empty = false;
            }
            return nullptr;
        }
        Field* field = nullptr;
        switch (current_) {
            case Key::displayName:
                field = &displayName;
                break;
            case Key::appName:
                field = &appName;
                break;
            case Key::incomplete:
                field = &incomplete;
                break;
            case Key::location:
                field = &location;
                break;
            case Key::size:
                field = &size;
                break;
            case Key::categories:
                categories = {};
                return nullptr;
            case Key::other:
                return nullptr;
        }
        *field = Field{kind, false, std::nullopt, {}};
        return field;
    }

    bool scalar(Kind kind) {
        fieldForValue(kind);
        return true;
    }

    bool number(std::optional<qint64> value) {
        if (Field* field = fieldForValue(Kind::number)) {
            field->number = value;
        }
        return true;
    }

    void container(bool isList) {
        fieldForValue(Kind::other);
        if (depth_ == 1 && current_ == Key::categories && isList) {
            categories.isList = true;
            inCategories_ = true;
        }
    }

    bool leave() {
        --depth_;
        if (depth_ == 1) {
            inCategories_ = false;
        }
        return true;
    }

    int depth_ = 0;
    Key current_ = Key::other;
    bool inCategories_ = false;
};

}  // namespace

std::optional<LocalGame> epicGameFromManifest(const QByteArray& bytes, PathStyle style) {
    using Kind = ManifestFields::Kind;
    ManifestFields fields;
    if (!json::sax_parse(bytes.cbegin(), bytes.cend(), &fields) || !fields.isObject) {
        return std::nullopt;
    }
    if (fields.displayName.kind != Kind::text || fields.appName.kind != Kind::text) {
        return std::nullopt;
    }
    const QString name = QString::fromStdString(fields.displayName.text).trimmed();
    // A launch address naming no app would start nothing.
    if (name.isEmpty() || fields.appName.text.empty()) {
        return std::nullopt;
    }
    if (fields.incomplete.kind == Kind::boolean && fields.incomplete.flag) {
        return std::nullopt;
    }
    // Applications and plug-ins carry categories, none of them "games"; older games carry none.
    if (fields.categories.isList && !fields.categories.empty && !fields.categories.hasGames) {
        return std::nullopt;
    }

    const QString id = QString::fromStdString(fields.appName.text);
    LocalGame game{u"epic"_s,
                   id,
                   name,
                   u"com.epicgames.launcher://apps/"_s +
                       QString::fromLatin1(QUrl::toPercentEncoding(id, "!*'()")) +
                       u"?action=launch&silent=true"_s,
                   {},
                   {}};

    if (fields.location.kind != Kind::absent && fields.location.kind != Kind::null) {
        if (fields.location.kind != Kind::text) {
            return std::nullopt;
        }
        game.installDir = installFolder(QString::fromStdString(fields.location.text), style);
    }
    if (fields.size.kind != Kind::absent && fields.size.kind != Kind::null) {
        if (fields.size.kind != Kind::number) {
            return std::nullopt;
        }
        if (fields.size.number && *fields.size.number >= 0) {
            game.sizeBytes = fields.size.number;
        }
    }
    return game;
}

}  // namespace korvane
