/*
 * Tests the Linux /proc readers. hardwareJsonFromProc turns raw cpuinfo and meminfo text into the
 * compact hardware JSON, and anyProcessRunsFromProc tells whether a live process runs from inside
 * a folder. The second test starts a real child from a copy of /bin/sleep, so it needs that binary
 * and a readable /proc.
 */
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <nlohmann/json.hpp>

#include "core/platform/linux_proc.h"

using namespace Qt::StringLiterals;

class LinuxProcTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The model name line becomes cpu and each processor entry adds one core. MemTotal in kB
    // becomes ram in GiB with one decimal: 16318452 / 1048576 is about 15.56, written as 15.6. gpu
    // is null in every row, and os is whatever name the caller passes.
    void buildsTheHardwareAnswer_data() {
        QTest::addColumn<QByteArray>("cpuinfo");
        QTest::addColumn<QByteArray>("meminfo");
        QTest::addColumn<QByteArray>("expected");
        const QByteArray x86 =
            "processor\t: 0\nvendor_id\t: GenuineIntel\nmodel name\t: Intel(R) Core(TM) i5-8250U "
            "CPU @ 1.60GHz\n"
            "flags\t\t: fpu vme\n\nprocessor\t: 1\nmodel name\t: Intel(R) Core(TM) i5-8250U CPU @ "
            "1.60GHz\n\n";
        const QByteArray meminfo = "MemTotal:       16318452 kB\nMemFree:         1048576 kB\n";
        QTest::newRow("x86") << x86 << meminfo
                             << QByteArray(
                                    "{\"cpu\":\"Intel(R) Core(TM) i5-8250U CPU @ 1.60GHz\","
                                    "\"cores\":2,\"gpu\":null,\"ram\":15.6,\"os\":\"Linux\"}");
        // Without a model name line the cores are still counted, here one processor entry, while
        // missing meminfo leaves ram null.
        QTest::newRow("no model name, no memory")
            << QByteArray("processor\t: 0\nBogoMIPS\t: 48.00\n") << QByteArray()
            << QByteArray("{\"cpu\":null,\"cores\":1,\"gpu\":null,\"ram\":null,\"os\":\"Linux\"}");
        // Empty cpuinfo gives null cores rather than zero.
        QTest::newRow("unreadable") << QByteArray() << QByteArray()
                                    << QByteArray(
                                           "{\"cpu\":null,\"cores\":null,\"gpu\":null,"
                                           "\"ram\":null,\"os\":\"Linux\"}");
    }

    void buildsTheHardwareAnswer() {
        QFETCH(QByteArray, cpuinfo);
        QFETCH(QByteArray, meminfo);
        QFETCH(QByteArray, expected);
        QCOMPARE(korvane::platform::hardwareJsonFromProc(cpuinfo, meminfo, u"Linux"_s), expected);
    }

    // A real child started from a copied executable, so /proc holds its folder.
    void findsAProcessByItsFolder() {
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath(u"Game/bin"_s));
        const QString executable = root.filePath(u"Game/bin/sleep"_s);
        // The copy gives the child an executable path inside the temporary folder, which the
        // lookup can then match.
        QVERIFY(QFile::copy(u"/bin/sleep"_s, executable));
        QProcess child;
        child.start(executable, {u"30"_s});
        QVERIFY(child.waitForStarted());

        const auto runsFrom = [](const QString& folder) {
            return korvane::platform::anyProcessRunsFromProc(u"/proc"_s, folder);
        };
        // Matching ignores case and a trailing slash, and works on whole folder names, so GAME
        // matches but Gam does not.
        QVERIFY(runsFrom(root.filePath(u"Game"_s)));
        QVERIFY(runsFrom(root.filePath(u"Game/"_s)));
        QVERIFY(runsFrom(root.filePath(u"GAME"_s)));
        QVERIFY(!runsFrom(root.filePath(u"Gam"_s)));
        QVERIFY(!runsFrom(root.filePath(u"Other"_s)));

        // Only after the kill and the wait does the child's /proc entry go away, so the folder
        // must stop matching.
        child.kill();
        child.waitForFinished();
        QVERIFY(!runsFrom(root.filePath(u"Game"_s)));
    }
};

QTEST_GUILESS_MAIN(LinuxProcTest)
#include "tst_linux_proc.moc"
