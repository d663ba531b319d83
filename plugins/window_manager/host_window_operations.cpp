// Windows: the engine's view is a child of the host's window, and every operation acts on that
// top-level window (top_level_window.h), which the view finds as its root ancestor at each call.

#include <windows.h>

#include <QAbstractNativeEventFilter>
#include <QColor>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QScreen>
#include <QVariantMap>

#include "top_level_window.h"
#include "window_operations.h"

namespace korvane::plugins {
namespace {

HWND hostOf(QQuickWindow& view) {
    return top_level::WindowOf(reinterpret_cast<HWND>(view.winId()));
}

int intArg(const QVariantMap& arguments, const char* key) {
    return arguments.value(QLatin1String(key)).toInt();
}

// Qt's device-independent pixels keep each screen's native top-left corner and scale the
// distances from it by the screen's ratio.
QPoint toNative(QPoint logical) {
    const QScreen* screen = QGuiApplication::screenAt(logical);
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    const QPoint origin = screen->geometry().topLeft();
    return origin + (logical - origin) * screen->devicePixelRatio();
}

QPoint toLogical(QPoint native) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (const QScreen* screen : screens) {
        const QRect area = screen->geometry();
        const qreal ratio = screen->devicePixelRatio();
        if (QRect(area.topLeft(), area.size() * ratio).contains(native)) {
            return area.topLeft() + (native - area.topLeft()) / ratio;
        }
    }
    return native / QGuiApplication::primaryScreen()->devicePixelRatio();
}

// Sizes scale with the host window's DPI, the one its frame holds them in: the view's own ratio
// follows the view's screen, which lags the host's monitor while the window moves to a monitor
// of another scale.
qreal scaleOf(QQuickWindow& view) {
    return top_level::DpiOf(hostOf(view)) / 96.0;
}

QSize toNative(QQuickWindow& view, QSize logical) {
    return logical * scaleOf(view);
}

QVariant none() {
    return QVariant();
}

// The view covers the host's content, so the host's top resize edge would never see the
// pointer: over that edge the view lets the hit test through to the host.
class TopEdgeThroughView final : public QObject, public QAbstractNativeEventFilter {
public:
    explicit TopEdgeThroughView(QQuickWindow& view) : QObject(&view), view_(view) {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override {
        const auto* native = static_cast<const MSG*>(message);
        if (type != "windows_generic_MSG" || native->message != WM_NCHITTEST ||
            native->hwnd != reinterpret_cast<HWND>(view_.winId())) {
            return false;
        }
        const auto answer = top_level::HitTestThroughView(native->hwnd, native->lParam);
        if (answer) {
            *result = *answer;
        }
        return answer.has_value();
    }

private:
    QQuickWindow& view_;
};

}  // namespace

const QHash<QString, WindowOperation>& windowOperations() {
    static const QHash<QString, WindowOperation> table{
        {QStringLiteral("ensureInitialized"),
         [](QQuickWindow&, const QVariantMap&) { return none(); }},
        {QStringLiteral("waitUntilReadyToShow"),
         [](QQuickWindow&, const QVariantMap&) { return none(); }},
        {QStringLiteral("setTitleBarStyle"),
         [](QQuickWindow& view, const QVariantMap& arguments) {
             top_level::SetTitleBarHidden(
                 hostOf(view),
                 arguments.value(QStringLiteral("style")).toString() == QLatin1String("hidden"));
             return none();
         }},
        {QStringLiteral("isFullScreen"),
         [](QQuickWindow& view, const QVariantMap&) {
             return QVariant(top_level::IsFullScreen(hostOf(view)));
         }},
        {QStringLiteral("setFullScreen"),
         [](QQuickWindow& view, const QVariantMap& arguments) {
             top_level::SetFullScreen(hostOf(view),
                                      arguments.value(QStringLiteral("value")).toBool());
             return none();
         }},
        {QStringLiteral("isMaximized"),
         [](QQuickWindow& view, const QVariantMap&) {
             return QVariant(top_level::IsMaximized(hostOf(view)));
         }},
        {QStringLiteral("maximize"),
         [](QQuickWindow& view, const QVariantMap&) {
             top_level::Maximize(hostOf(view));
             return none();
         }},
        {QStringLiteral("unmaximize"),
         [](QQuickWindow& view, const QVariantMap&) {
             top_level::Unmaximize(hostOf(view));
             return none();
         }},
        {QStringLiteral("isMinimized"),
         [](QQuickWindow& view, const QVariantMap&) {
             return QVariant(top_level::IsMinimized(hostOf(view)));
         }},
        {QStringLiteral("minimize"),
         [](QQuickWindow& view, const QVariantMap&) {
             top_level::Minimize(hostOf(view));
             return none();
         }},
        {QStringLiteral("restore"),
         [](QQuickWindow& view, const QVariantMap&) {
             top_level::Restore(hostOf(view));
             return none();
         }},
        {QStringLiteral("isVisible"),
         [](QQuickWindow& view, const QVariantMap&) {
             return QVariant(::IsWindowVisible(hostOf(view)) != 0);
         }},
        {QStringLiteral("getBounds"),
         [](QQuickWindow& view, const QVariantMap&) {
             const top_level::Bounds bounds = top_level::GetBounds(hostOf(view));
             const QPoint origin = toLogical(QPoint(bounds.x, bounds.y));
             const QSize size = QSize(bounds.width, bounds.height) / scaleOf(view);
             return QVariant(QVariantMap{{QStringLiteral("x"), origin.x()},
                                         {QStringLiteral("y"), origin.y()},
                                         {QStringLiteral("width"), size.width()},
                                         {QStringLiteral("height"), size.height()}});
         }},
        {QStringLiteral("setSize"),
         [](QQuickWindow& view, const QVariantMap& arguments) {
             const QSize size =
                 toNative(view, QSize(intArg(arguments, "width"), intArg(arguments, "height")));
             top_level::SetSize(hostOf(view), size.width(), size.height());
             return none();
         }},
        {QStringLiteral("setMinimumSize"),
         [](QQuickWindow& view, const QVariantMap& arguments) {
             const QSize size =
                 toNative(view, QSize(intArg(arguments, "width"), intArg(arguments, "height")));
             top_level::SetMinimumSize(hostOf(view), size.width(), size.height());
             return none();
         }},
        {QStringLiteral("setPosition"),
         [](QQuickWindow& view, const QVariantMap& arguments) {
             const QPoint origin = toNative(QPoint(intArg(arguments, "x"), intArg(arguments, "y")));
             top_level::SetPosition(hostOf(view), origin.x(), origin.y());
             return none();
         }},
        // The view draws the whole content; the host paints nothing of its own.
        {QStringLiteral("setBackgroundColor"),
         [](QQuickWindow& view, const QVariantMap& arguments) {
             view.setColor(QColor::fromRgba(arguments.value(QStringLiteral("argb")).toUInt()));
             return none();
         }},
        {QStringLiteral("setTitle"),
         [](QQuickWindow& view, const QVariantMap& arguments) {
             const QString title = arguments.value(QStringLiteral("title")).toString();
             view.setTitle(title);
             ::SetWindowTextW(hostOf(view), reinterpret_cast<const wchar_t*>(title.utf16()));
             return none();
         }},
        // The view starts drawing; the host shows itself at the view's first frame, so that
        // nothing undrawn is ever on screen.
        {QStringLiteral("show"),
         [](QQuickWindow& view, const QVariantMap&) {
             view.setVisible(true);
             return none();
         }},
        {QStringLiteral("focus"),
         [](QQuickWindow& view, const QVariantMap&) {
             top_level::Focus(hostOf(view));
             return none();
         }},
        {QStringLiteral("close"),
         [](QQuickWindow& view, const QVariantMap&) {
             top_level::Close(hostOf(view));
             return none();
         }},
    };
    return table;
}

std::function<bool()> setUpWindow(QQuickWindow& view) {
    // A child has no frame of its own; the host's frame is the window's.
    view.setFlag(Qt::FramelessWindowHint, true);
    new TopEdgeThroughView(view);
    return [&view] { return top_level::StartMove(hostOf(view)); };
}

}  // namespace korvane::plugins
