#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QQuickItem>

#include "ui/backdrop/animation_gate.h"

namespace korvane {

// A repeating decorative motion of `period` ms for QML, advanced by the shared decorative
// ticker while `running` and while `item`'s window is shown: minimised or hidden, it stands
// still and costs nothing. Starting to run again begins a new period.
//   phase: 0 to 1 along the period, linearly.
//   swing: 0 to 1 in the first half and back to 0 in the second, each half on easeInOut.
class DecorativeClock : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* item READ item WRITE setItem NOTIFY itemChanged)
    Q_PROPERTY(bool running READ running WRITE setRunning NOTIFY runningChanged)
    Q_PROPERTY(int period READ period WRITE setPeriod NOTIFY periodChanged)
    Q_PROPERTY(double phase READ phase NOTIFY phaseChanged)
    Q_PROPERTY(double swing READ swing NOTIFY phaseChanged)
    Q_PROPERTY(bool advancing READ advancing NOTIFY advancingChanged)

public:
    explicit DecorativeClock(QObject* parent = nullptr);
    ~DecorativeClock() override;

    static double swingAt(double phase);

    QQuickItem* item() const { return gate_.item(); }
    void setItem(QQuickItem* item);
    bool running() const { return running_; }
    void setRunning(bool running);
    int period() const { return period_; }
    void setPeriod(int period);
    double phase() const;
    double swing() const { return swingAt(phase()); }
    // Joined to the ticker: running and shown.
    bool advancing() const { return joined_; }

Q_SIGNALS:
    void itemChanged();
    void runningChanged();
    void periodChanged();
    void phaseChanged();
    void advancingChanged();

private:
    void follow();
    void advance(qint64 elapsedUs);

    AnimationGate gate_;
    QMetaObject::Connection frames_;
    bool running_ = true;
    bool joined_ = false;
    int period_ = 1000;
    qint64 lastUs_ = 0;
    qint64 runUs_ = 0;
};

}  // namespace korvane
