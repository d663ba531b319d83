/*
 * Gives QML the palette list and forwards theme actions to the controller. The QPointer turns null
 * if the controller is destroyed, so every action then does nothing. preview only selects, confirm
 * only marks the theme chosen, and choose does both, selecting first.
 */
#include "theme_choices.h"

namespace korvane {

QVariantList ThemeChoices::palettes() const {
    QVariantList list;
    for (const LauncherPalette& palette : korvane::palettes()) {
        list.append(QVariant::fromValue(palette));
    }
    return list;
}

void ThemeChoices::setController(ThemeController* controller) {
    // Setting the same controller again emits nothing.
    if (controller_ == controller) {
        return;
    }
    controller_ = controller;
    Q_EMIT controllerChanged();
}

void ThemeChoices::preview(ThemeId id) {
    if (controller_ != nullptr) {
        controller_->select(id);
    }
}

void ThemeChoices::choose(ThemeId id) {
    if (controller_ != nullptr) {
        controller_->select(id);
        controller_->markChosen();
    }
}

void ThemeChoices::confirm() {
    if (controller_ != nullptr) {
        controller_->markChosen();
    }
}

}  // namespace korvane
