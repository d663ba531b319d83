/*
 * Holds the selected theme and whether a choice was confirmed. Both are read from the preferences
 * once, at construction, and each change is written back before changed() is emitted.
 */
#include "theme_controller.h"

#include "core/prefs/prefs.h"

namespace korvane {

using namespace Qt::StringLiterals;

namespace {

const QString kThemeKey = u"launcher.theme"_s;
const QString kChosenKey = u"launcher.themeChosen"_s;

}  // namespace

// A stored name that is missing or unknown falls back to the official theme, and a missing flag
// reads as not chosen.
ThemeController::ThemeController(Prefs& prefs, QObject* parent)
    : QObject(parent),
      prefs_(prefs),
      id_(themeIdFromName(prefs.string(kThemeKey).value_or(QString())).value_or(ThemeId::official)),
      chosen_(prefs.boolean(kChosenKey).value_or(false)) {}

void ThemeController::select(ThemeId id) {
    if (id == id_) {
        return;
    }
    id_ = id;
    prefs_.setString(kThemeKey, themeIdName(id_));
    Q_EMIT changed();
}

// Also writes the theme name, so a default that select() never stored gets saved on confirmation.
void ThemeController::markChosen() {
    chosen_ = true;
    prefs_.setBoolean(kChosenKey, true);
    prefs_.setString(kThemeKey, themeIdName(id_));
    Q_EMIT changed();
}

}  // namespace korvane
