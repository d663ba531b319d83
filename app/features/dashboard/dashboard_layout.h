#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

namespace korvane {

// The dashboard's layout rules, for QML.
class DashboardLayout : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    static constexpr int kTwoColumnWidth = 900;
    static constexpr int kRevealStepMs = 90;
    static constexpr int kTwoTilesWidth = 640;

    using QObject::QObject;

    // Two columns of cards on a page this wide.
    Q_INVOKABLE static bool twoColumns(double width) { return width >= kTwoColumnWidth; }
    // The entrance delay of the card at `step` of its column's stagger.
    Q_INVOKABLE static int revealDelay(int step) { return step * kRevealStepMs; }
    // Stat tiles per row in a stats row this wide.
    Q_INVOKABLE static int statTilesPerRow(double width) { return width >= kTwoTilesWidth ? 2 : 1; }
};

}  // namespace korvane
