/*
 * Tests SystemProcessRunner end to end by running real programs and waiting on each result through
 * waitFor. The tests cover arguments and environment passing, a program that cannot start, and the
 * time limit. After a timeout, /proc is scanned to prove the killed child was also reaped.
 */
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include <unistd.h>

#include "core/platform/process_runner.h"
#include "wait_for.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using korvane::platform::ProcessRequest;
using korvane::platform::ProcessResult;

class ProcessRunnerTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // sh -c takes "sh" as $0 and "a b;$(x)" as $1. The output shows the spaces, semicolon and $(x)
    // arriving literally. The backslashes in the variable also arrive unchanged, and the line
    // written to stderr stays out of standardOutput.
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

    // Killed and reaped whether or not the child got as far as running its program.
    void killsAChildPastItsLimit() {
        korvane::platform::SystemProcessRunner runner;
        QElapsedTimer clock;
        clock.start();
        // The request fields are, in order, program, arguments, environment and time limit.
        const ProcessResult result =
            korvane::test::waitFor(runner.run({u"/bin/sleep"_s, {u"30"_s}, {}, 1s}));
        QCOMPARE(result.end, ProcessResult::End::timedOut);
        // The bound sits well under sleep's 30 seconds, so passing means the 1 s limit ended the
        // run rather than sleep finishing.
        QVERIFY(clock.elapsed() < 27'000);
        // The list is empty only if no child is left, not even a zombie.
        QCOMPARE(childrenOfThisProcess(), QList<pid_t>());
    }

private:
    // Every process whose parent is this one, a zombie that nobody reaped included.
    static QList<pid_t> childrenOfThisProcess() {
        QList<pid_t> children;
        const QDir proc(u"/proc"_s);
        for (const QString& entry : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile stat(proc.filePath(entry + u"/stat"_s));
            if (!stat.open(QIODevice::ReadOnly)) {
                continue;
            }
            // pid (name) state ppid ...: the name may hold spaces and parentheses.
            const QByteArray line = stat.readAll();
            // The text after the last ')' and its following space starts with the state. For "12
            // (a) b) S 34 ..." the fields begin "S", "34", so fields[1] is the parent pid.
            const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
            if (fields.size() > 1 && fields[1].toInt() == ::getpid()) {
                children.append(entry.toInt());
            }
        }
        return children;
    }
};

QTEST_GUILESS_MAIN(ProcessRunnerTest)
#include "tst_process_runner.moc"
