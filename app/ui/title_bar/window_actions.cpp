/*
 * Each action looks up the host's channel registry through the QML engine that owns this object.
 * When there is a registry, it starts a detached coroutine that sends one window command, and
 * nothing awaits its result. Without a registry, the command is dropped.
 */
#include "window_actions.h"

#include <QPointer>
#include <QQmlEngine>

#include "core/async/detached.h"
#include "core/channels/host_channels.h"
#include "core/channels/window_channel.h"

namespace korvane {
namespace {

using Command = QCoro::Task<> (WindowChannel::*)();

QCoro::Task<> send(QPointer<engine::ChannelRegistry> channels, Command command) {
    WindowChannel window(*channels);
    co_await (window.*command)();
}

QCoro::Task<> toggle(QPointer<engine::ChannelRegistry> channels) {
    WindowChannel window(*channels);
    const bool maximized = co_await window.isMaximized();
    // The registry may be destroyed while the answer is awaited. The QPointer is null then, and
    // the toggle stops.
    if (channels == nullptr) {
        co_return;
    }
    // A fresh channel is built only after that check, on the registry that is known to be alive.
    WindowChannel again(*channels);
    if (maximized) {
        co_await again.unmaximize();
    } else {
        co_await again.maximize();
    }
}

// The command is a WindowChannel member pointer, so minimize, close and startDragging share this
// one path.
void run(const QObject* owner, Command command) {
    engine::ChannelRegistry* channels = hostChannels(qmlEngine(owner));
    if (channels != nullptr) {
        startDetached(send(channels, command));
    }
}

}  // namespace

void WindowActions::minimize() {
    run(this, &WindowChannel::minimize);
}

void WindowActions::toggleMaximize() {
    engine::ChannelRegistry* channels = hostChannels(qmlEngine(this));
    if (channels != nullptr) {
        startDetached(toggle(channels));
    }
}

void WindowActions::close() {
    run(this, &WindowChannel::close);
}

void WindowActions::startDragging() {
    run(this, &WindowChannel::startDragging);
}

}  // namespace korvane
