#pragma once

namespace korvane::runner {

// Opens a console of the program's own and points the standard streams at it.
void OpenDebugConsole();

}  // namespace korvane::runner
