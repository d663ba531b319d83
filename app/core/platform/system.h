#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <optional>

#include "core/platform/process_runner.h"

// This system's answers to the launcher's questions about the machine; one implementation per
// operating system.
namespace korvane::platform {

// Where Steam may live: the registry query to ask first (Windows only), then fixed folders.
struct SteamSearch {
    std::optional<ProcessRequest> registryQuery;
    QStringList fixedFolders;
};
SteamSearch steamSearch();

// The shared application-data folder (ProgramData); none where the system has none.
std::optional<QString> programDataFolder();

// The hardware query's JSON answer (cpu, cores, gpu, ram, os); none when it failed.
QCoro::Task<std::optional<QByteArray>> queryHardware(ProcessRunner& runner);

// Whether any running process was started from `folder` or below it; false on any failure.
QCoro::Task<bool> anyProcessRunsFrom(ProcessRunner& runner, QString folder);

}  // namespace korvane::platform
