/*
 * Keeps one table of named animation curves and serves it two ways: as QEasingCurve objects for
 * C++ and as control-point lists for the QML singleton. A Bezier curve is looked up in bezierOf
 * and either added as one cubic segment ending at (1, 1) or returned as six numbers; elasticOut is
 * handled apart with a fixed period.
 */
#include "easing_curves.h"

#include <QPointF>

namespace korvane {

namespace {

constexpr double kElasticPeriod = 0.4;

struct Bezier {
    double x1, y1, x2, y2;
};

// elasticOut has no Bezier form and falls through to the linear points (0, 0) and (1, 1);
// easingCurve never asks for it here.
Bezier bezierOf(Curve curve) {
    switch (curve) {
        case Curve::easeIn:
            return {0.42, 0.0, 1.0, 1.0};
        case Curve::easeOut:
            return {0.0, 0.0, 0.58, 1.0};
        case Curve::easeInOut:
            return {0.42, 0.0, 0.58, 1.0};
        case Curve::easeInCubic:
            return {0.55, 0.055, 0.675, 0.19};
        case Curve::easeOutCubic:
            return {0.215, 0.61, 0.355, 1.0};
        case Curve::easeInOutCubic:
            return {0.645, 0.045, 0.355, 1.0};
        case Curve::easeOutBack:
            return {0.175, 0.885, 0.32, 1.275};
        case Curve::elasticOut:
            break;
    }
    return {0.0, 0.0, 1.0, 1.0};
}

// The control list of QML's easing.bezierCurve: both control points, then the end point.
QVariantList controlList(Curve curve) {
    const Bezier b = bezierOf(curve);
    // E.g. easeInOut gives [0.42, 0, 0.58, 1, 1, 1].
    return {b.x1, b.y1, b.x2, b.y2, 1.0, 1.0};
}

}  // namespace

QEasingCurve easingCurve(Curve curve) {
    if (curve == Curve::elasticOut) {
        QEasingCurve elastic(QEasingCurve::OutElastic);
        elastic.setAmplitude(1.0);
        // The same period that QML reads from Curves.elasticPeriod, so both sides animate alike.
        elastic.setPeriod(kElasticPeriod);
        return elastic;
    }
    const Bezier b = bezierOf(curve);
    QEasingCurve bezier(QEasingCurve::BezierSpline);
    bezier.addCubicBezierSegment(QPointF(b.x1, b.y1), QPointF(b.x2, b.y2), QPointF(1.0, 1.0));
    return bezier;
}

QVariantList Curves::easeIn() {
    return controlList(Curve::easeIn);
}
QVariantList Curves::easeOut() {
    return controlList(Curve::easeOut);
}
QVariantList Curves::easeInOut() {
    return controlList(Curve::easeInOut);
}
QVariantList Curves::easeInCubic() {
    return controlList(Curve::easeInCubic);
}
QVariantList Curves::easeOutCubic() {
    return controlList(Curve::easeOutCubic);
}
QVariantList Curves::easeInOutCubic() {
    return controlList(Curve::easeInOutCubic);
}
QVariantList Curves::easeOutBack() {
    return controlList(Curve::easeOutBack);
}
double Curves::elasticPeriod() {
    return kElasticPeriod;
}

}  // namespace korvane
