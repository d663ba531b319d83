#pragma once

#include <QString>

#include <optional>

#include "core/api/api_client.h"

namespace korvane {

// The absolute address of a media value from the platform: addresses stay, stored paths are
// put under the API base endpoint, and none or an empty text give none.
std::optional<QString> resolveMediaUrl(const std::optional<QString>& value,
                                       const QString& baseUrl = defaultApiBaseUrl());

}  // namespace korvane
