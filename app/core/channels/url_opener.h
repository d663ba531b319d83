#pragma once

#include <QCoroTask>
#include <QUrl>

#include "channels.h"

namespace korvane {

// The host's URL-launching plugin: hands an address to the system's default application.
class UrlOpener {
public:
    explicit UrlOpener(engine::ChannelRegistry& channels) : channels_(channels) {}

    // True when something opened the address; throws ChannelError when the host refused the call.
    QCoro::Task<bool> launch(QUrl url);

private:
    engine::ChannelRegistry& channels_;
};

}  // namespace korvane
