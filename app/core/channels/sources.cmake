target_sources(korvane_app PRIVATE
    core/channels/channel_call.cpp core/channels/channel_call.h
    core/channels/host_channels.cpp core/channels/host_channels.h
    core/channels/screen_channel.cpp core/channels/screen_channel.h
    core/channels/url_opener.cpp core/channels/url_opener.h
    core/channels/window_channel.cpp core/channels/window_channel.h)
