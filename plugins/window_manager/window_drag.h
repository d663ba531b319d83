#pragma once

#include <QObject>
#include <QPoint>

class QWindow;

namespace korvane::plugins {

// Moves a window with the pointer while the primary button that was pressed in it stays down,
// and stops on its release. It watches the window's presses, so a drag that starts once the
// pointer has passed the drag threshold still keeps the point first pressed under the pointer.
class WindowDrag : public QObject {
public:
    explicit WindowDrag(QWindow& window);

    // Starts following the pointer; false when the primary button is no longer down or the
    // window is maximised or full screen.
    bool start();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void follow(QPointF pointer);

    QWindow& window_;
    bool pressed_ = false;
    bool dragging_ = false;
    QPointF pressPointer_;
    QPoint pressWindow_;
    QPointF lastPointer_;
};

}  // namespace korvane::plugins
