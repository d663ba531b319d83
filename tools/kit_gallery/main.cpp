// The kit gallery. Without arguments: a window with every page and the five palettes.
//   --shots <folder>       one PNG per page and palette, then quit (run under an X display)
//   --handover <count>     measure <count> palette hand-overs on the page shown, then quit
//   --frames <ms>          measure the frames of the page shown for <ms> from its start, then quit
//   --page <name>          show this page first (and only it for --shots)

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <cstdio>

#include "core/prefs/prefs.h"
#include "core/theme/palette_scope.h"
#include "core/theme/theme_controller.h"
#include "gallery_loads.h"
#include "gallery_shots.h"
#include "main/fonts.h"

using namespace Qt::StringLiterals;

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);

    QCommandLineParser parser;
    const QCommandLineOption shots(u"shots"_s, u"Write PNGs into <folder>."_s, u"folder"_s);
    const QCommandLineOption handOver(u"handover"_s, u"Measure <count> hand-overs."_s, u"count"_s);
    const QCommandLineOption frames(u"frames"_s, u"Measure the page's frames for <ms>."_s, u"ms"_s);
    const QCommandLineOption only(u"page"_s, u"The page to show."_s, u"name"_s);
    parser.addOptions({shots, handOver, frames, only});
    parser.addHelpOption();
    parser.process(app);

    korvane::loadBundledFonts(QCoreApplication::applicationDirPath() + u"/data"_s);

    QStringList pages;
    for (const QString& file : QDir(u":/kit_gallery/pages"_s).entryList({u"*.qml"_s})) {
        pages.append(file.chopped(4));
    }
    if (parser.isSet(only) && parser.isSet(shots)) {
        pages = pages.filter(parser.value(only));
    }

    // The gallery keeps its theme choice in a throw-away store.
    QTemporaryDir storeFolder;
    const auto prefs = korvane::Prefs::openFile(storeFolder.filePath(u"gallery.ini"_s));
    korvane::ThemeController theme(*prefs);

    // The loads outlive the engine whose pages use them.
    korvane::GalleryLoads loads;
    QQmlApplicationEngine engine;
    engine.addImportPath(u"qrc:/qt/qml"_s);
    engine.rootContext()->setContextProperty(u"galleryLoads"_s, &loads);
    const bool headless = parser.isSet(shots) || parser.isSet(handOver) || parser.isSet(frames);
    engine.setInitialProperties(
        {{u"theme"_s, QVariant::fromValue(&theme)},
         {u"pageNames"_s, pages},
         {u"shotMode"_s, parser.isSet(shots)},
         {u"pageIndex"_s, std::max(0, static_cast<int>(pages.indexOf(parser.value(only))))}});
    engine.load(QUrl(u"qrc:/kit_gallery/Gallery.qml"_s));
    if (engine.rootObjects().isEmpty()) {
        return 1;
    }
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().constFirst());
    // The module's types are registered once it has been imported.
    auto* scope = engine.singletonInstance<korvane::PaletteScope*>(
        qmlTypeId("Korvane.App", 1, 0, "PaletteScope"));
    if (!headless) {
        return QGuiApplication::exec();
    }
    if (parser.isSet(frames)) {
        korvane::measureFrames(*window, parser.value(frames).toInt());
        return 0;
    }
    if (parser.isSet(handOver)) {
        korvane::measureHandOver(*window, *scope, parser.value(handOver).toInt());
        return 0;
    }
    QDir folder;
    folder.mkpath(parser.value(shots));
    return korvane::writeShots(*window, *scope, pages, QDir(parser.value(shots))) ? 0 : 1;
}
