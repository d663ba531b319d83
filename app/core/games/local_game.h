#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace korvane {

// A game installed on this machine, as one of the stores left it.
struct LocalGame {
    QString source;  // "steam" or "epic"
    QString id;      // the Steam app id or the Epic AppName
    QString name;    // trimmed, never empty
    QString launchUri;
    std::optional<QString> installDir;
    std::optional<qint64> sizeBytes;

    bool operator==(const LocalGame&) const = default;
};

}  // namespace korvane
