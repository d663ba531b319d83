// Any bytes as a Steam app manifest.
#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

#include "core/games/steam_app_manifest.h"

using namespace Qt::StringLiterals;

// Gives the fuzzer's bytes to the Steam manifest reader with a fixed library folder, so only the
// manifest contents vary.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto game = korvane::steamGameFromManifest(text, u"C:\\Steam\\steamapps"_s);
    // A parsed game must have a name and a Steam run URI; any result that lacks them stops the run
    // so the input is kept.
    if (game && (game->name.isEmpty() || !game->launchUri.startsWith(u"steam://rungameid/"_s))) {
        __builtin_trap();
    }
    return 0;
}
