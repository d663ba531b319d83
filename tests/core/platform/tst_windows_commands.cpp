/*
 * Tests the Windows command builders and answer readers using FakeProcessRunner, so no real
 * program runs. The Steam registry request and the parsing of reg.exe output are checked first.
 * Then the PowerShell hardware query and the PowerShell check for processes running from a game
 * folder are tested. Each test inspects the recorded request for program path, arguments,
 * environment and time limit, and feeds back canned ProcessResult values to see how each end and
 * output is interpreted.
 */
#include <QTest>

#include "core/platform/powershell.h"
#include "core/platform/steam_registry.h"
#include "fake_process_runner.h"
#include "wait_for.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using korvane::platform::ProcessResult;
using korvane::test::FakeProcessRunner;

class WindowsCommandsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void regQueryIsBoundedAndByFullPath() {
        const auto request = korvane::platform::steamRegistryQuery();
        // Checking the System32 suffix requires a full program path rather than a bare name looked
        // up at run time.
        QVERIFY(request.program.endsWith(u"\\System32\\reg.exe"_s));
        QCOMPARE(request.arguments, (QStringList{u"query"_s, u"HKCU\\Software\\Valve\\Steam"_s,
                                                 u"/v"_s, u"SteamPath"_s}));
        QCOMPARE(request.timeLimit, 10s);
    }

    void readsTheRegOutput_data() {
        QTest::addColumn<QString>("output");
        QTest::addColumn<std::optional<QString>>("expected");
        // The value is what follows REG_SZ and its separating blanks, up to the line end.
        QTest::newRow("usual")
            << u"\r\nHKEY_CURRENT_USER\\Software\\Valve\\Steam\r\n"
               "    SteamPath    REG_SZ    c:/program files (x86)/steam\r\n\r\n"_s
            << std::optional(u"c:/program files (x86)/steam"_s);
        // Tabs count as separators and trailing blanks are trimmed, so "D:/Steam  " yields
        // "D:/Steam". Only the first SteamPath line is used.
        QTest::newRow("tabs, first match")
            << u"SteamPath\tREG_SZ\tD:/Steam  \nSteamPath REG_SZ E:/x"_s
            << std::optional(u"D:/Steam"_s);
        // The value name is matched with exact case, so steampath yields nothing.
        QTest::newRow("other letter case")
            << u"steampath    REG_SZ    c:/steam"_s << std::optional<QString>();
        // A CRLF ends the value, so the following summary line is not appended.
        QTest::newRow("value ends at the line end")
            << u"SteamPath    REG_SZ    c:/steam\r\nEnd of search: 1 match(es) found."_s
            << std::optional(u"c:/steam"_s);
        // Output without a SteamPath line yields no value.
        QTest::newRow("error")
            << u"ERROR: The system was unable to find the specified registry key or value.\r\n"_s
            << std::optional<QString>();
    }

    void readsTheRegOutput() {
        QFETCH(QString, output);
        QFETCH(std::optional<QString>, expected);
        QCOMPARE(korvane::platform::steamPathFromRegOutput(output), expected);
    }

    void hardwareQueryAsksForUtf8() {
        FakeProcessRunner runner(korvane::test::finishedWith("{\"cpu\":\"x\"}\r\n"));
        const auto output =
            korvane::test::waitFor(korvane::platform::queryHardwareWithPowerShell(runner));
        // The output comes back byte for byte, including the CRLF, so any trimming is left to the
        // caller.
        QCOMPARE(output, QByteArray("{\"cpu\":\"x\"}\r\n"));
        QCOMPARE(runner.requests.size(), 1);
        const auto& request = runner.requests[0];
        QVERIFY(request.program.endsWith(u"\\System32\\WindowsPowerShell\\v1.0\\powershell.exe"_s));
        // The script is the fourth argument. It first switches the console output to UTF-8 and
        // ends with compact JSON.
        QCOMPARE(request.arguments.mid(0, 3),
                 (QStringList{u"-NoProfile"_s, u"-NonInteractive"_s, u"-Command"_s}));
        QVERIFY(
            request.arguments[3].startsWith(u"[Console]::OutputEncoding=[Text.Encoding]::UTF8;"_s));
        QVERIFY(request.arguments[3].endsWith(u"ConvertTo-Json -Compress"_s));
        QCOMPARE(request.timeLimit, 20s);

        // A timed-out run yields nullopt even though its output "{}" is valid JSON, so the end
        // state decides, not the bytes.
        FakeProcessRunner late(ProcessResult{ProcessResult::End::timedOut, "{}"});
        QCOMPARE(korvane::test::waitFor(korvane::platform::queryHardwareWithPowerShell(late)),
                 std::nullopt);
    }

    // The answer is true only for a finished run whose output, after a trailing line end, is
    // exactly "1". "11", "0" and empty output give false, and so does a timed-out run that printed
    // "1".
    void processCheckAnswers_data() {
        QTest::addColumn<ProcessResult>("result");
        QTest::addColumn<bool>("running");
        const auto finished = korvane::test::finishedWith;
        QTest::newRow("1 and a line end") << finished("1\r\n") << true;
        QTest::newRow("1") << finished("1") << true;
        QTest::newRow("0") << finished("0\r\n") << false;
        QTest::newRow("empty") << finished("") << false;
        QTest::newRow("11") << finished("11") << false;
        QTest::newRow("timed out") << ProcessResult{ProcessResult::End::timedOut, "1"} << false;
        QTest::newRow("no PowerShell")
            << ProcessResult{ProcessResult::End::failedToStart, {}} << false;
    }

    void processCheckAnswers() {
        QFETCH(ProcessResult, result);
        QFETCH(bool, running);
        FakeProcessRunner runner(result);
        QCOMPARE(korvane::test::waitFor(
                     korvane::platform::checkProcessesWithPowerShell(runner, u"C:\\Games\\X"_s)),
                 running);
    }

    // The folder reaches PowerShell only through the environment, never in the script.
    void processCheckPassesTheFolderOnlyInTheEnvironment_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("passed");
        // A single trailing backslash is added only when the folder lacks one, so both rows pass
        // "C:\Games\G\".
        QTest::newRow("without backslash") << u"C:\\Games\\G"_s << u"C:\\Games\\G\\"_s;
        QTest::newRow("with backslash") << u"C:\\Games\\G\\"_s << u"C:\\Games\\G\\"_s;
        // Quotes, semicolons and $( ) pass into the variable unchanged, with only the backslash
        // appended.
        QTest::newRow("quotes and signs")
            << u"D:\\x'; Stop-Computer; '$(y)"_s << u"D:\\x'; Stop-Computer; '$(y)\\"_s;
    }

    void processCheckPassesTheFolderOnlyInTheEnvironment() {
        QFETCH(QString, folder);
        QFETCH(QString, passed);
        FakeProcessRunner runner(korvane::test::finishedWith("0"));
        korvane::test::waitFor(korvane::platform::checkProcessesWithPowerShell(runner, folder));
        QCOMPARE(runner.requests.size(), 1);
        const auto& request = runner.requests[0];
        QCOMPARE(request.environment,
                 (QList<std::pair<QString, QString>>{{u"KG_GAME_DIR"_s, passed}}));
        QCOMPARE(request.arguments.size(), 4);
        // No argument contains the folder text. The script reads it from $env:KG_GAME_DIR and
        // compares with OrdinalIgnoreCase, under a 15 second limit.
        QVERIFY(!request.arguments.join(u' ').contains(u"Games"_s));
        QVERIFY(!request.arguments.join(u' ').contains(u"Stop-Computer"_s));
        QVERIFY(request.arguments[3].contains(u"$env:KG_GAME_DIR"_s));
        QVERIFY(request.arguments[3].contains(u"[System.StringComparison]::OrdinalIgnoreCase"_s));
        QCOMPARE(request.timeLimit, 15s);
    }
};

QTEST_GUILESS_MAIN(WindowsCommandsTest)
#include "tst_windows_commands.moc"
