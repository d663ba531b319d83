#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QVariant>

namespace korvane {

// The text, digit, time, tier and label helpers for QML, e.g. Kit.formatGrouped(balance).
class Kit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The value's ordinary text form (as JavaScript writes it) with Persian digits.
    Q_INVOKABLE static QString toPersianDigits(const QVariant& value);
    Q_INVOKABLE static QString toLatinDigits(const QString& text);
    Q_INVOKABLE static QString formatGrouped(qint64 n);
    // Empty for anything but a date.
    Q_INVOKABLE static QString timeAgo(const QVariant& moment);
    // A list of colours; a tier of null or undefined gives [a, b].
    Q_INVOKABLE static QVariantList tierColors(const QVariant& tierId, const QColor& a,
                                               const QColor& b);
    Q_INVOKABLE static QString scoreReasonLabel(const QString& key);
};

}  // namespace korvane
