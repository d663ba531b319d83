#include "url_gate.h"

#include <QRegularExpression>

#include <korvane/build_settings.h>

namespace korvane {

using namespace Qt::StringLiterals;

namespace {

bool isLaunchShape(const QString& text) {
    static const QRegularExpression steam(u"\\Asteam://rungameid/[0-9]+\\z"_s);
    static const QRegularExpression epic(
        u"\\Acom\\.epicgames\\.launcher://apps/[A-Za-z0-9%._~!*'()-]+\\?action=launch&silent=true\\z"_s);
    return steam.match(text).hasMatch() || epic.match(text).hasMatch();
}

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
    return isLaunchShape(url.toString(QUrl::FullyEncoded)) ||
           sameOrigin(url, QUrl(apiBaseUrl, QUrl::StrictMode));
}

bool mayOpenUrl(const QUrl& url) {
    return mayOpenUrl(url, QString::fromLatin1(build::kApiBaseUrl));
}

}  // namespace korvane
