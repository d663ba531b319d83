#pragma once

#include <QString>

namespace korvane {

// One path segment: A-Z a-z 0-9 - _ . ! ~ * ' ( ) stay, everything else is percent-escaped
// UTF-8 (a blank as %20), so a value can never reach another endpoint. The empty text, "." and
// ".." throw ApiException before anything is sent: URL resolution would drop or climb them even
// escaped.
QString encodePathSegment(const QString& value);

// Whether a value can stand as one path segment: not empty, "." or "..".
bool isPathSegment(const QString& value);

// A query value: A-Z a-z 0-9 - . _ ~ stay, a blank becomes +, the rest is percent-escaped UTF-8.
QString encodeQueryValue(const QString& value);

}  // namespace korvane
