/*
 * Asks the host's screen-information plugin for the display list and the cursor position and turns
 * its loosely typed maps into Display and QPoint values; ChannelError passes through to the
 * caller.
 */
#include "screen_channel.h"

#include <QVariantMap>

#include <korvane/plugins/plugins.h>

#include "channel_call.h"

namespace korvane {

using namespace Qt::StringLiterals;
namespace {

// Missing or non-numeric keys read as 0, so an absent rectangle becomes QRect(0, 0, 0, 0).
QRect rectFrom(const QVariant& value) {
    const QVariantMap map = value.toMap();
    return {map.value(u"x"_s).toInt(), map.value(u"y"_s).toInt(), map.value(u"width"_s).toInt(),
            map.value(u"height"_s).toInt()};
}

}  // namespace

QCoro::Task<QList<Display>> ScreenChannel::displays() {
    const QVariant answer = co_await callChannel(
        channels_, QString::fromLatin1(plugins::kScreenInfo), u"getDisplays"_s);
    QList<Display> result;
    // A non-list answer gives an empty list; an entry that is not a map gives zero rectangles and
    // primary false.
    for (const QVariant& entry : answer.toList()) {
        const QVariantMap map = entry.toMap();
        result.append({rectFrom(map.value(u"bounds"_s)), rectFrom(map.value(u"workArea"_s)),
                       map.value(u"primary"_s).toBool()});
    }
    co_return result;
}

QCoro::Task<QPoint> ScreenChannel::cursorPosition() {
    const QVariantMap answer =
        (co_await callChannel(channels_, QString::fromLatin1(plugins::kScreenInfo),
                              u"getCursorPosition"_s))
            .toMap();
    co_return QPoint(answer.value(u"x"_s).toInt(), answer.value(u"y"_s).toInt());
}

}  // namespace korvane
