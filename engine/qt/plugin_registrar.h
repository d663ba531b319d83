#pragma once

#include <QQmlEngine>
#include <QQuickWindow>
#include <QString>

#include "channels.h"

namespace korvane::engine {

// What a plugin gets from the engine: the channels to answer on, the view's window and the
// QML engine that builds the window's scene.
class PluginRegistrar {
public:
    PluginRegistrar(QString name, ChannelRegistry& channels, QQuickWindow& window,
                    QQmlEngine& qmlEngine)
        : name_(std::move(name)), channels_(channels), window_(window), qmlEngine_(qmlEngine) {}

    const QString& name() const { return name_; }
    ChannelRegistry& channels() { return channels_; }
    QQuickWindow& window() { return window_; }
    QQmlEngine& qmlEngine() { return qmlEngine_; }

private:
    QString name_;
    ChannelRegistry& channels_;
    QQuickWindow& window_;
    QQmlEngine& qmlEngine_;
};

}  // namespace korvane::engine
