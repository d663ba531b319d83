#pragma once

#include <QList>
#include <QQuickItem>
#include <QString>

namespace korvane::test {

// The items named `name` under `root` in the visual tree, in tree order. Repeater delegates
// and the content of popups are found here, though they are no QObject children of their views.
inline QList<QQuickItem*> itemsNamed(QQuickItem* root, const QString& name) {
    QList<QQuickItem*> found;
    QList<QQuickItem*> pending{root};
    while (!pending.isEmpty()) {
        QQuickItem* next = pending.takeFirst();
        if (next->objectName() == name) {
            found.append(next);
        }
        pending = next->childItems() + pending;
    }
    return found;
}

// Whether every entrance (a Reveal) under `root` has played to its end: what a test of a
// screen at rest waits for, rather than for the entrances' time.
inline bool entrancesEnded(QQuickItem* root) {
    QList<QQuickItem*> pending{root};
    while (!pending.isEmpty()) {
        QQuickItem* next = pending.takeFirst();
        if (QByteArrayView(next->metaObject()->className()).startsWith("Reveal_QMLTYPE") &&
            next->property("progress").toDouble() < 1) {
            return false;
        }
        pending += next->childItems();
    }
    return true;
}

}  // namespace korvane::test
