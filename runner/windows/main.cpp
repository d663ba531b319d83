#include <windows.h>

#include <cstdlib>

#include <korvane/engine.h>

#include "command_line.h"
#include "debug_console.h"
#include "host_window.h"

int APIENTRY wWinMain(HINSTANCE, HINSTANCE, wchar_t*, int) {
    using namespace korvane;

    // Started from a prompt, write to its console; a debugged start gets a console of its own.
    if (!::AttachConsole(ATTACH_PARENT_PROCESS) && ::IsDebuggerPresent()) {
        runner::OpenDebugConsole();
    }
    ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);

    engine::Project project;
    project.dataFolder = "data";
    project.entryArguments = runner::CommandLineArgumentsUtf8();

    runner::HostWindow window(project);
    if (!window.OpenWindow(L"korvane_launcher", runner::Point{10, 10}, runner::Size{1280, 720})) {
        return EXIT_FAILURE;
    }
    window.SetExitOnClose(true);

    MSG message;
    while (::GetMessageW(&message, nullptr, 0, 0) > 0) {
        ::TranslateMessage(&message);
        ::DispatchMessageW(&message);
    }

    // The window, and with it the engine's view, is gone.
    engine::endApplication();
    ::CoUninitialize();
    return EXIT_SUCCESS;
}
