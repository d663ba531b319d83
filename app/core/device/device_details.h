#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QString>

#include <optional>

#include "core/platform/process_runner.h"
#include "core/prefs/prefs.h"

namespace korvane {

// This machine as reported with its installed games.
struct DeviceSpecs {
    QString deviceId;
    QString deviceName;
    QString os;
    QString cpu;
    int cpuCores = 1;
    double ramGb = 0;
    std::optional<QString> gpu;

    bool operator==(const DeviceSpecs&) const = default;
};

// What the running program knows without asking the hardware query.
struct RuntimeFacts {
    QString deviceId;
    QString hostName;
    QString osVersion;
    int processorCount = 1;
};

// The specs from the hardware query's output (none when the query failed), falling back to the
// runtime's facts; a value of the wrong type ends the reading there.
DeviceSpecs deviceSpecsFrom(const std::optional<QByteArray>& queryOutput,
                            const RuntimeFacts& facts);

// Never fails: with no answer from the machine the runtime's facts are reported.
QCoro::Task<DeviceSpecs> collectDeviceSpecs(Prefs& prefs);

// The same with the runner of the hardware query given.
QCoro::Task<DeviceSpecs> collectDeviceSpecs(Prefs& prefs, platform::ProcessRunner& runner);

}  // namespace korvane
