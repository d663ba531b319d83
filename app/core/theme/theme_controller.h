#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>

#include "core/theme/launcher_palette.h"

namespace korvane {

class Prefs;

// The chosen theme and whether a choice was ever confirmed, both kept in the preferences.
class ThemeController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the root")
    Q_PROPERTY(korvane::ThemeId id READ id NOTIFY changed)
    Q_PROPERTY(bool chosen READ chosen NOTIFY changed)
    Q_PROPERTY(korvane::LauncherPalette palette READ palette NOTIFY changed)

public:
    explicit ThemeController(Prefs& prefs, QObject* parent = nullptr);

    ThemeId id() const { return id_; }
    bool chosen() const { return chosen_; }
    LauncherPalette palette() const { return paletteFor(id_); }

    // Switches to another theme; the current one does nothing.
    Q_INVOKABLE void select(korvane::ThemeId id);
    // Confirms the current theme; always notifies.
    Q_INVOKABLE void markChosen();

Q_SIGNALS:
    void changed();

private:
    Prefs& prefs_;
    ThemeId id_;
    bool chosen_;
};

}  // namespace korvane
