#pragma once

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace korvane {

// ASCII digits become Persian digits; everything else is kept.
QString toPersianDigits(const QString& text);
QString toPersianDigits(qint64 value);

// Persian and Arabic-Indic digits become ASCII digits; nothing is removed.
QString toLatinDigits(const QString& text);

// Persian digits with the Arabic thousands separator between groups of three.
QString formatGrouped(qint64 n);

// How long before `now` the moment was, in Persian; empty for no moment.
QString timeAgo(const std::optional<QDateTime>& moment, const QDateTime& now);

// The gradient of a score tier, or [a, b] for any other tier.
QList<QColor> tierColors(const std::optional<QString>& tierId, const QColor& a, const QColor& b);

// The Persian label of a points or token reason; an unknown key with its "_" as spaces.
QString scoreReasonLabel(const QString& key);

}  // namespace korvane
