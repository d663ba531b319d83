#include "media_url.h"

namespace korvane {

std::optional<QString> resolveMediaUrl(const std::optional<QString>& value,
                                       const QString& baseUrl) {
    if (!value || value->isEmpty()) {
        return std::nullopt;
    }
    if (value->startsWith(QLatin1String("http"))) {
        return value;
    }
    // A stored path without its leading slash would otherwise run into the host name.
    if (!value->startsWith(QLatin1Char('/'))) {
        return baseUrl + QLatin1Char('/') + *value;
    }
    return baseUrl + *value;
}

}  // namespace korvane
