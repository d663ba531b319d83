/*
 * Gives the process a console of its own, reopens stdout and stderr on it, then resyncs the C++
 * and engine streams. Nothing changes when no console can be allocated.
 */
#include "debug_console.h"

#include <windows.h>

#include <io.h>

#include <cstdio>
#include <iostream>

#include <korvane/engine.h>

namespace korvane::runner {

void OpenDebugConsole() {
    if (!::AllocConsole()) {
        return;
    }
    FILE* reopened = nullptr;
    if (::freopen_s(&reopened, "CONOUT$", "w", stdout) != 0) {
        ::_dup2(::_fileno(stdout), 1);
    }
    if (::freopen_s(&reopened, "CONOUT$", "w", stderr) != 0) {
        ::_dup2(::_fileno(stdout), 2);
    }
    std::ios::sync_with_stdio();
    engine::resyncOutputStreams();
}

}  // namespace korvane::runner
