/*
 * Exposes the current palette to QML and animates theme changes. When the attached controller
 * reports a change, the scope blends from what it shows now to the controller's palette over
 * kHandOverMs, with easing, and emits paletteChanged on every tick.
 */
#include "palette_scope.h"

#include "core/curves/easing_curves.h"

namespace korvane {

PaletteScope::PaletteScope(QObject* parent)
    : QObject(parent), from_(paletteFor(ThemeId::official)), to_(from_), current_(from_) {
    anim_.setDuration(kHandOverMs);
    anim_.setStartValue(0.0);
    anim_.setEndValue(1.0);
    connect(&anim_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& value) { onTick(value.toDouble()); });
    // Fires on every animation state change, so QML learns both when a blend starts and when it
    // stops.
    connect(&anim_, &QAbstractAnimation::stateChanged, this, &PaletteScope::blendingChanged);
}

QVariantList PaletteScope::palettes() {
    QVariantList all;
    for (const LauncherPalette& palette : korvane::palettes()) {
        all.append(QVariant::fromValue(palette));
    }
    return all;
}

LauncherPalette PaletteScope::paletteFor(ThemeId id) {
    return korvane::paletteFor(id);
}

void PaletteScope::setController(ThemeController* controller) {
    if (controller == controller_) {
        return;
    }
    if (controller_ != nullptr) {
        // Drops every connection from the old controller to this scope.
        disconnect(controller_, nullptr, this, nullptr);
    }
    controller_ = controller;
    // Stopped so that a running blend cannot overwrite the palette the new controller sets.
    anim_.stop();
    if (controller_ != nullptr) {
        connect(controller_, &ThemeController::changed, this, &PaletteScope::onTheme);
        // A new controller's palette is shown at once, without animation.
        current_ = controller_->palette();
        from_ = current_;
        to_ = current_;
        Q_EMIT paletteChanged();
    }
    Q_EMIT controllerChanged();
}

void PaletteScope::onTheme() {
    // Starting from what is shown means a change in mid-blend continues from the current mix
    // instead of jumping.
    from_ = current_;
    to_ = controller_->palette();
    anim_.stop();
    anim_.start();
}

void PaletteScope::onTick(double linear) {
    // The curve is built once. Linear progress 0.25 eases to 0.0625, and 0.5 stays 0.5.
    static const QEasingCurve curve = easingCurve(Curve::easeInOutCubic);
    current_ = LauncherPalette::lerp(from_, to_, curve.valueForProgress(linear));
    Q_EMIT paletteChanged();
}

}  // namespace korvane
