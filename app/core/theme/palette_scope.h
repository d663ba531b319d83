#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QVariantAnimation>
#include <QVariantList>

#include "core/theme/launcher_palette.h"
#include "core/theme/theme_controller.h"

namespace korvane {

// The palette every view reads its colours from, and the theme controller. From any QML file:
//   color: PaletteScope.palette.accent
// Each notification of the controller blends from the palette on screen (possibly itself a
// blend) to the controller's palette over the hand-over time; every frame of the blend is a new
// `palette`, so every binding to it follows frame by frame. Only colours change on a frame.
class PaletteScope : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(korvane::LauncherPalette palette READ palette NOTIFY paletteChanged)
    Q_PROPERTY(korvane::ThemeController* controller READ controller WRITE setController NOTIFY
                   controllerChanged)
    Q_PROPERTY(bool blending READ blending NOTIFY blendingChanged)
    // The five palettes in theme order (theme menu, picker).
    Q_PROPERTY(QVariantList palettes READ palettes CONSTANT)

public:
    static constexpr int kHandOverMs = 650;

    explicit PaletteScope(QObject* parent = nullptr);

    const LauncherPalette& palette() const { return current_; }
    ThemeController* controller() const { return controller_; }
    bool blending() const { return anim_.state() == QAbstractAnimation::Running; }
    static QVariantList palettes();
    Q_INVOKABLE static korvane::LauncherPalette paletteFor(korvane::ThemeId id);

    // Set once by the root; the palette takes the controller's at once, without a blend.
    void setController(ThemeController* controller);

Q_SIGNALS:
    void paletteChanged();
    void controllerChanged();
    void blendingChanged();

private:
    void onTheme();
    void onTick(double linear);

    QPointer<ThemeController> controller_;
    QVariantAnimation anim_;
    LauncherPalette from_;
    LauncherPalette to_;
    LauncherPalette current_;
};

}  // namespace korvane
