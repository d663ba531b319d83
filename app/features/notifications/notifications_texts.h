/*
 * Persian strings for the notifications panel's title, its empty state and its close button.
 */
#pragma once

#include <QString>

namespace korvane::notifications_texts {

inline const QString kTitle = QStringLiteral("اعلان‌ها");
inline const QString kEmpty = QStringLiteral("اعلان تازه‌ای نداری");
inline const QString kClose = QStringLiteral("بستن");

}  // namespace korvane::notifications_texts
