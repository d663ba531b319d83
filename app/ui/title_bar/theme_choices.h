#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QVariantList>

#include "core/theme/theme_controller.h"

namespace korvane {

// The five themes to choose from, in theme order, and the ways a view applies one.
class ThemeChoices : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList palettes READ palettes CONSTANT)
    Q_PROPERTY(korvane::ThemeController* controller READ controller WRITE setController NOTIFY
                   controllerChanged)

public:
    using QObject::QObject;

    QVariantList palettes() const;
    ThemeController* controller() const { return controller_; }
    void setController(ThemeController* controller);

    // Applies and stores the theme, without confirming the first-run choice.
    Q_INVOKABLE void preview(korvane::ThemeId id);
    // Applies and stores the theme and confirms it as the user's choice.
    Q_INVOKABLE void choose(korvane::ThemeId id);
    // Confirms the current theme.
    Q_INVOKABLE void confirm();

Q_SIGNALS:
    void controllerChanged();

private:
    QPointer<ThemeController> controller_;
};

}  // namespace korvane
