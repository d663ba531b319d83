#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace korvane {

class Prefs;

// The chosen colour theme. Placeholder: holds its place in the root until it is built.
class ThemeController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the root")
public:
    explicit ThemeController(Prefs& prefs, QObject* parent = nullptr) : QObject(parent), prefs_(prefs) {}

private:
    [[maybe_unused]] Prefs& prefs_;
};

}  // namespace korvane
