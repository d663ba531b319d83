#include <QColor>
#include <QGuiApplication>
#include <QHash>
#include <QQuickWindow>
#include <QVariantMap>

#include <functional>

#include <korvane/plugins/plugins.h>

#include "plugin_registrar.h"
#include "window_drag.h"

namespace korvane::plugins {
namespace {

using Operation = std::function<QVariant(QQuickWindow&, const QVariantMap&)>;

int intArg(const QVariantMap& arguments, const char* key) {
    return arguments.value(QLatin1String(key)).toInt();
}

void setState(QQuickWindow& window, Qt::WindowState state, bool on) {
    const Qt::WindowStates states = window.windowStates();
    window.setWindowStates(on ? (states | state) : (states & ~state));
}

// Every method answers null unless it is a query.
const QHash<QString, Operation>& operations() {
    static const QHash<QString, Operation> table{
        {QStringLiteral("ensureInitialized"),
         [](QQuickWindow&, const QVariantMap&) { return QVariant(); }},
        {QStringLiteral("waitUntilReadyToShow"),
         [](QQuickWindow&, const QVariantMap&) { return QVariant(); }},
        {QStringLiteral("setTitleBarStyle"),
         [](QQuickWindow& window, const QVariantMap& arguments) {
             const bool hidden =
                 arguments.value(QStringLiteral("style")).toString() == QLatin1String("hidden");
             window.setFlag(Qt::FramelessWindowHint, hidden);
             return QVariant();
         }},
        {QStringLiteral("isFullScreen"),
         [](QQuickWindow& window, const QVariantMap&) {
             return QVariant(window.windowStates().testFlag(Qt::WindowFullScreen));
         }},
        {QStringLiteral("setFullScreen"),
         [](QQuickWindow& window, const QVariantMap& arguments) {
             setState(window, Qt::WindowFullScreen,
                      arguments.value(QStringLiteral("value")).toBool());
             return QVariant();
         }},
        {QStringLiteral("isMaximized"),
         [](QQuickWindow& window, const QVariantMap&) {
             return QVariant(window.windowStates().testFlag(Qt::WindowMaximized));
         }},
        {QStringLiteral("maximize"),
         [](QQuickWindow& window, const QVariantMap&) {
             setState(window, Qt::WindowMaximized, true);
             return QVariant();
         }},
        {QStringLiteral("unmaximize"),
         [](QQuickWindow& window, const QVariantMap&) {
             setState(window, Qt::WindowMaximized, false);
             return QVariant();
         }},
        {QStringLiteral("isMinimized"),
         [](QQuickWindow& window, const QVariantMap&) {
             return QVariant(window.windowStates().testFlag(Qt::WindowMinimized));
         }},
        {QStringLiteral("minimize"),
         [](QQuickWindow& window, const QVariantMap&) {
             setState(window, Qt::WindowMinimized, true);
             return QVariant();
         }},
        {QStringLiteral("restore"),
         [](QQuickWindow& window, const QVariantMap&) {
             setState(window, Qt::WindowMinimized, false);
             return QVariant();
         }},
        {QStringLiteral("isVisible"),
         [](QQuickWindow& window, const QVariantMap&) { return QVariant(window.isVisible()); }},
        {QStringLiteral("getBounds"),
         [](QQuickWindow& window, const QVariantMap&) {
             const QRect frame = window.geometry();
             return QVariant(QVariantMap{{QStringLiteral("x"), frame.x()},
                                         {QStringLiteral("y"), frame.y()},
                                         {QStringLiteral("width"), frame.width()},
                                         {QStringLiteral("height"), frame.height()}});
         }},
        {QStringLiteral("setSize"),
         [](QQuickWindow& window, const QVariantMap& arguments) {
             window.resize(intArg(arguments, "width"), intArg(arguments, "height"));
             return QVariant();
         }},
        {QStringLiteral("setMinimumSize"),
         [](QQuickWindow& window, const QVariantMap& arguments) {
             window.setMinimumSize(QSize(intArg(arguments, "width"), intArg(arguments, "height")));
             return QVariant();
         }},
        {QStringLiteral("setPosition"),
         [](QQuickWindow& window, const QVariantMap& arguments) {
             window.setPosition(intArg(arguments, "x"), intArg(arguments, "y"));
             return QVariant();
         }},
        {QStringLiteral("setBackgroundColor"),
         [](QQuickWindow& window, const QVariantMap& arguments) {
             window.setColor(QColor::fromRgba(arguments.value(QStringLiteral("argb")).toUInt()));
             return QVariant();
         }},
        {QStringLiteral("setTitle"),
         [](QQuickWindow& window, const QVariantMap& arguments) {
             window.setTitle(arguments.value(QStringLiteral("title")).toString());
             return QVariant();
         }},
        {QStringLiteral("show"),
         [](QQuickWindow& window, const QVariantMap&) {
             window.setVisible(true);
             return QVariant();
         }},
        {QStringLiteral("focus"),
         [](QQuickWindow& window, const QVariantMap&) {
             window.raise();
             window.requestActivate();
             return QVariant();
         }},
        {QStringLiteral("close"),
         [](QQuickWindow& window, const QVariantMap&) {
             window.close();
             return QVariant();
         }},
    };
    return table;
}

// On X11 the window manager's move starts only once the pointer has passed the drag
// threshold and races the release: a quick drag does not move, and a move that starts after
// the release follows the pointer until the next click. There the window moves itself. The
// system's own move is kept where it has no such race (Windows) or where no client may place
// its window (Wayland).
bool movesItself() {
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("windows") && !platform.startsWith(QLatin1String("wayland"));
}

}  // namespace

void registerWindowManagerPlugin(engine::PluginRegistrar* registrar) {
    QQuickWindow& window = registrar->window();
    WindowDrag* drag = movesItself() ? new WindowDrag(window) : nullptr;
    registrar->channels().setHandler(
        QString::fromLatin1(kWindowManager),
        [&window, drag](const QString& method, const QVariant& arguments,
                        engine::ChannelReply* reply) {
            if (method == QLatin1String("startDragging")) {
                reply->succeed(drag != nullptr ? drag->start() : window.startSystemMove());
                return;
            }
            const auto operation = operations().constFind(method);
            if (operation == operations().constEnd()) {
                reply->fail(engine::ChannelRegistry::kNotImplemented, method);
                return;
            }
            reply->succeed((*operation)(window, arguments.toMap()));
        });
}

}  // namespace korvane::plugins
