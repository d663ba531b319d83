/*
 * Holds the app's fixed display title as a shared inline string constant.
 */
#pragma once

#include <QString>

namespace korvane::texts {

inline const QString kAppTitle = QStringLiteral("لانچر کوروان");

}  // namespace korvane::texts
