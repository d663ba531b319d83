#include "texture_atlas.h"

#include <QQuickWindow>

namespace korvane {
namespace {

constexpr char kAtlasSizeLimit[] = "QSG_ATLAS_SIZE_LIMIT";

}  // namespace

void keepImagesOutOfTextureAtlas(QQuickWindow& window) {
    if (qEnvironmentVariableIsSet(kAtlasSizeLimit)) {
        return;
    }
    // No image is smaller than a limit of zero, so none goes into the atlas. The scene graph
    // reads the limit once, when it starts on the render thread.
    qputenv(kAtlasSizeLimit, "0");
    QObject::connect(
        &window, &QQuickWindow::sceneGraphInitialized, &window, [] { qunsetenv(kAtlasSizeLimit); },
        Qt::DirectConnection);
}

}  // namespace korvane
