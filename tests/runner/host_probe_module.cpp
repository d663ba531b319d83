// A stand-in application module for the host test: it reports what the host handed it and
// how the window looked, then closes the window.

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHostInfo>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <cstdlib>

#include <xcb/shape.h>
#include <xcb/xcb.h>

#include "host_context.h"

namespace {

QStringList report;

// Whether the display server still holds a shape for the window; asked from the thread that
// swapped the frame, right after the swap.
bool shapedOnTheServer(const QWindow& window) {
    xcb_connection_t* connection =
        qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    xcb_shape_query_extents_reply_t* reply = xcb_shape_query_extents_reply(
        connection, xcb_shape_query_extents(connection, static_cast<xcb_window_t>(window.winId())),
        nullptr);
    const bool shaped = reply == nullptr || reply->bounding_shaped != 0;
    std::free(reply);
    return shaped;
}

void write() {
    QFile out(qEnvironmentVariable("KORVANE_HOST_PROBE_OUT"));
    if (out.open(QIODevice::WriteOnly)) {
        out.write(report.join(u'\n').toUtf8());
    }
}

// The toolkit's pooled threads still running as the process's exit begins: there, on Windows,
// the system stops them before the toolkit's own clean-up, and one that waited is torn down
// under it.
void reportThreadsAtExit() {
    int pooled = 0;
    const QStringList threads =
        QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& thread : threads) {
        QFile name(QStringLiteral("/proc/self/task/%1/comm").arg(thread));
        if (name.open(QIODevice::ReadOnly) && name.readAll().trimmed() == "Thread (pooled)") {
            ++pooled;
        }
    }
    report.append(QStringLiteral("pooled threads at exit %1").arg(pooled));
    write();
}

}  // namespace

extern "C" Q_DECL_EXPORT void korvane_app_entry(const korvane::engine::HostContext* host) {
    for (const QString& argument : host->arguments) {
        report.append(QStringLiteral("arg ") + QString::fromLatin1(argument.toUtf8().toHex()));
    }
    QQuickWindow* window = host->window;
    report.append(QStringLiteral("visible at entry %1").arg(window->isVisible()));
    QObject::connect(window, &QWindow::visibleChanged, window, [window](bool visible) {
        if (!visible) {
            return;
        }
        const QRect frame = window->geometry();
        report.append(QStringLiteral("shown %1,%2 %3x%4 title %5 masked %6")
                          .arg(frame.x())
                          .arg(frame.y())
                          .arg(frame.width())
                          .arg(frame.height())
                          .arg(window->title())
                          .arg(!window->mask().isEmpty()));
    });
    // The first frame is on the screen as it is swapped, not through a one-pixel shape.
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [window] {
            report.append(QStringLiteral("swapped, shaped %1").arg(shapedOnTheServer(*window)));
        },
        static_cast<Qt::ConnectionType>(Qt::DirectConnection | Qt::SingleShotConnection));
    // Reported once the engine has seen the first frame drawn.
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [window] {
            report.append(QStringLiteral("drawn, masked %1").arg(!window->mask().isEmpty()));
            write();
            // A host lookup leaves a thread of the toolkit waiting for the next one for half a
            // minute; the window closes at once after it.
            QHostInfo::lookupHost(QStringLiteral("localhost"), window, [window](const QHostInfo&) {
                std::atexit(reportThreadsAtExit);
                QTimer::singleShot(50, window, &QWindow::close);
            });
        },
        Qt::SingleShotConnection);
    // Content for the first frame.
    auto* content = new QQuickItem(window->contentItem());
    content->setSize(QSizeF(10, 10));
}
