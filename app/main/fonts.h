#pragma once

#include <QString>

namespace korvane {

inline const QString kTextFontFamily = QStringLiteral("Vazirmatn");
inline const QString kIconFontFamily = QStringLiteral("Material Icons Round");

// Loads the bundled fonts (one static file per text weight, the round icon font) from the
// module's asset folder and makes the text family the application's default.
void loadBundledFonts(const QString& dataFolder);

}  // namespace korvane
