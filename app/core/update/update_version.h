#pragma once

#include <QString>

namespace korvane {

// Positive when `version` is newer than `current`, negative when older, 0 when equal. Only
// the first three dot-separated parts count; anything from the first "+" on is ignored.
int compareVersions(const QString& version, const QString& current);

}  // namespace korvane
