#pragma once

#include <QString>

#include "core/prefs/prefs.h"

namespace korvane {

// This installation's identifier: the stored one, or a new random one (32 lower-case hex
// digits) that is stored on the way.
QString loadOrCreateDeviceId(Prefs& prefs);

}  // namespace korvane
