#pragma once

#include <QString>
#include <QUrl>

namespace korvane {

// The one rule for what the launcher hands to the system: https addresses, the two exact game
// launch shapes (steam://rungameid/DIGITS and
// com.epicgames.launcher://apps/ENCODED?action=launch&silent=true), and addresses on the API's
// own origin (a development build's API is plain http on the loopback address). Anything
// else could start a local program or a system action, so it is refused.
bool mayOpenUrl(const QUrl& url, const QString& apiBaseUrl);
bool mayOpenUrl(const QUrl& url);

// Whether the address is one of the two game launch shapes exactly.
bool isGameLaunchUrl(const QUrl& url);

}  // namespace korvane
