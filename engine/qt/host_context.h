#pragma once

#include <QQmlEngine>
#include <QQuickWindow>
#include <QStringList>

#include <korvane/app_module.h>

#include "channels.h"

namespace korvane::engine {

// What the engine hands the application module's entry.
struct HostContext {
    QQmlEngine* qmlEngine = nullptr;
    QQuickWindow* window = nullptr;
    ChannelRegistry* channels = nullptr;
    QStringList arguments;
    QString dataFolder;  // absolute
};

using AppEntry = void (*)(const HostContext* context);

}  // namespace korvane::engine
