#pragma once

#include <QCoroTask>
#include <QString>

#include <optional>

#include "core/platform/process_runner.h"
#include "core/platform/system.h"

namespace korvane {

// The Steam install folder: the registry's value when it names a folder, else the first fixed
// folder that exists; none when Steam is nowhere.
QCoro::Task<std::optional<QString>> findSteamPath(platform::ProcessRunner& runner,
                                                  platform::SteamSearch search);

}  // namespace korvane
