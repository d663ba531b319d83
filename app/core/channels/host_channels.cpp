/*
 * Stores the channel registry as a dynamic property of the QML engine and reads it back, giving
 * nullptr for a null engine, an unset property or an object of another type.
 */
#include "host_channels.h"

#include <QQmlEngine>

namespace korvane {
namespace {

constexpr char kProperty[] = "korvaneHostChannels";

}  // namespace

void setHostChannels(QQmlEngine& engine, engine::ChannelRegistry& channels) {
    engine.setProperty(kProperty, QVariant::fromValue<QObject*>(&channels));
}

engine::ChannelRegistry* hostChannels(const QQmlEngine* engine) {
    if (engine == nullptr) {
        return nullptr;
    }
    return qobject_cast<engine::ChannelRegistry*>(engine->property(kProperty).value<QObject*>());
}

}  // namespace korvane
