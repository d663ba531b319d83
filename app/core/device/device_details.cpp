#include "device_details.h"

#include <QSysInfo>
#include <QThread>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/async/worker_thread.h"
#include "core/device/device_id.h"
#include "core/platform/system.h"

using namespace Qt::StringLiterals;
using nlohmann::json;

namespace korvane {
namespace {

constexpr qsizetype kMaxTextLength = 200;

// Cut to the first 200 units, never between the two halves of a surrogate pair.
QString limited(QString text) {
    if (text.size() > kMaxTextLength) {
        const bool splitsPair = text[kMaxTextLength - 1].isHighSurrogate();
        text.truncate(splitsPair ? kMaxTextLength - 1 : kMaxTextLength);
    }
    return text;
}

// A key of the query's answer: missing, null, or of the expected type; anything else is a
// wrong type, which ends the reading.
struct WrongType {};

const json* present(const json& answer, const char* key) {
    const auto found = answer.find(key);
    return found == answer.end() || found->is_null() ? nullptr : &*found;
}

std::optional<QString> nonBlankText(const json& answer, const char* key) {
    const json* value = present(answer, key);
    if (!value) {
        return std::nullopt;
    }
    if (!value->is_string()) {
        throw WrongType{};
    }
    const QString text = QString::fromStdString(value->get<std::string>()).trimmed();
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

std::optional<double> number(const json& answer, const char* key) {
    const json* value = present(answer, key);
    if (!value) {
        return std::nullopt;
    }
    if (!value->is_number()) {
        throw WrongType{};
    }
    return value->get<double>();
}

void readAnswer(const QByteArray& output, DeviceSpecs& specs) {
    const json answer = json::parse(output.trimmed().toStdString(), nullptr, false);
    if (answer.is_discarded() || !answer.is_object()) {
        return;
    }
    try {
        if (const auto os = nonBlankText(answer, "os")) {
            specs.os = *os;
        }
        if (const auto cpu = nonBlankText(answer, "cpu")) {
            specs.cpu = *cpu;
        }
        if (const auto cores = number(answer, "cores")) {
            // Clamped before the conversion, which is undefined outside the int range.
            specs.cpuCores = int(std::clamp(*cores, 1.0, 256.0));
        }
        specs.ramGb = number(answer, "ram").value_or(0);
        specs.gpu = nonBlankText(answer, "gpu");
    } catch (const WrongType&) {
        // The values read so far stay; the rest keep their start values.
    }
}

RuntimeFacts runtimeFacts(Prefs& prefs) {
    return {loadOrCreateDeviceId(prefs), QSysInfo::machineHostName(), QSysInfo::prettyProductName(),
            QThread::idealThreadCount()};
}

}  // namespace

DeviceSpecs deviceSpecsFrom(const std::optional<QByteArray>& queryOutput,
                            const RuntimeFacts& facts) {
    DeviceSpecs specs{facts.deviceId,       {}, facts.osVersion, u"نامشخص"_s,
                      facts.processorCount, 0,  std::nullopt};
    if (queryOutput) {
        readAnswer(*queryOutput, specs);
    }
    specs.deviceName = limited(facts.hostName.isEmpty() ? u"کامپیوتر من"_s : facts.hostName);
    specs.os = limited(specs.os);
    specs.cpu = limited(specs.cpu);
    if (specs.gpu) {
        specs.gpu = limited(*specs.gpu);
    }
    specs.cpuCores = std::clamp(specs.cpuCores, 1, 256);
    specs.ramGb = std::clamp(specs.ramGb, 0.0, 4096.0);
    return specs;
}

namespace {

QCoro::Task<std::optional<QByteArray>> hardwareAnswer(platform::ProcessRunner& runner) {
    std::optional<QByteArray> output;
    try {
        output = co_await platform::queryHardware(runner);
    } catch (...) {
        // Never fails: the runtime's facts stand in.
    }
    co_return output;
}

QCoro::Task<std::optional<QByteArray>> hardwareAnswerHere() {
    platform::SystemProcessRunner runner;
    const std::optional<QByteArray> output = co_await hardwareAnswer(runner);
    co_return output;
}

}  // namespace

QCoro::Task<DeviceSpecs> collectDeviceSpecs(Prefs& prefs) {
    // The query reads system files or waits for a child process: on a thread of its own. The
    // preferences store stays on this thread.
    const std::optional<QByteArray> output = co_await onWorkerThread(
        std::function<QCoro::Task<std::optional<QByteArray>>()>(hardwareAnswerHere));
    co_return deviceSpecsFrom(output, runtimeFacts(prefs));
}

QCoro::Task<DeviceSpecs> collectDeviceSpecs(Prefs& prefs, platform::ProcessRunner& runner) {
    const std::optional<QByteArray> output = co_await hardwareAnswer(runner);
    co_return deviceSpecsFrom(output, runtimeFacts(prefs));
}

}  // namespace korvane
