/*
 * Holds the Steam completion form's Persian texts as inline constants. SteamCompletionTexts
 * publishes seven of them as CONSTANT properties of a QML singleton.
 */
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

// The texts of the Steam completion form. QML reads them through the SteamCompletionTexts
// singleton.
namespace korvane::steam_completion_texts {

using namespace Qt::StringLiterals;

inline const QString verified = u"استیم تأیید شد"_s;
// Not published to QML. SteamPendingFormModel uses it as the display name when the pending record
// has no persona name, so the view reads it through that model.
inline const QString defaultName = u"گیمر استیم"_s;
inline const QString question = u"این استیم هنوز به حسابی وصل نیست. چه کار کنیم؟"_s;
inline const QString wantNew = u"حساب جدید می‌خواهم"_s;
inline const QString linkExisting = u"حساب قبلی دارم؛ استیمم را وصل کن"_s;
inline const QString phoneExplain =
    u"برای ساخت حساب، شماره‌ی موبایلت لازم است (با کد پیامکی تأیید می‌شود)."_s;
inline const QString sendCodeButton = u"ارسال کد تأیید"_s;
inline const QString createButton = u"ساخت حساب و ورود"_s;

}  // namespace korvane::steam_completion_texts

namespace korvane {

// A default-constructible QObject that the engine can create as a singleton; none of its
// properties ever change.
class SteamCompletionTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString verified MEMBER verified_ CONSTANT)
    Q_PROPERTY(QString question MEMBER question_ CONSTANT)
    Q_PROPERTY(QString wantNew MEMBER wantNew_ CONSTANT)
    Q_PROPERTY(QString linkExisting MEMBER linkExisting_ CONSTANT)
    Q_PROPERTY(QString phoneExplain MEMBER phoneExplain_ CONSTANT)
    Q_PROPERTY(QString sendCodeButton MEMBER sendCodeButton_ CONSTANT)
    Q_PROPERTY(QString createButton MEMBER createButton_ CONSTANT)

public:
    using QObject::QObject;

private:
    // Each member is a copy of its namespace constant, made when the singleton is built.
    QString verified_ = steam_completion_texts::verified;
    QString question_ = steam_completion_texts::question;
    QString wantNew_ = steam_completion_texts::wantNew;
    QString linkExisting_ = steam_completion_texts::linkExisting;
    QString phoneExplain_ = steam_completion_texts::phoneExplain;
    QString sendCodeButton_ = steam_completion_texts::sendCodeButton;
    QString createButton_ = steam_completion_texts::createButton;
};

}  // namespace korvane
