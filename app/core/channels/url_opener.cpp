/*
 * Sends an address to the host's URL-launching plugin and reports its answer as a bool;
 * ChannelError propagates to the caller.
 */
#include "url_opener.h"

#include <QVariantMap>

#include <korvane/plugins/plugins.h>

#include "core/channels/channel_call.h"

namespace korvane {

using namespace Qt::StringLiterals;

namespace {

QVariantMap launchArguments(const QUrl& url) {
    QVariantMap arguments;
    // Fully encoded, so the plugin receives escapes rather than raw characters.
    arguments.insert(u"url"_s, url.toString(QUrl::FullyEncoded));
    return arguments;
}

}  // namespace

QCoro::Task<bool> UrlOpener::launch(QUrl url) {
    const QVariant opened = co_await callChannel(
        channels_, QString::fromLatin1(plugins::kUrlLauncher), u"launch"_s, launchArguments(url));
    co_return opened.toBool();
}

}  // namespace korvane
