/*
 * Creates the root item only from a component that has compiled. Either the component's errors or
 * a not-an-item message is reported through the out parameter.
 */
#include "root_view.h"

#include <QQmlComponent>
#include <QQuickItem>

namespace korvane {

QQuickItem* createRootItem(QQmlComponent& component, const QVariantMap& properties,
                           QString& error) {
    if (!component.isReady()) {
        error = component.errorString();
        return nullptr;
    }
    QObject* root = component.createWithInitialProperties(properties);
    auto* item = qobject_cast<QQuickItem*>(root);
    if (item == nullptr) {
        // Deleting a null result does nothing; a non-item object is discarded, so only an item is
        // ever returned.
        delete root;
        error = root == nullptr ? component.errorString()
                                : QStringLiteral("%1: the root view is not an item")
                                      .arg(component.url().toString());
    }
    return item;
}

}  // namespace korvane
