/*
 * Maps each window operation onto one call on the host's window-management plugin: commands await
 * the call and drop its value, queries convert the answer to bool. Every public method only picks
 * a method name and builds an argument map, then returns the task from command or query, so a
 * ChannelError from the host reaches the caller unchanged.
 */
#include "window_channel.h"

#include <korvane/plugins/plugins.h>

#include "channel_call.h"

namespace korvane {

using namespace Qt::StringLiterals;

// Arguments are built outside coroutine bodies: GCC 12 cannot compile braced lists there.
QCoro::Task<> WindowChannel::command(QString method, QVariantMap arguments) {
    // The answer is discarded; only completion or a thrown ChannelError matters.
    co_await callChannel(channels_, QString::fromLatin1(plugins::kWindowManager), std::move(method),
                         std::move(arguments));
}

QCoro::Task<bool> WindowChannel::query(QString method) {
    const QVariant answer = co_await callChannel(
        channels_, QString::fromLatin1(plugins::kWindowManager), std::move(method));
    // A missing or non-boolean answer converts by QVariant's rules, e.g. a null answer gives
    // false.
    co_return answer.toBool();
}

QCoro::Task<> WindowChannel::ensureInitialized() {
    return command(u"ensureInitialized"_s);
}

QCoro::Task<> WindowChannel::waitUntilReadyToShow() {
    return command(u"waitUntilReadyToShow"_s);
}

QCoro::Task<> WindowChannel::setTitleBarHidden() {
    // Hides the title bar while keeping the window buttons visible.
    return command(u"setTitleBarStyle"_s,
                   {{u"style"_s, u"hidden"_s}, {u"windowButtonVisibility"_s, true}});
}

QCoro::Task<bool> WindowChannel::isFullScreen() {
    return query(u"isFullScreen"_s);
}

QCoro::Task<> WindowChannel::leaveFullScreen() {
    return command(u"setFullScreen"_s, {{u"value"_s, false}});
}

QCoro::Task<bool> WindowChannel::isMaximized() {
    return query(u"isMaximized"_s);
}

QCoro::Task<> WindowChannel::maximize() {
    return command(u"maximize"_s);
}

QCoro::Task<> WindowChannel::unmaximize() {
    return command(u"unmaximize"_s);
}

QCoro::Task<bool> WindowChannel::isMinimized() {
    return query(u"isMinimized"_s);
}

QCoro::Task<> WindowChannel::minimize() {
    return command(u"minimize"_s);
}

QCoro::Task<> WindowChannel::restore() {
    return command(u"restore"_s);
}

QCoro::Task<> WindowChannel::setSize(QSize size) {
    // Width and height travel as separate integers, the same shape setMinimumSize sends.
    return command(u"setSize"_s, {{u"width"_s, size.width()}, {u"height"_s, size.height()}});
}

QCoro::Task<> WindowChannel::setMinimumSize(QSize size) {
    return command(u"setMinimumSize"_s, {{u"width"_s, size.width()}, {u"height"_s, size.height()}});
}

QCoro::Task<> WindowChannel::setPosition(QPoint position) {
    return command(u"setPosition"_s, {{u"x"_s, position.x()}, {u"y"_s, position.y()}});
}

QCoro::Task<> WindowChannel::setBackgroundColor(QColor color) {
    // Sent as one integer in ARGB order, e.g. opaque red is 0xFFFF0000.
    return command(u"setBackgroundColor"_s, {{u"argb"_s, color.rgba()}});
}

QCoro::Task<> WindowChannel::setTitle(QString title) {
    return command(u"setTitle"_s, {{u"title"_s, title}});
}

QCoro::Task<> WindowChannel::show() {
    return command(u"show"_s);
}

QCoro::Task<> WindowChannel::focus() {
    return command(u"focus"_s);
}

QCoro::Task<> WindowChannel::close() {
    return command(u"close"_s);
}

QCoro::Task<> WindowChannel::startDragging() {
    return command(u"startDragging"_s);
}

}  // namespace korvane
