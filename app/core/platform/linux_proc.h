#pragma once

#include <QByteArray>
#include <QString>

// The Linux answers, read from /proc.
namespace korvane::platform {

// The hardware query's JSON shape built from /proc/cpuinfo, /proc/meminfo and the OS name.
// No video controller is known here.
QByteArray hardwareJsonFromProc(const QByteArray& cpuinfo, const QByteArray& meminfo,
                                const QString& osName);

// Whether a process under `procRoot` (normally /proc) runs an executable from the folder or
// below it; letter case is ignored as on Windows.
bool anyProcessRunsFromProc(const QString& procRoot, const QString& folder);

}  // namespace korvane::platform
