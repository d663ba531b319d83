// A stand-in application module for the host test: it reports what the host handed it and
// how the window looked, then closes the window.

#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include "host_context.h"

namespace {

QStringList report;

void write() {
    QFile out(qEnvironmentVariable("KORVANE_HOST_PROBE_OUT"));
    if (out.open(QIODevice::WriteOnly)) {
        out.write(report.join(u'\n').toUtf8());
    }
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
    // Reported once the engine has seen the first frame drawn.
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [window] {
            report.append(QStringLiteral("drawn, masked %1").arg(!window->mask().isEmpty()));
            write();
            QTimer::singleShot(50, window, &QWindow::close);
        },
        Qt::SingleShotConnection);
    // Content for the first frame.
    auto* content = new QQuickItem(window->contentItem());
    content->setSize(QSizeF(10, 10));
}
