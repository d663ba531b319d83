#include "fonts.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>

namespace korvane {

void loadBundledFonts(const QString& dataFolder) {
    const QDir fonts(dataFolder + QStringLiteral("/assets/fonts"));
    const QStringList files =
        fonts.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files);
    for (const QString& file : files) {
        QFontDatabase::addApplicationFont(fonts.absoluteFilePath(file));
    }
    QFont text(kTextFontFamily);
    text.setHintingPreference(QFont::PreferNoHinting);
    QGuiApplication::setFont(text);
}

}  // namespace korvane
