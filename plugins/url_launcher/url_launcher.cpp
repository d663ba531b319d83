/*
 * Answers the URL-launcher channel by passing a strictly parsed URL to the system's handler.
 */
#include <QDesktopServices>
#include <QUrl>

#include <korvane/plugins/plugins.h>

#include "plugin_registrar.h"

namespace korvane::plugins {

// launch {url}: hands an address or URI to the system; answers whether something opened it.
void registerUrlLauncherPlugin(engine::PluginRegistrar* registrar) {
    registrar->channels().setHandler(
        QString::fromLatin1(kUrlLauncher),
        [](const QString& method, const QVariant& arguments, engine::ChannelReply* reply) {
            if (method != QLatin1String("launch")) {
                reply->fail(engine::ChannelRegistry::kNotImplemented, method);
                return;
            }
            const QUrl url(arguments.toMap().value(QStringLiteral("url")).toString(),
                           QUrl::StrictMode);
            // A string without a scheme, such as a bare relative path, is rejected even when it
            // parses.
            if (!url.isValid() || url.scheme().isEmpty()) {
                reply->fail(QStringLiteral("invalid-url"));
                return;
            }
            // Succeeds with false when no handler opened the URL.
            reply->succeed(QDesktopServices::openUrl(url));
        });
}

}  // namespace korvane::plugins
