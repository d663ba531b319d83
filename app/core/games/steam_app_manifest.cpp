#include "steam_app_manifest.h"

#include <QDir>
#include <QStringBuilder>

#include <algorithm>
#include <array>

#include "core/games/all_digits.h"
#include "core/games/text_file.h"
#include "core/games/vdf.h"

using namespace Qt::StringLiterals;

namespace korvane {
namespace {

// Steam's own tools and runtimes, which are installed like games.
constexpr std::array<QUtf8StringView, 10> kExcludedAppIds{
    "7", "480", "228980", "250820", "365670", "431960", "1070560", "1391110", "1493710", "1628350"};

// Names of Steam's tools, matched at the start of a name in any letter case. A prefix test
// rather than a pattern: it runs for every manifest of every scan.
bool isSteamToolName(QStringView name) {
    static constexpr std::array<QStringView, 4> kToolNames{
        u"proton", u"steam linux runtime", u"steamworks common", u"steam controller"};
    return std::any_of(kToolNames.cbegin(), kToolNames.cend(), [name](QStringView tool) {
        return name.startsWith(tool, Qt::CaseInsensitive);
    });
}

// An entry expected to hold a text: absent, a text, or a block (the manifest is then unusable).
struct TextEntry {
    bool wrongType = false;
    std::optional<QUtf8StringView> text;
};

TextEntry textEntry(const VdfBlock& block, QUtf8StringView key) {
    const qsizetype at = block.indexOf(key);
    if (at < 0) {
        return {};
    }
    if (block.isBlockAt(at)) {
        return {true, std::nullopt};
    }
    return {false, block.textAt(at)};
}

// A single folder name: anything else could point the game's folder outside `common`. Without
// a separator a name cannot be absolute either.
bool isSingleFolderName(QUtf8StringView name) {
    const QByteArrayView bytes(name.data(), name.size());
    return !bytes.isEmpty() && bytes != "." && bytes != ".." && !bytes.contains('/') &&
           !bytes.contains('\\');
}

// A whole number as QString::toLongLong reads it; the digits of a number are ASCII, so the
// bytes read the same.
qint64 toLongLong(QUtf8StringView text, bool* ok = nullptr) {
    return QByteArrayView(text.data(), text.size()).toLongLong(ok);
}

}  // namespace

std::optional<LocalGame> steamGameFromManifest(const QByteArray& text,
                                               const QString& steamappsFolder) {
    const VdfBlock root = parseVdf(text);
    const qsizetype stateAt = root.indexOf("AppState");
    if (stateAt < 0 || !root.isBlockAt(stateAt)) {
        return std::nullopt;
    }
    const VdfBlock state = root.blockAt(stateAt);
    const TextEntry appId = textEntry(state, "appid");
    const TextEntry rawName = textEntry(state, "name");
    const TextEntry stateFlags = textEntry(state, "StateFlags");
    const TextEntry installDir = textEntry(state, "installdir");
    const TextEntry sizeOnDisk = textEntry(state, "SizeOnDisk");
    if (appId.wrongType || rawName.wrongType || stateFlags.wrongType || installDir.wrongType ||
        sizeOnDisk.wrongType || !appId.text || !rawName.text) {
        return std::nullopt;
    }
    const QString name = rawName.text->toString().trimmed();
    // The id goes into a URI handed to the system: only a plain number is an app id.
    if (name.isEmpty() || !isAllDigits(*appId.text)) {
        return std::nullopt;
    }
    for (const QUtf8StringView excluded : kExcludedAppIds) {
        if (*appId.text == excluded) {
            return std::nullopt;
        }
    }
    if (isSteamToolName(name)) {
        return std::nullopt;
    }
    // Bit 4: fully installed.
    const qint64 flags = stateFlags.text ? toLongLong(*stateFlags.text) : 0;
    if ((flags & 4) == 0) {
        return std::nullopt;
    }

    const QString id = appId.text->toString();
    LocalGame game{u"steam"_s, id, name, u"steam://rungameid/"_s + id, {}, {}};
    if (installDir.text && isSingleFolderName(*installDir.text)) {
        const QChar separator = QDir::separator();
        // Built in one allocation: this runs for every manifest of every scan.
        game.installDir = QString(steamappsFolder % separator % u"common" % separator %
                                  installDir.text->toString());
    }
    if (sizeOnDisk.text) {
        bool ok = false;
        const qint64 size = toLongLong(*sizeOnDisk.text, &ok);
        if (ok && size >= 0) {
            game.sizeBytes = size;
        }
    }
    return game;
}

std::optional<LocalGame> parseSteamAppManifest(const QString& file,
                                               const QString& steamappsFolder) {
    const std::optional<QByteArray> text = readUtf8File(file);
    if (!text) {
        return std::nullopt;
    }
    return steamGameFromManifest(*text, steamappsFolder);
}

}  // namespace korvane
