// Any bytes as an Epic Games Launcher manifest.
#include <QByteArray>

#include <cstddef>
#include <cstdint>

#include "core/games/epic_manifest.h"

using namespace Qt::StringLiterals;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // fromRawData wraps the fuzzer's buffer without copying it, which holds only because the array
    // does not outlive this call.
    const auto game = korvane::epicGameFromManifest(
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)));
    // A parsed game must have a name and a URI ending in the silent launch query; otherwise the
    // trap keeps the input.
    if (game &&
        (game->name.isEmpty() || !game->launchUri.endsWith(u"?action=launch&silent=true"_s))) {
        __builtin_trap();
    }
    return 0;
}
