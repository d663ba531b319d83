#pragma once

#include <QString>
#include <QVariantMap>

class QQmlComponent;
class QQuickItem;

namespace korvane {

// Makes the root view's item from its compiled component. Returns nullptr and says why in
// `error` when the component did not compile or made no item: Qt crashes when asked to create
// from a component that failed.
QQuickItem* createRootItem(QQmlComponent& component, const QVariantMap& properties, QString& error);

}  // namespace korvane
