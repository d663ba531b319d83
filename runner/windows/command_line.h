#pragma once

#include <string>
#include <vector>

namespace korvane::runner {

// The process's arguments without the program path, each as UTF-8; an argument that is not
// valid UTF-16 becomes an empty text in its place.
std::vector<std::string> CommandLineArgumentsUtf8();

// At most the first 32767 UTF-16 units of `text` as UTF-8; empty when they are not valid UTF-16.
std::string WideToUtf8(const wchar_t* text);

}  // namespace korvane::runner
