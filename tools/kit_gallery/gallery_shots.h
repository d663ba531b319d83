#pragma once

#include <QDir>
#include <QQuickWindow>
#include <QStringList>

namespace korvane {

class PaletteScope;

// Writes <folder>/<page>-<theme>.png for every page in every palette. False when a page could
// not be shown or a file not written.
bool writeShots(QQuickWindow& gallery, PaletteScope& scope, const QStringList& pages,
                const QDir& folder);

// Runs `count` hand-overs through the five palettes on the page shown and prints the frame
// intervals and the time each frame took to prepare and draw.
void measureHandOver(QQuickWindow& gallery, PaletteScope& scope, int count);

// Records the frames of the page shown for the given time from now and prints the same figures.
void measureFrames(QQuickWindow& gallery, int milliseconds);

}  // namespace korvane
