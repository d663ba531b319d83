#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

namespace korvane {

// The text of a counter at an animated value: the nearest whole number (halves away from
// zero), grouped in Persian digits, then the suffix.
QString countText(double shown, const QString& suffix);

// A bar's target fraction: the value limited to [0, 1]; not a number counts as 0.
double barFraction(double value);

// The fill's width at fraction f of a track: never thinner than a round dot while f > 0.
double barFillWidth(double f, double trackWidth, double thickness);

// The same rules for QML.
class DisplayHelpers : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static QString countText(double shown, const QString& suffix) {
        return korvane::countText(shown, suffix);
    }
    Q_INVOKABLE static double barFraction(double value) { return korvane::barFraction(value); }
    Q_INVOKABLE static double barFillWidth(double f, double trackWidth, double thickness) {
        return korvane::barFillWidth(f, trackWidth, thickness);
    }
};

}  // namespace korvane
