/*
 * Gives QML the theme picker's fixed Persian texts through a single singleton: three constant
 * properties read straight from fields, and a static function that builds the continue button's
 * label.
 */
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

namespace korvane {

// The theme picker's texts, for QML.
class ThemePickerTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString title MEMBER title_ CONSTANT)
    Q_PROPERTY(QString subtitle MEMBER subtitle_ CONSTANT)
    Q_PROPERTY(QString footnote MEMBER footnote_ CONSTANT)

public:
    using QObject::QObject;

    // The continue button's label for the theme of that name.
    Q_INVOKABLE static QString continueLabel(const QString& themeName) {
        // The theme's name is set, as given, between « and » after the fixed prefix.
        return QStringLiteral("ادامه با تم «") + themeName + QStringLiteral("»");
    }

private:
    // With MEMBER and CONSTANT, QML reads these fields directly and is never told of a change.
    QString title_ = QStringLiteral("تم لانچرت را انتخاب کن");
    QString subtitle_ = QStringLiteral(
        "ظاهر لانچر دقیقاً مال خودت می‌شود؛ با کلیک روی هر تم همین حالا نتیجه را "
        "می‌بینی.");
    QString footnote_ = QStringLiteral(
        "هر وقت خواستی از دکمه‌ی پالت بالای پنجره تم را عوض "
        "کن.");
};

}  // namespace korvane
