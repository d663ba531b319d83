/*
 * Answers the screen-info channel with each screen's geometry and the pointer's current position,
 * both in Qt's logical coordinates.
 */
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QVariantMap>

#include <korvane/plugins/plugins.h>

#include "plugin_registrar.h"

namespace korvane::plugins {
namespace {

// Turns a rectangle into the map of x, y, width and height that both bounds and workArea use.
QVariantMap rectMap(const QRect& rect) {
    return {{QStringLiteral("x"), rect.x()},
            {QStringLiteral("y"), rect.y()},
            {QStringLiteral("width"), rect.width()},
            {QStringLiteral("height"), rect.height()}};
}

QVariantList displays() {
    QVariantList result;
    // A screen is marked primary by comparing pointers, so exactly one entry is primary when a
    // primary screen exists.
    const QScreen* primary = QGuiApplication::primaryScreen();
    for (const QScreen* screen : QGuiApplication::screens()) {
        result.append(
            QVariantMap{{QStringLiteral("name"), screen->name()},
                        {QStringLiteral("primary"), screen == primary},
                        {QStringLiteral("bounds"), rectMap(screen->geometry())},
                        {QStringLiteral("workArea"), rectMap(screen->availableGeometry())},
                        {QStringLiteral("scaleFactor"), screen->devicePixelRatio()}});
    }
    return result;
}

}  // namespace

// getDisplays: every display with its bounds and work area (logical pixels).
// getCursorPosition: the pointer position {x, y}.
void registerScreenInfoPlugin(engine::PluginRegistrar* registrar) {
    registrar->channels().setHandler(
        QString::fromLatin1(kScreenInfo),
        [](const QString& method, const QVariant&, engine::ChannelReply* reply) {
            if (method == QLatin1String("getDisplays")) {
                reply->succeed(displays());
            } else if (method == QLatin1String("getCursorPosition")) {
                // The position is global, in the same logical coordinates as the display bounds.
                const QPoint position = QCursor::pos();
                reply->succeed(QVariantMap{{QStringLiteral("x"), position.x()},
                                           {QStringLiteral("y"), position.y()}});
            } else {
                reply->fail(engine::ChannelRegistry::kNotImplemented, method);
            }
        });
}

}  // namespace korvane::plugins
