/*
 * Wraps the theme contrast functions for QML. Lists from QML arrive as variants and are turned
 * into colours before readableShade or visibleShade weighs them. card builds its background list
 * by painting the glass over both page colours.
 */
#include "contrast_helpers.h"

#include "core/theme/contrast.h"

namespace korvane {

namespace {

QList<QColor> colours(const QVariantList& list) {
    QList<QColor> result;
    result.reserve(list.size());
    for (const QVariant& value : list) {
        result.append(value.value<QColor>());
    }
    return result;
}

}  // namespace

QVariantList Contrast::page(const LauncherPalette& palette) {
    return {palette.background, palette.surface};
}

QVariantList Contrast::card(const LauncherPalette& palette) {
    return paint({palette.glass}, page(palette));
}

QVariantList Contrast::paint(const QVariantList& tops, const QVariantList& behind) {
    QVariantList result;
    for (const QColor& top : colours(tops)) {
        // The result is every top over every background, top-major: two tops over two backgrounds
        // give four colours.
        for (const QColor& under : colours(behind)) {
            result.append(paintedOver(top, under));
        }
    }
    return result;
}

QColor Contrast::readable(const QColor& colour, const QVariantList& behind, double pixelSize,
                          const QColor& towards) {
    return readableShade(colour, colours(behind), readableRatio(pixelSize), towards);
}

QColor Contrast::visible(const QColor& fill, const QVariantList& behind, const QColor& towards) {
    return visibleShade(fill, colours(behind), kPlaceholderLightness, towards);
}

}  // namespace korvane
