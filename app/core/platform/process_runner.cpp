#include "process_runner.h"

#include <QCoroSignal>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTimer>

namespace korvane::platform {

QCoro::Task<ProcessResult> SystemProcessRunner::run(ProcessRequest request) {
    QProcess process;
    process.setProgram(request.program);
    process.setArguments(request.arguments);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : request.environment) {
        environment.insert(name, value);
    }
    process.setProcessEnvironment(environment);
    // Nothing to read from us, and an unread error pipe could stall the child.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());

    bool timedOut = false;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &process, [&process, &timedOut] {
        timedOut = true;
        process.kill();
    });

    process.start(QIODevice::ReadOnly);
    limit.start(request.timeLimit);
    // Leaving Running or Starting covers both a failed start and the end of the child.
    while (process.state() != QProcess::NotRunning) {
        co_await qCoro(&process, &QProcess::stateChanged);
    }

    ProcessResult result;
    if (timedOut) {
        result.end = ProcessResult::End::timedOut;
    } else if (process.error() == QProcess::FailedToStart) {
        result.end = ProcessResult::End::failedToStart;
    } else {
        result.end = ProcessResult::End::finished;
        result.standardOutput = process.readAllStandardOutput();
    }
    co_return result;
}

}  // namespace korvane::platform
