#pragma once

class QQuickWindow;

namespace korvane {

// Gives every image of the window a texture of its own. Qt packs small images into one shared
// texture the size of the window rounded up to powers of two (2048 x 1024, 8 MB, all of it
// resident under software GL), though our few small images are fed to shaders, which copy
// them out of it again. Call before the window is first shown; children started later do not
// inherit the setting.
void keepImagesOutOfTextureAtlas(QQuickWindow& window);

}  // namespace korvane
