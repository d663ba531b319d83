#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace korvane {

// The self-updater. Placeholder: holds its place in the root until it is built.
class Updater : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the root")
public:
    explicit Updater(QObject* parent = nullptr) : QObject(parent) {}
};

}  // namespace korvane
