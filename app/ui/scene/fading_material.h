#pragma once

class QSGNode;

namespace korvane {

// Takes a geometry node's opaque material away, so that it draws with its fading one at full
// opacity too: the same pixels (the fading texture material multiplies by an opacity of 1), and
// a window that shows no other opaque texture links no GL program for one. Call it on what a
// painted item's updatePaintNode returns; returns `node`.
QSGNode* drawWithFadingMaterialOnly(QSGNode* node);

}  // namespace korvane
