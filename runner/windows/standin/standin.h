#pragma once

// What the stand-in engine records and lets tests set. The stand-in takes the UI engine's place
// in the cross build: its view is a plain window, made as a top-level popup like the engine's
// and put into the host's window, that reports its first frame through a posted message.

#include <string>
#include <vector>

namespace korvane::standin {

// Events in the order they happened: "arguments" followed by each entry argument as
// " [<UTF-8 bytes in hex>]",
// "plugin <name>", "frame", "fonts reloaded", "application ended", "click" (a press and release of
// the primary button that the view counts as one click). When the environment variable
// KORVANE_STANDIN_REPORT names a file, each event is also appended to it as one line.
std::vector<std::string> Events();
void ClearEvents();
void Record(const std::string& event);

// The DPI every monitor reports; 0 (the default) asks the system. Only a monitor named as the
// engine names it (monitorNearest) reports it.
void SetMonitorDpi(unsigned int dpi);

}  // namespace korvane::standin
