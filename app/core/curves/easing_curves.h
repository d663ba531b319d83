#pragma once

#include <QtQml/qqmlregistration.h>
#include <QEasingCurve>
#include <QObject>
#include <QVariantList>

namespace korvane {

// The named curves. The cubic ones are the standard Bezier definitions (Qt's built-in
// polynomial curves of the same names differ slightly); elasticOut is an elastic curve of
// period 0.4.
enum class Curve {
    easeIn,
    easeOut,
    easeInOut,
    easeInCubic,
    easeOutCubic,
    easeInOutCubic,
    easeOutBack,
    elasticOut,
};

QEasingCurve easingCurve(Curve curve);

// The same table for QML: for a Bezier curve
//   easing.type: Easing.BezierSpline; easing.bezierCurve: Curves.easeOutCubic
// and for elasticOut
//   easing.type: Easing.OutElastic; easing.period: Curves.elasticPeriod
class Curves : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVariantList easeIn READ easeIn CONSTANT)
    Q_PROPERTY(QVariantList easeOut READ easeOut CONSTANT)
    Q_PROPERTY(QVariantList easeInOut READ easeInOut CONSTANT)
    Q_PROPERTY(QVariantList easeInCubic READ easeInCubic CONSTANT)
    Q_PROPERTY(QVariantList easeOutCubic READ easeOutCubic CONSTANT)
    Q_PROPERTY(QVariantList easeInOutCubic READ easeInOutCubic CONSTANT)
    Q_PROPERTY(QVariantList easeOutBack READ easeOutBack CONSTANT)
    Q_PROPERTY(double elasticPeriod READ elasticPeriod CONSTANT)

public:
    using QObject::QObject;

    static QVariantList easeIn();
    static QVariantList easeOut();
    static QVariantList easeInOut();
    static QVariantList easeInCubic();
    static QVariantList easeOutCubic();
    static QVariantList easeInOutCubic();
    static QVariantList easeOutBack();
    static double elasticPeriod();
};

}  // namespace korvane
