/*
 * Declares Display, a screen's full bounds, its work area and whether it is primary, and
 * ScreenChannel, which queries the host's screen plugin through a borrowed registry.
 */
#pragma once

#include <QCoroTask>
#include <QList>
#include <QPoint>
#include <QRect>

#include "channels.h"

namespace korvane {

struct Display {
    QRect bounds;
    QRect workArea;
    bool primary = false;
};

// The host's screen-information plugin.
class ScreenChannel {
public:
    explicit ScreenChannel(engine::ChannelRegistry& channels) : channels_(channels) {}

    QCoro::Task<QList<Display>> displays();
    QCoro::Task<QPoint> cursorPosition();

private:
    engine::ChannelRegistry& channels_;
};

}  // namespace korvane
