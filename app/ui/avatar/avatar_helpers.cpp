/*
 * Free functions for a user's avatar, and a QML singleton that wraps them.
 */
#include "avatar_helpers.h"

#include <QTextBoundaryFinder>

#include <algorithm>

#include "core/api/media_url.h"
#include "ui/text/text_helpers.h"

using namespace Qt::StringLiterals;

namespace korvane {

QString avatarInitial(const QString& name) {
    if (name.isEmpty()) {
        return u"؟"_s;
    }
    // The first grapheme boundary spans a whole user-perceived character, such as a base letter
    // with its marks. When no boundary is found, one code unit is taken.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, name);
    const qsizetype end = graphemes.toNextBoundary();
    return name.left(end > 0 ? end : 1);
}

QUrl avatarPhotoUrl(const QString& imageUrl) {
    const auto resolved = resolveMediaUrl(imageUrl);
    if (!resolved) {
        return {};
    }
    const QUrl url(*resolved);
    const QString scheme = url.scheme();
    // An unparsable address, a scheme other than http or https, or a missing host yields an empty
    // URL.
    if (!url.isValid() || (scheme != u"http"_s && scheme != u"https"_s) || url.host().isEmpty()) {
        return {};
    }
    return url;
}

QList<QColor> avatarRingColors(const QString& ringStyle, const QColor& accent,
                               const QColor& accent2) {
    QList<QColor> colors = tierColors(ringStyle, accent, accent2);
    // For example, [a, b] becomes [a, b, a], so the sweep ends on the colour it starts with. Other
    // counts pass through unchanged.
    if (colors.size() == 2) {
        colors.append(colors.first());
    }
    return colors;
}

double avatarRingWidth(double size, bool ring) {
    // The width is 4.5% of the diameter with a floor of 2: a size of 100 gives 4.5, and a size of
    // 40 gives 2.
    return ring ? std::max(0.045 * size, 2.0) : 0.0;
}

QVariantList AvatarHelpers::ringColors(const QString& ringStyle, const QColor& accent,
                                       const QColor& accent2) {
    QVariantList list;
    for (const QColor& color : avatarRingColors(ringStyle, accent, accent2)) {
        list.append(color);
    }
    return list;
}

}  // namespace korvane
