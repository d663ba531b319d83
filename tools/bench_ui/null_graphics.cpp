// Preloaded into a Qt Quick program (LD_PRELOAD), makes its windows render through Qt's null
// graphics backend: the scene graph does all its work but draws nothing, so the program's CPU
// per frame is its own work without the rasteriser's. Qt 6.4 takes the null backend from the
// program only, not from the environment.

#include <QQuickWindow>

namespace {

[[gnu::constructor]] void useNullGraphics() {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Null);
}

}  // namespace
