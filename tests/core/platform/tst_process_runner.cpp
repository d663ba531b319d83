#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>

#include "core/platform/process_runner.h"
#include "wait_for.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using korvane::platform::ProcessRequest;
using korvane::platform::ProcessResult;

class ProcessRunnerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void passesArgumentsAndEnvironment() {
        korvane::platform::SystemProcessRunner runner;
        const ProcessResult result = korvane::test::waitFor(runner.run(
            {u"/bin/sh"_s,
             {u"-c"_s, u"printf '%s|%s' \"$1\" \"$KORVANE_TEST_VALUE\"; echo noise >&2"_s, u"sh"_s,
              u"a b;$(x)"_s},
             {{u"KORVANE_TEST_VALUE"_s, u"C:\\Games\\x y"_s}},
             10s}));
        QCOMPARE(result.end, ProcessResult::End::finished);
        QCOMPARE(result.standardOutput, QByteArray("a b;$(x)|C:\\Games\\x y"));
    }

    void reportsAProgramThatCannotStart() {
        korvane::platform::SystemProcessRunner runner;
        const ProcessResult result =
            korvane::test::waitFor(runner.run({u"/nonexistent/korvane-program"_s, {}, {}, 10s}));
        QCOMPARE(result.end, ProcessResult::End::failedToStart);
    }

    void killsAChildPastItsLimit() {
        QTemporaryDir dir;
        const QString pidFile = dir.filePath(u"pid"_s);
        korvane::platform::SystemProcessRunner runner;
        QElapsedTimer clock;
        clock.start();
        const ProcessResult result = korvane::test::waitFor(
            runner.run({u"/bin/sh"_s,
                        {u"-c"_s, u"echo $$ > \"$1\"; exec sleep 30"_s, u"sh"_s, pidFile},
                        {},
                        3s}));  // long enough for a loaded machine to start the shell
        QCOMPARE(result.end, ProcessResult::End::timedOut);
        QVERIFY(clock.elapsed() < 27'000);
        QFile file(pidFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const pid_t pid = file.readAll().trimmed().toInt();
        QVERIFY(pid > 0);
        // Reaped and gone.
        QCOMPARE(::kill(pid, 0), -1);
    }
};

QTEST_GUILESS_MAIN(ProcessRunnerTest)
#include "tst_process_runner.moc"
