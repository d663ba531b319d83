/*
 * Holds one inline QString constant, so every file that includes it shares a single definition.
 */
#pragma once

#include <QString>

namespace korvane::session_texts {

using namespace Qt::StringLiterals;

inline const QString kSessionEnded = u"نشست تو تمام شده؛ دوباره وارد شو"_s;

}  // namespace korvane::session_texts
