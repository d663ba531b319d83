// The application module's stand-in: the entry that the engine resolves, and nothing else.

extern "C" __declspec(dllexport) void korvane_app_entry(const void*) {}
