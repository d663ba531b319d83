/*
 * Asks the system's reg.exe for the current user's SteamPath value and picks the value out of the
 * query's text output; building the query and parsing its output are separate steps.
 */
#include "steam_registry.h"

#include <QRegularExpression>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace korvane::platform {

ProcessRequest steamRegistryQuery() {
    const QString systemRoot = qEnvironmentVariable("SystemRoot", u"C:\\Windows"_s);
    // Bounded so that a hung query cannot hold the scan for good.
    return {systemRoot + u"\\System32\\reg.exe"_s,
            {u"query"_s, u"HKCU\\Software\\Valve\\Steam"_s, u"/v"_s, u"SteamPath"_s},
            {},
            10s};
}

std::optional<QString> steamPathFromRegOutput(const QString& output) {
    // "." stops at the line end, so the capture runs to it and trim() removes a trailing \r;
    // spaces inside the path are kept.
    static const QRegularExpression pattern(u"SteamPath\\s+REG_SZ\\s+(.+)"_s);
    const QRegularExpressionMatch match = pattern.match(output);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    return match.captured(1).trimmed();
}

}  // namespace korvane::platform
