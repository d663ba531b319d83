/*
 * Maps operation names to handlers that act on a QQuickWindow. Each handler reads its arguments
 * from a QVariantMap by key and answers with a QVariant: empty for commands, a bool or a map for
 * queries. The table is built on the first call and shared by every later one. State changes go
 * through setState, which flips one Qt::WindowState flag and keeps the rest. setUpWindow chooses
 * how a drag of the window begins and hands back a callable that starts it.
 */
#include <QColor>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QVariantMap>

#include "window_drag.h"
#include "window_operations.h"

namespace korvane::plugins {
namespace {

// A missing key, or a value that does not convert, gives 0 because toInt returns 0 on failure, so
// setSize without a width resizes to a width of 0.
int intArg(const QVariantMap& arguments, const char* key) {
    return arguments.value(QLatin1String(key)).toInt();
}

// Only the one flag changes. With Maximized set, turning FullScreen on gives Maximized|FullScreen,
// and turning it off gives back Maximized alone.
void setState(QQuickWindow& window, Qt::WindowState state, bool on) {
    const Qt::WindowStates states = window.windowStates();
    window.setWindowStates(on ? (states | state) : (states & ~state));
}

}  // namespace

const QHash<QString, WindowOperation>& windowOperations() {
    // A function-local static, built once on the first call and returned by reference for the
    // program's life. ensureInitialized and waitUntilReadyToShow do nothing and answer an empty
    // QVariant.
    static const QHash<QString, WindowOperation> table{
        {QStringLiteral("ensureInitialized"),
         [](QQuickWindow&, const QVariantMap&) { return QVariant(); }},
        {QStringLiteral("waitUntilReadyToShow"),
         [](QQuickWindow&, const QVariantMap&) { return QVariant(); }},
        {QStringLiteral("setTitleBarStyle"),
         [](QQuickWindow& window, const QVariantMap& arguments) {
             // Only the exact string "hidden" hides the title bar; any other style, or no style
             // key, brings the frame back.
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
             // A missing or non-bool "value" reads as false, which leaves full screen.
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
             // Clears only the minimised flag, so a window that was maximised before minimising
             // comes back maximised.
             setState(window, Qt::WindowMinimized, false);
             return QVariant();
         }},
        {QStringLiteral("isVisible"),
         [](QQuickWindow& window, const QVariantMap&) { return QVariant(window.isVisible()); }},
        {QStringLiteral("getBounds"),
         [](QQuickWindow& window, const QVariantMap&) {
             // QWindow::geometry excludes the window frame, so these are the content's position
             // and size.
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
             // Read as a 32-bit 0xAARRGGBB value; for example, 0x80FF0000 gives red at about half
             // opacity.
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

namespace {

// On X11 the window manager's move starts only once the pointer has passed the drag
// threshold and races the release: a quick drag does not move, and a move that starts after
// the release follows the pointer until the next click. There the window moves itself. The
// system's own move is kept where no client may place its window (Wayland).
bool movesItself() {
    // Any platform name starting with "wayland", such as "wayland-egl", counts as Wayland; every
    // other platform moves itself.
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace

// On Wayland each call runs startSystemMove, which answers false when no move could start, and the
// view must outlive the callable because it is captured by reference. Elsewhere one WindowDrag is
// made here, and each call starts it.
std::function<bool()> setUpWindow(QQuickWindow& view) {
    if (!movesItself()) {
        return [&view] { return view.startSystemMove(); };
    }
    WindowDrag* drag = new WindowDrag(view);
    return [drag] { return drag->start(); };
}

}  // namespace korvane::plugins
