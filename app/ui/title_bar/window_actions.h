#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace korvane {

// The title bar's window operations, sent to the host's window manager. None waits for the
// window to answer; a window without a host (previews, tests without one) ignores them.
class WindowActions : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    using QObject::QObject;

    Q_INVOKABLE void minimize();
    // Asks whether the window is maximised at this moment, then restores or maximises it.
    Q_INVOKABLE void toggleMaximize();
    Q_INVOKABLE void close();
    // Moves the window with the pointer while the primary button stays down.
    Q_INVOKABLE void startDragging();
};

}  // namespace korvane
