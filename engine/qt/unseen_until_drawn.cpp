#include "unseen_until_drawn.h"

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <QRegion>

#if QT_CONFIG(xcb)
#include <xcb/shape.h>
#include <xcb/xcb.h>
#endif

namespace korvane::engine {

#if QT_CONFIG(xcb)
namespace {

// Unmasked from the GUI thread once the first frame is swapped, the window would show that
// frame only through its one pixel, and the unmask would expose it and ask for a second frame:
// the first the user sees. So the first frame's own swap shows it: the render thread finishes
// the frame's drawing, then clears the shape on the toolkit's connection, whose requests the
// server takes in order, ahead of the swap's image. The window has no background, so nothing
// is painted in between.
void unmaskAsTheFirstFrameIsSwapped(QQuickWindow& window, xcb_connection_t* connection) {
    QObject::connect(
        &window, &QQuickWindow::afterRendering, &window,
        [&window, connection] {
            window.beginExternalCommands();
            QOpenGLContext::currentContext()->functions()->glFinish();
            window.endExternalCommands();
            xcb_shape_mask(connection, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_BOUNDING,
                           static_cast<xcb_window_t>(window.winId()), 0, 0, XCB_NONE);
            xcb_flush(connection);
        },
        static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::SingleShotConnection));
}

}  // namespace

void keepUnseenUntilDrawn(QQuickWindow& window) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr) {
        return;
    }
    window.setMask(QRegion(0, 0, 1, 1));
    if (QQuickWindow::graphicsApi() == QSGRendererInterface::OpenGL) {
        unmaskAsTheFirstFrameIsSwapped(window, x11->connection());
    }
    // Qt's own record of the mask follows.
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &window, [&window] { window.setMask(QRegion()); },
        Qt::SingleShotConnection);
}
#else
// Only X11 shows a window before it is drawn into.
void keepUnseenUntilDrawn(QQuickWindow&) {}
#endif

}  // namespace korvane::engine
