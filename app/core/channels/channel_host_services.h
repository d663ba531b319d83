#pragma once

#include <memory>

#include "channels.h"
#include "core/channels/host_services.h"

namespace korvane {

// The host services of a running launcher: URL opening and file picking through the host's
// plugins, the clipboard of the application.
std::unique_ptr<HostServices> channelHostServices(engine::ChannelRegistry& channels);

}  // namespace korvane
