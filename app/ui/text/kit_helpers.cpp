/*
 * Exposes the text and tier helpers to QML under Kit, converting QML variants into the types those
 * helpers take.
 */
#include "kit_helpers.h"

#include <QDateTime>

#include "ui/text/text_helpers.h"

namespace korvane {

QString Kit::toPersianDigits(const QVariant& value) {
    return korvane::toPersianDigits(value.toString());
}

QString Kit::toLatinDigits(const QString& text) {
    return korvane::toLatinDigits(text);
}

QString Kit::formatGrouped(qint64 n) {
    return korvane::formatGrouped(n);
}

QString Kit::timeAgo(const QVariant& moment) {
    // Anything but a date-time, an undefined value included, yields an empty string.
    if (moment.typeId() != QMetaType::QDateTime) {
        return {};
    }
    return korvane::timeAgo(moment.toDateTime(), QDateTime::currentDateTimeUtc());
}

QVariantList Kit::tierColors(const QVariant& tierId, const QColor& a, const QColor& b) {
    // A non-string tier id becomes nullopt, so the helper gets no tier rather than a converted
    // value.
    const std::optional<QString> tier =
        tierId.typeId() == QMetaType::QString ? std::optional(tierId.toString()) : std::nullopt;
    QVariantList colours;
    for (const QColor& colour : korvane::tierColors(tier, a, b)) {
        colours.append(colour);
    }
    return colours;
}

QString Kit::scoreReasonLabel(const QString& key) {
    return korvane::scoreReasonLabel(key);
}

}  // namespace korvane
