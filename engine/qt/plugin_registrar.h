#pragma once

#include <QQuickWindow>
#include <QString>

#include "channels.h"

namespace korvane::engine {

// What a plugin gets from the engine: the channels to answer on and the view's window.
class PluginRegistrar {
public:
    PluginRegistrar(QString name, ChannelRegistry& channels, QQuickWindow& window)
        : name_(std::move(name)), channels_(channels), window_(window) {}

    const QString& name() const { return name_; }
    ChannelRegistry& channels() { return channels_; }
    QQuickWindow& window() { return window_; }

private:
    QString name_;
    ChannelRegistry& channels_;
    QQuickWindow& window_;
};

}  // namespace korvane::engine
