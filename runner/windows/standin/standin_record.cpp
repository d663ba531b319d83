/*
 * Keeps every recorded event in one function-local list, and appends each one as a line to the
 * file named by KORVANE_STANDIN_REPORT when it is set.
 */
#include <windows.h>

#include <filesystem>
#include <fstream>

#include "standin.h"

namespace korvane::standin {
namespace {

std::vector<std::string>& TheEvents() {
    static std::vector<std::string> events;
    return events;
}

}  // namespace

std::vector<std::string> Events() {
    return TheEvents();
}

void ClearEvents() {
    TheEvents().clear();
}

void Record(const std::string& event) {
    TheEvents().push_back(event);
    wchar_t path[MAX_PATH];
    const DWORD length = ::GetEnvironmentVariableW(L"KORVANE_STANDIN_REPORT", path, MAX_PATH);
    // Zero means the variable is unset; MAX_PATH or more means the path did not fit, and no file
    // is written.
    if (length > 0 && length < MAX_PATH) {
        std::ofstream(std::filesystem::path(path), std::ios::app | std::ios::binary)
            << event << '\n';
    }
}

}  // namespace korvane::standin
