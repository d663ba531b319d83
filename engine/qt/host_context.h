#pragma once

#include <QQmlEngine>
#include <QQuickWindow>
#include <QStringList>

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

// The module's exported entry, and the module's file name (without prefix or suffix).
inline constexpr char kAppEntrySymbol[] = "korvane_app_entry";
inline constexpr char kAppModuleName[] = "korvane_app";

}  // namespace korvane::engine
