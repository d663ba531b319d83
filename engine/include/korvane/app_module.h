#pragma once

// The application module as the engine finds it in the project's data folder: its file name
// without the platform's prefix or suffix, and its exported entry. Toolkit-free, so that the
// build and a native host's stand-in name and open it by the same rule.

namespace korvane::engine {

inline constexpr char kAppModuleName[] = "korvane_app";
inline constexpr char kAppEntrySymbol[] = "korvane_app_entry";

}  // namespace korvane::engine
