#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>
#include <utility>

namespace korvane::platform {

// One child process to run: no shell, the inherited environment plus `environment`.
struct ProcessRequest {
    QString program;
    QStringList arguments;
    QList<std::pair<QString, QString>> environment;
    std::chrono::milliseconds timeLimit;
};

struct ProcessResult {
    enum class End { finished, failedToStart, timedOut };
    End end = End::failedToStart;
    QByteArray standardOutput;
};

// Runs child processes. A child still running when its time limit passes is killed.
class ProcessRunner {
public:
    virtual ~ProcessRunner() = default;
    virtual QCoro::Task<ProcessResult> run(ProcessRequest request) = 0;
};

class SystemProcessRunner final : public ProcessRunner {
public:
    QCoro::Task<ProcessResult> run(ProcessRequest request) override;
};

}  // namespace korvane::platform
