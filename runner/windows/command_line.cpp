/*
 * Turns the Windows command line into UTF-8 arguments. The wide command line is split by the
 * shell's rules, and each argument but the first goes through WideToUtf8. That conversion reads at
 * most 32767 UTF-16 units and gives empty text for invalid input.
 */
#include "command_line.h"

#include <windows.h>

#include <shellapi.h>

#include <wchar.h>

namespace korvane::runner {
namespace {

constexpr std::size_t kMaxArgumentUnits = 32767;

}  // namespace

std::vector<std::string> CommandLineArgumentsUtf8() {
    int count = 0;
    wchar_t** elements = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    // A failed split gives no arguments at all.
    if (elements == nullptr) {
        return {};
    }
    std::vector<std::string> arguments;
    // The first element is the program path.
    for (int i = 1; i < count; ++i) {
        arguments.push_back(WideToUtf8(elements[i]));
    }
    ::LocalFree(elements);
    return arguments;
}

std::string WideToUtf8(const wchar_t* text) {
    if (text == nullptr) {
        return {};
    }
    // Bounds the read, so longer text is cut at 32767 units; passing an explicit count also keeps
    // a terminating null out of the result.
    const int units = static_cast<int>(::wcsnlen(text, kMaxArgumentUnits));
    // The first call has no buffer and only measures the UTF-8 length; the strict flag makes an
    // unpaired surrogate fail instead of being replaced.
    const int length = ::WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, units, nullptr, 0,
                                             nullptr, nullptr);
    if (length <= 0) {
        return {};
    }
    std::string utf8(static_cast<std::size_t>(length), '\0');
    const int written = ::WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text, units,
                                              utf8.data(), length, nullptr, nullptr);
    if (written <= 0) {
        return {};
    }
    return utf8;
}

}  // namespace korvane::runner
