#include "fonts.h"

#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>

namespace korvane {
namespace {

// Registered by path, a font file is opened and mapped again by every thread that draws with
// it (the UI thread and the render thread each keep their own faces). Registered from one
// mapping held for the process, both read the same pages.
void addFontFromMapping(const QString& path) {
    auto* file = new QFile(path, qApp);
    const uchar* data = file->open(QIODevice::ReadOnly) ? file->map(0, file->size()) : nullptr;
    if (data == nullptr) {
        delete file;
        QFontDatabase::addApplicationFont(path);
        return;
    }
    QFontDatabase::addApplicationFontFromData(
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), file->size()));
}

}  // namespace

void loadBundledFonts(const QString& dataFolder) {
    const QDir fonts(dataFolder + QStringLiteral("/assets/fonts"));
    const QStringList files =
        fonts.entryList({QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files);
    for (const QString& file : files) {
        addFontFromMapping(fonts.absoluteFilePath(file));
    }
    QFont text(kTextFontFamily);
    text.setHintingPreference(QFont::PreferNoHinting);
    QGuiApplication::setFont(text);
}

}  // namespace korvane
