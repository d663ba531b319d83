/*
 * Answers the window-manager channel for the registrar's window. `startDragging` goes to the drag
 * starter that setUpWindow returns. Any other known method goes to its entry in the operation
 * table, with the arguments as a map. An unknown method fails as not implemented.
 */
#include <QQuickWindow>

#include <korvane/plugins/plugins.h>

#include "plugin_registrar.h"
#include "window_operations.h"

namespace korvane::plugins {

void registerWindowManagerPlugin(engine::PluginRegistrar* registrar) {
    QQuickWindow& window = registrar->window();
    // Set up once here; the handler captures its own copy of the starter.
    std::function<bool()> startDrag = setUpWindow(window);
    registrar->channels().setHandler(
        QString::fromLatin1(kWindowManager),
        [&window, startDrag](const QString& method, const QVariant& arguments,
                             engine::ChannelReply* reply) {
            if (method == QLatin1String("startDragging")) {
                reply->succeed(startDrag());
                return;
            }
            const auto operation = windowOperations().constFind(method);
            if (operation == windowOperations().constEnd()) {
                reply->fail(engine::ChannelRegistry::kNotImplemented, method);
                return;
            }
            reply->succeed((*operation)(window, arguments.toMap()));
        });
}

}  // namespace korvane::plugins
