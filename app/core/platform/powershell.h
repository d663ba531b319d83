#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QString>

#include <optional>

#include "core/platform/process_runner.h"

// The two questions put to Windows PowerShell. Built on every system so they are tested
// everywhere; only Windows asks them.
namespace korvane::platform {

// The hardware query: one compact JSON object with cpu, cores, gpu, ram and os, in UTF-8.
ProcessRequest powershellHardwareQuery();

// The query's standard output; none when PowerShell did not start or did not end in time.
QCoro::Task<std::optional<QByteArray>> queryHardwareWithPowerShell(ProcessRunner& runner);

// The running-process check for one folder. The folder travels only in the environment.
ProcessRequest powershellProcessCheck(const QString& folder);

// Whether a running process was started from the folder or below it; false on any failure.
QCoro::Task<bool> checkProcessesWithPowerShell(ProcessRunner& runner, QString folder);

}  // namespace korvane::platform
