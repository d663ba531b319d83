#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

class LinuxHostTest : public QObject {
    Q_OBJECT

    struct Run {
        int exitCode = -1;
        QStringList report;
        QByteArray errors;
    };

    static Run launch(const QString& program, const QStringList& arguments) {
        QTemporaryDir dir;
        const QString reportFile = dir.filePath(u"report"_s);
        QProcess process;
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"KORVANE_HOST_PROBE_OUT"_s, reportFile);
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        // The host draws its first frame in software: on a loaded machine that takes many
        // seconds, so the bound only catches a host that never ends.
        if (!process.waitForFinished(120000)) {
            process.kill();
            process.waitForFinished();
            return {-1, {}, "still running after 120 s; " + process.readAllStandardError()};
        }
        QFile file(reportFile);
        Run run{process.exitCode(), {}, process.readAllStandardError()};
        if (file.open(QIODevice::ReadOnly)) {
            run.report = QString::fromUtf8(file.readAll()).split(u'\n');
        }
        return run;
    }

private Q_SLOTS:
    void argumentsReachTheModule_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("received");
        QTest::newRow("none") << QStringList{} << QStringList{};
        // "ж" is d0 b6 in UTF-8; the program path is never among them.
        QTest::newRow("two, one not ASCII")
            << QStringList{u"one"_s, u"ж"_s} << QStringList{u"arg 6f6e65"_s, u"arg d0b6"_s};
    }

    void argumentsReachTheModule() {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, received);
        const Run run = launch(QStringLiteral(KORVANE_PROBE_HOST), arguments);
        QVERIFY2(run.exitCode == 0, run.errors.constData());
        QCOMPARE(run.report.mid(0, received.size()), received);
        // Hidden until there is content, then shown at its frame (96 DPI here); on X11 nothing
        // of it shows (masked) until its first frame is drawn, and that frame shows whole.
        // The toolkit has ended before the process does: no thread of it is left waiting.
        QCOMPARE(
            run.report.mid(received.size()),
            (QStringList{
                u"visible at entry 0"_s, u"shown 10,10 1280x720 title korvane_launcher masked 1"_s,
                u"swapped, shaped 0"_s, u"drawn, masked 0"_s, u"pooled threads at exit 0"_s}));
    }

    void noModuleMeansNoView() {
        const Run run = launch(QStringLiteral(KORVANE_BARE_HOST), {});
        QVERIFY2(run.exitCode == 1, run.errors.constData());
        QVERIFY(run.errors.contains("Failed to create view controller."));
    }
};

QTEST_GUILESS_MAIN(LinuxHostTest)
#include "tst_linux_host.moc"
