/*
 * Builds the two PowerShell requests and the coroutines that run them through a ProcessRunner.
 * Every request comes from powershellRequest, which fixes the program's full path, the -NoProfile
 * and -NonInteractive flags and a time limit. The coroutines only check how the run ended and then
 * look at standard output. The process check never puts the folder into the script text; it passes
 * it in KG_GAME_DIR, which the script reads back.
 */
#include "powershell.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace korvane::platform {
namespace {

QString powershellProgram() {
    // By full path: a bare name would be looked up in the current folder and PATH first.
    return qEnvironmentVariable("SystemRoot", u"C:\\Windows"_s) +
           u"\\System32\\WindowsPowerShell\\v1.0\\powershell.exe"_s;
}

// The braced values follow ProcessRequest's field order: program, arguments, environment, time
// limit.
ProcessRequest powershellRequest(const QString& script, std::chrono::milliseconds limit) {
    return {powershellProgram(),
            {u"-NoProfile"_s, u"-NonInteractive"_s, u"-Command"_s, script},
            {},
            limit};
}

// A folder given with or without its trailing backslash yields the same value.
QString withTrailingBackslash(const QString& folder) {
    return folder.endsWith(u'\\') ? folder : folder + u'\\';
}

}  // namespace

// Only the first processor and first video controller are read; ram is GB rounded to one decimal.
ProcessRequest powershellHardwareQuery() {
    // UTF-8 output: names such as a localised OS caption survive the console code page.
    return powershellRequest(
        u"[Console]::OutputEncoding=[Text.Encoding]::UTF8;"
        "$c=Get-CimInstance Win32_Processor|Select-Object -First 1;"
        "$g=Get-CimInstance Win32_VideoController|Select-Object -First 1;"
        "$m=Get-CimInstance Win32_ComputerSystem;$o=Get-CimInstance Win32_OperatingSystem;"
        "@{cpu=$c.Name;cores=$c.NumberOfLogicalProcessors;gpu=$g.Name;"
        "ram=[math]::Round($m.TotalPhysicalMemory/1GB,1);os=$o.Caption} | ConvertTo-Json -Compress"_s,
        20s);
}

QCoro::Task<std::optional<QByteArray>> queryHardwareWithPowerShell(ProcessRunner& runner) {
    ProcessRequest request = powershellHardwareQuery();
    const ProcessResult result = co_await runner.run(std::move(request));
    // A run that timed out or never started gives none; a finished run's output is returned
    // unparsed, whatever it holds.
    if (result.end != ProcessResult::End::finished) {
        co_return std::nullopt;
    }
    co_return result.standardOutput;
}

// "$_.Path -and" skips processes whose path is empty; the script adds the backslash too if the
// variable lacks one.
ProcessRequest powershellProcessCheck(const QString& folder) {
    // The trailing backslash makes a folder match whole folder names only.
    ProcessRequest request = powershellRequest(
        u"$d=$env:KG_GAME_DIR;if(-not $d.EndsWith('\\')){$d+='\\'};"
        "$p=Get-Process|Where-Object{$_.Path -and "
        "$_.Path.StartsWith($d,[System.StringComparison]::OrdinalIgnoreCase)}|Select-Object -First "
        "1;"
        "if($p){'1'}else{'0'}"_s,
        15s);
    // The runner adds this to the inherited environment, so quotes or semicolons in a folder name
    // cannot alter the script.
    request.environment.append({u"KG_GAME_DIR"_s, withTrailingBackslash(folder)});
    return request;
}

QCoro::Task<bool> checkProcessesWithPowerShell(ProcessRunner& runner, QString folder) {
    ProcessRequest request = powershellProcessCheck(folder);
    const ProcessResult result = co_await runner.run(std::move(request));
    // Trimming drops the line end PowerShell writes; any output other than exactly "1", or any
    // unfinished run, gives false.
    co_return result.end == ProcessResult::End::finished&& result.standardOutput.trimmed() ==
        "1"_ba;
}

}  // namespace korvane::platform
