/*
 * The Windows answers: Steam is sought by the registry query, then the two Program Files folders;
 * ProgramData falls back to a fixed folder; hardware and process questions go to PowerShell
 * through the given runner.
 */
#include "core/platform/powershell.h"
#include "core/platform/steam_registry.h"
#include "core/platform/system.h"

using namespace Qt::StringLiterals;

namespace korvane::platform {

SteamSearch steamSearch() {
    return {steamRegistryQuery(),
            {u"C:\\Program Files (x86)\\Steam"_s, u"C:\\Program Files\\Steam"_s}};
}

std::optional<QString> programDataFolder() {
    // Never none here: an unset variable gives the fixed default.
    return qEnvironmentVariable("ProgramData", u"C:\\ProgramData"_s);
}

QCoro::Task<std::optional<QByteArray>> queryHardware(ProcessRunner& runner) {
    return queryHardwareWithPowerShell(runner);
}

QCoro::Task<bool> anyProcessRunsFrom(ProcessRunner& runner, QString folder) {
    return checkProcessesWithPowerShell(runner, std::move(folder));
}

}  // namespace korvane::platform
