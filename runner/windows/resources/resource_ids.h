#pragma once

// Shared by the resource script and the code (the resource compiler reads only macros).
#define KORVANE_APP_ICON 101
