#pragma once

#include <QString>
#include <QUrl>

namespace korvane {

// The platform website's base address (a build setting) followed by a fixed path, e.g. "/store";
// an empty path gives the site's root.
QUrl websiteUrl(const QString& path = {});
// The base address, a fixed path prefix ("/games/", "/@") and a platform-given part (a slug, a
// user name), the latter percent-encoded so that it stays one path segment. A part that cannot
// (empty, "." or "..", which resolution drops or climbs even escaped) gives no address.
QUrl websiteUrl(const QString& prefix, const QString& segment);

}  // namespace korvane
