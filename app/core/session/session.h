#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace korvane {

class Prefs;

// The signed-in account. Placeholder: holds its place in the root until it is built.
class Session : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the root")
public:
    explicit Session(Prefs& prefs, QObject* parent = nullptr) : QObject(parent), prefs_(prefs) {}

private:
    [[maybe_unused]] Prefs& prefs_;
};

}  // namespace korvane
