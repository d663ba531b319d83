/*
 * Declares WindowChannel, a thin typed front for the host's window plugin: each public coroutine
 * names one plugin method, and the private command and query helpers make the call over a borrowed
 * registry, which must outlive the channel.
 */
#pragma once

#include <QColor>
#include <QCoroTask>
#include <QPoint>
#include <QSize>

#include "channels.h"

namespace korvane {

// The host's window-management plugin, as the application module sees it.
class WindowChannel {
public:
    explicit WindowChannel(engine::ChannelRegistry& channels) : channels_(channels) {}

    QCoro::Task<> ensureInitialized();
    QCoro::Task<> waitUntilReadyToShow();
    QCoro::Task<> setTitleBarHidden();
    QCoro::Task<bool> isFullScreen();
    QCoro::Task<> leaveFullScreen();
    QCoro::Task<bool> isMaximized();
    QCoro::Task<> maximize();
    QCoro::Task<> unmaximize();
    QCoro::Task<bool> isMinimized();
    QCoro::Task<> minimize();
    QCoro::Task<> restore();
    QCoro::Task<> setSize(QSize size);
    QCoro::Task<> setMinimumSize(QSize size);
    QCoro::Task<> setPosition(QPoint position);
    QCoro::Task<> setBackgroundColor(QColor color);
    QCoro::Task<> setTitle(QString title);
    QCoro::Task<> show();
    QCoro::Task<> focus();
    QCoro::Task<> close();
    QCoro::Task<> startDragging();

private:
    // Commands default to an empty argument map; queries send none.
    QCoro::Task<> command(QString method, QVariantMap arguments = {});
    QCoro::Task<bool> query(QString method);

    // Borrowed, not owned.
    engine::ChannelRegistry& channels_;
};

}  // namespace korvane
