/*
 * Escapes text for request paths and query strings, and refuses path segments that URL resolution
 * would drop or climb.
 */
#include "core/api/operations_encoding.h"

#include <QUrl>

#include "core/api/api_exception.h"
#include "core/api/api_texts.h"

namespace korvane {

bool isPathSegment(const QString& value) {
    return !value.isEmpty() && value != QLatin1String(".") && value != QLatin1String("..");
}

QString encodePathSegment(const QString& value) {
    if (!isPathSegment(value)) {
        throw ApiException(api_texts::kGenericFailure);
    }
    return QString::fromLatin1(QUrl::toPercentEncoding(value, "!*'()"));
}

QString encodeQueryValue(const QString& value) {
    // A literal % is escaped to %25 first, so only escaped blanks match %20: "a b+c" becomes
    // "a+b%2Bc".
    return QString::fromLatin1(QUrl::toPercentEncoding(value).replace("%20", "+"));
}

}  // namespace korvane
