#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace korvane {

// The whole file's bytes; none when it cannot be read or is not valid UTF-8.
std::optional<QByteArray> readUtf8File(const QString& path);

}  // namespace korvane
