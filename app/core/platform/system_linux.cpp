#include <QDir>
#include <QFile>
#include <QSysInfo>

#include "core/platform/linux_proc.h"
#include "core/platform/system.h"

using namespace Qt::StringLiterals;

namespace korvane::platform {
namespace {

QByteArray readProcFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

SteamSearch steamSearch() {
    // Steam for Linux keeps the same steamapps layout in one of these.
    const QString home = QDir::homePath();
    return {std::nullopt, {home + u"/.local/share/Steam"_s, home + u"/.steam/steam"_s}};
}

std::optional<QString> programDataFolder() {
    // Only set where a Windows folder tree is mapped in (for instance under Wine).
    const QString folder = qEnvironmentVariable("ProgramData");
    if (folder.isEmpty()) {
        return std::nullopt;
    }
    return folder;
}

QCoro::Task<std::optional<QByteArray>> queryHardware(ProcessRunner&) {
    co_return hardwareJsonFromProc(readProcFile(u"/proc/cpuinfo"_s),
                                   readProcFile(u"/proc/meminfo"_s), QSysInfo::prettyProductName());
}

QCoro::Task<bool> anyProcessRunsFrom(ProcessRunner&, QString folder) {
    co_return anyProcessRunsFromProc(u"/proc"_s, folder);
}

}  // namespace korvane::platform
