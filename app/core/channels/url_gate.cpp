/*
 * Decides whether an address may leave the launcher: it must be valid with no user info, then be
 * https with a host, one of the exact game launch forms, or on the API base URL's scheme, host and
 * port.
 */
#include "url_gate.h"

#include <QRegularExpression>

#include <korvane/build_settings.h>

namespace korvane {

using namespace Qt::StringLiterals;

namespace {

// An invalid or host-less API base matches nothing, so it cannot admit any address.
bool sameOrigin(const QUrl& url, const QUrl& origin) {
    return origin.isValid() && !origin.host().isEmpty() && url.scheme() == origin.scheme() &&
           url.host() == origin.host() && url.port() == origin.port();
}

}  // namespace

bool mayOpenUrl(const QUrl& url, const QString& apiBaseUrl) {
    if (!url.isValid() || !url.userInfo().isEmpty()) {
        return false;
    }
    if (url.scheme() == u"https"_s) {
        return !url.host().isEmpty();
    }
    return isGameLaunchUrl(url) || sameOrigin(url, QUrl(apiBaseUrl, QUrl::StrictMode));
}

bool mayOpenUrl(const QUrl& url) {
    return mayOpenUrl(url, QString::fromLatin1(build::kApiBaseUrl));
}

bool isGameLaunchUrl(const QUrl& url) {
    // Anchored with \A and \z, so the whole encoded text must match and no extra path or query
    // slips through.
    static const QRegularExpression steam(u"\\Asteam://rungameid/[0-9]+\\z"_s);
    static const QRegularExpression epic(
        u"\\Acom\\.epicgames\\.launcher://apps/[A-Za-z0-9%._~!*'()-]+\\?action=launch&silent=true\\z"_s);
    const QString text = url.toString(QUrl::FullyEncoded);
    return url.isValid() && url.userInfo().isEmpty() &&
           (steam.match(text).hasMatch() || epic.match(text).hasMatch());
}

}  // namespace korvane
