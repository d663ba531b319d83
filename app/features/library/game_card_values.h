#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace korvane {

// The address of a game's cover: a platform path on the API's base endpoint, and uploaded
// images asked for at 360 px width; none without a cover or when the address is not http(s).
QString coverUrl(const std::optional<QString>& cover, const QString& apiBaseUrl);

// A size on disk in megabytes below a gigabyte, else in gigabytes (one decimal below ten), in
// Persian digits; empty for no size.
QString formatSize(std::optional<qint64> bytes);

// The letter on a cover without a picture: the title's first character upper-cased, "?" for
// a blank title.
QString fallbackLetter(const QString& title);

}  // namespace korvane
