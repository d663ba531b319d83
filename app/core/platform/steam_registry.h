#pragma once

#include <QString>

#include <optional>

#include "core/platform/process_runner.h"

namespace korvane::platform {

// `reg query` for the current user's Steam folder, by the system's own reg.exe.
ProcessRequest steamRegistryQuery();

// The SteamPath value in the output of that query, trimmed; none when it holds none.
std::optional<QString> steamPathFromRegOutput(const QString& output);

}  // namespace korvane::platform
