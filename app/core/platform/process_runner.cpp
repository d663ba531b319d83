#include "process_runner.h"

#include <QCoroSignal>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTimer>

namespace korvane::platform {
namespace {

// Tells once that the child has ended or could not start. QProcess::stateChanged would tell
// both, but its private-signal argument cannot cross the queued connection that awaits it.
class ChildEnd : public QObject {
    Q_OBJECT
public:
    explicit ChildEnd(QProcess& process) {
        connect(&process, &QProcess::finished, this, &ChildEnd::reach);
        connect(&process, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart) {
                reach();
            }
        });
    }

    bool reached() const { return reached_; }

Q_SIGNALS:
    void ended();

private:
    void reach() {
        if (!reached_) {
            reached_ = true;
            Q_EMIT ended();
        }
    }

    bool reached_ = false;
};

}  // namespace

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

    ChildEnd end(process);
    process.start(QIODevice::ReadOnly);
    limit.start(request.timeLimit);
    if (!end.reached()) {
        co_await qCoro(&end, &ChildEnd::ended);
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

#include "process_runner.moc"
