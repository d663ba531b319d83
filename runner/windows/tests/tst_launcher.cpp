// The built program itself, started as a user would start it.

#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support.h"
#include "win32_window.h"

namespace {

namespace fs = std::filesystem;

// The running test program's own folder, where the launcher is expected to be built beside it.
fs::path ProgramFolder() {
    wchar_t path[MAX_PATH];
    ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    return fs::path(path).parent_path();
}

fs::path Launcher() {
    return ProgramFolder() / L"korvane_launcher.exe";
}

// A fresh folder under the temporary folder, removed with the object.
class TemporaryFolder {
public:
    // The process id and tick count keep the folders of parallel or repeated runs apart.
    TemporaryFolder() {
        path_ = fs::temp_directory_path() /
                (L"korvane-runner-" + std::to_wstring(::GetCurrentProcessId()) + L"-" +
                 std::to_wstring(::GetTickCount64()));
        fs::create_directories(path_);
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        fs::remove_all(path_, ignored);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// A file that cannot be opened reads as an empty string, which is how a run that wrote no report
// is seen.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct LauncherRun {
    // STILL_ACTIVE rather than 0 keeps a run that never started from passing as a clean exit.
    DWORD exit_code = STILL_ACTIVE;
    bool shown = false;
    RECT frame{};
    std::wstring title;
    std::string events;  // the stand-in engine's report
    std::string output;  // standard output and error
};

// Returns the first visible window of the process whose class is the runner's window class, or
// null; returning FALSE from the callback stops EnumWindows at that match.
HWND ShownWindowOf(DWORD process_id) {
    struct Search {
        DWORD process_id;
        HWND found;
    } search{process_id, nullptr};
    ::EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto* search = reinterpret_cast<Search*>(data);
            DWORD owner = 0;
            ::GetWindowThreadProcessId(window, &owner);
            wchar_t class_name[64]{};
            ::GetClassNameW(window, class_name, 64);
            if (owner == search->process_id && ::IsWindowVisible(window) &&
                std::wstring(class_name) == korvane::runner::kWindowClassName) {
                search->found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Starts the program with `arguments`, closes its window once shown, and waits for its end.
LauncherRun RunLauncher(const fs::path& program, const std::wstring& arguments) {
    TemporaryFolder folder;
    // The report path reaches the child through an environment variable set in this process before
    // the start and inherited by the child.
    const fs::path report = folder.path() / L"report.txt";
    const fs::path output = folder.path() / L"output.txt";
    ::SetEnvironmentVariableW(L"KORVANE_STANDIN_REPORT", report.c_str());

    // An inheritable handle, together with bInheritHandles TRUE below, lets the child write its
    // standard output and error into the file; the parent closes its own copy once the child holds
    // one.
    SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    const HANDLE output_file =
        ::CreateFileW(output.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                      &inheritable, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = output_file;
    startup.hStdError = output_file;

    // The program path is quoted and the arguments are appended as given, so each case starts its
    // arguments with a space, as in " one".
    std::wstring command_line = L"\"" + program.wstring() + L"\"" + arguments;
    PROCESS_INFORMATION process{};
    LauncherRun run;
    if (!::CreateProcessW(program.c_str(), command_line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                          nullptr, &startup, &process)) {
        ::CloseHandle(output_file);
        ADD_FAILURE() << "cannot start " << program.string();
        return run;
    }
    ::CloseHandle(output_file);

    // Polls every 20 ms for up to 10 seconds for the window; the loop also stops when the process
    // ends without showing one.
    const ULONGLONG deadline = ::GetTickCount64() + 10000;
    while (::GetTickCount64() < deadline &&
           ::WaitForSingleObject(process.hProcess, 20) == WAIT_TIMEOUT) {
        if (const HWND window = ShownWindowOf(process.dwProcessId)) {
            run.shown = true;
            ::GetWindowRect(window, &run.frame);
            wchar_t title[64]{};
            ::GetWindowTextW(window, title, 64);
            run.title = title;
            ::PostMessageW(window, WM_CLOSE, 0, 0);
            break;
        }
    }
    // A process still running 10 seconds after the close is ended with code 99, so the test goes
    // on and reports that code.
    if (::WaitForSingleObject(process.hProcess, 10000) == WAIT_TIMEOUT) {
        ::TerminateProcess(process.hProcess, 99);
        ::WaitForSingleObject(process.hProcess, 5000);
    }
    ::GetExitCodeProcess(process.hProcess, &run.exit_code);
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    ::SetEnvironmentVariableW(L"KORVANE_STANDIN_REPORT", nullptr);
    // Read only after the process has ended and the variable is cleared, so nothing more is
    // written to either file.
    run.events = ReadAll(report);
    run.output = ReadAll(output);
    return run;
}

// The report lines expected after the arguments line: the four plugins in this order, then the
// first frame.
constexpr char kPluginsAndFrame[] =
    "plugin korvane/file_selection\nplugin korvane/screen_info\nplugin korvane/url_launcher\n"
    "plugin korvane/window_manager\nframe\n";

struct ArgumentsCase {
    const char* name;
    std::wstring arguments;
    std::string received;
};

// Names the case in test listings, instead of its bytes.
void PrintTo(const ArgumentsCase& c, std::ostream* out) {
    *out << c.name;
}

// Each case starts the real launcher; cases are named by their name field, through PrintTo and the
// name generator below.
class LauncherArguments : public testing::TestWithParam<ArgumentsCase> {};

// Closing the window must end the process with code 0; in the None case the report starts with
// "arguments" and nothing after it on that line.
TEST_P(LauncherArguments, ReachTheApplicationAsUtf8AndClosingEndsWithCodeZero) {
    const LauncherRun run = RunLauncher(Launcher(), GetParam().arguments);
    EXPECT_TRUE(run.shown);
    // At the 96 DPI of the test display.
    EXPECT_EQ(run.frame, (RECT{10, 10, 1290, 730}));
    EXPECT_EQ(run.title, L"korvane_launcher");
    EXPECT_EQ(run.exit_code, 0u);
    // The engine's application ends at the end of the run, not at the process's.
    EXPECT_EQ(run.events,
              "arguments" + GetParam().received + "\n" + kPluginsAndFrame + "application ended\n");
    EXPECT_EQ(run.output, "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LauncherArguments,
    testing::Values(ArgumentsCase{"None", L"", ""},
                    ArgumentsCase{"TwoWithANonAsciiLetter", L" one \u0436", " [6f6e65] [d0b6]"},
                    ArgumentsCase{"QuotedWithASpace", L" \"a b\" c", " [612062] [63]"},
                    // Not valid UTF-16: kept in its place as an empty text.
                    ArgumentsCase{"UnpairedSurrogate",
                                  std::wstring(L" x") + wchar_t(0xD800) + L" y", " [] [79]"}),
    [](const testing::TestParamInfo<ArgumentsCase>& info) { return info.param.name; });

TEST(Launcher, EndsWithCodeOneWhenTheEngineGivesNoView) {
    // A copy of the program without the data folder beside it.
    TemporaryFolder folder;
    const fs::path copy = folder.path() / L"korvane_launcher.exe";
    // The copy sits in a fresh temporary folder, so nothing the launcher looks for beside itself
    // is there.
    fs::copy_file(Launcher(), copy);

    const LauncherRun run = RunLauncher(copy, L" one");
    EXPECT_FALSE(run.shown);
    EXPECT_EQ(run.exit_code, 1u);
    // An empty report: not even the arguments line is expected.
    EXPECT_EQ(run.events, "");
    // The failure text comes through standard output or error, which RunLauncher captures into the
    // output file.
    EXPECT_NE(run.output.find("Failed to create view controller."), std::string::npos);
}

}  // namespace
