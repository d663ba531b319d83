#include "website_links.h"

#include <korvane/build_settings.h>

#include "core/api/operations_encoding.h"

namespace korvane {

QUrl websiteUrl(const QString& path) {
    return QUrl(QString::fromLatin1(build::kWebsiteUrl) + path, QUrl::StrictMode);
}

QUrl websiteUrl(const QString& prefix, const QString& segment) {
    if (!isPathSegment(segment)) {
        return {};
    }
    // Everything but the unreserved characters is encoded: "/", "?" and "#" stay inside the
    // segment.
    const QByteArray encoded = QUrl::toPercentEncoding(segment);
    return QUrl(QString::fromLatin1(build::kWebsiteUrl) + prefix + QString::fromLatin1(encoded),
                QUrl::StrictMode);
}

}  // namespace korvane
