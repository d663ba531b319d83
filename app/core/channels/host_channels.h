#pragma once

#include "channels.h"

class QQmlEngine;

namespace korvane {

// The host's channels, kept with the QML engine so that objects created from QML reach the
// plugins. None in a QML engine without a host.
void setHostChannels(QQmlEngine& engine, engine::ChannelRegistry& channels);
engine::ChannelRegistry* hostChannels(const QQmlEngine* engine);

}  // namespace korvane
