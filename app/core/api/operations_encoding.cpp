#include "core/api/operations_encoding.h"

#include <QUrl>

namespace korvane {

QString encodePathSegment(const QString& value) {
    return QString::fromLatin1(QUrl::toPercentEncoding(value, "!*'()"));
}

QString encodeQueryValue(const QString& value) {
    return QString::fromLatin1(QUrl::toPercentEncoding(value).replace("%20", "+"));
}

}  // namespace korvane
