#pragma once

#include <string>
#include <vector>

#include <korvane/engine.h>

namespace korvane::runner {

// The program's arguments without its path, as UTF-8 (Linux hands them over as bytes).
std::vector<std::string> entryArguments(int argc, char** argv);

// Opens the launcher's window on the engine and runs until it closes; 1 when no view.
int runHost(const engine::Project& project);

}  // namespace korvane::runner
