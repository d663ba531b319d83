#pragma once

#include <QByteArray>

#include <optional>

#include "core/games/local_game.h"

namespace korvane {

// How this system writes an absolute folder: the form an install folder must take for the
// process check to find the game's processes.
enum class PathStyle { windows, posix };
#ifdef Q_OS_WIN
inline constexpr PathStyle kNativePathStyle = PathStyle::windows;
#else
inline constexpr PathStyle kNativePathStyle = PathStyle::posix;
#endif

// The game one Epic Games Launcher manifest (a JSON .item file) describes, or none when it
// describes no complete game or is not a readable manifest.
std::optional<LocalGame> epicGameFromManifest(const QByteArray& json,
                                              PathStyle style = kNativePathStyle);

}  // namespace korvane
