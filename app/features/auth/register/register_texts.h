/*
 * Holds the registration form's Persian texts as inline constants shared by C++ and QML.
 * RegisterTexts copies the labels and hints into members and publishes each as a CONSTANT property
 * of a QML singleton. The three error texts stay in C++ only and reach the view through
 * usernameError and the form model's setError calls.
 */
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

// The texts of the registration form. QML reads them through the RegisterTexts singleton.
namespace korvane::register_texts {

using namespace Qt::StringLiterals;

// Inline variables give one object per constant across every translation unit that includes this
// header.
inline const QString title = u"ساخت حساب جدید"_s;
inline const QString subtitle = u"چند ثانیه وقت بگذار و وارد دنیای کوروان شو؛ رایگان است."_s;
inline const QString tabPhone = u"با موبایل"_s;
inline const QString tabEmail = u"با ایمیل"_s;
inline const QString steamButton = u"ثبت‌نام با استیم"_s;
inline const QString haveAccount = u"حساب داری؟ "_s;
inline const QString loginLink = u"وارد شو"_s;
inline const QString usernameLabel = u"نام کاربری"_s;
inline const QString usernameHint = u"مثلاً gamer_ali"_s;
inline const QString referralLabel = u"کد معرف (اختیاری)"_s;
inline const QString referralHint = u"اگر دوستی دعوتت کرده"_s;
inline const QString sendCodeButton = u"ارسال کد تأیید"_s;
inline const QString createButton = u"ساخت حساب"_s;
inline const QString editAgain = u"برگشت و ویرایش اطلاعات"_s;
inline const QString passwordLabel = u"رمز عبور (حداقل ۸ نویسه)"_s;
// Not published to QML; usernameError returns it for any name the pattern rejects.
inline const QString usernameInvalid = u"نام کاربری باید ۳ تا ۳۰ حرف انگلیسی، عدد یا _ باشد"_s;
// Set by registerEmailTask when isValidEmail refuses the trimmed address.
inline const QString emailInvalid = u"ایمیل را درست وارد کن"_s;
// Set by registerEmailTask when the password has fewer than eight UTF-16 units.
inline const QString passwordShort = u"رمز عبور دست‌کم ۸ نویسه باشد"_s;

}  // namespace korvane::register_texts

namespace korvane {

// A default-constructible QObject, as a QML_SINGLETON type needs. Every property is CONSTANT, so
// QML never waits for a notify.
class RegisterTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString title MEMBER title_ CONSTANT)
    Q_PROPERTY(QString subtitle MEMBER subtitle_ CONSTANT)
    Q_PROPERTY(QString tabPhone MEMBER tabPhone_ CONSTANT)
    Q_PROPERTY(QString tabEmail MEMBER tabEmail_ CONSTANT)
    Q_PROPERTY(QString steamButton MEMBER steamButton_ CONSTANT)
    Q_PROPERTY(QString haveAccount MEMBER haveAccount_ CONSTANT)
    Q_PROPERTY(QString loginLink MEMBER loginLink_ CONSTANT)
    Q_PROPERTY(QString usernameLabel MEMBER usernameLabel_ CONSTANT)
    Q_PROPERTY(QString usernameHint MEMBER usernameHint_ CONSTANT)
    Q_PROPERTY(QString referralLabel MEMBER referralLabel_ CONSTANT)
    Q_PROPERTY(QString referralHint MEMBER referralHint_ CONSTANT)
    Q_PROPERTY(QString sendCodeButton MEMBER sendCodeButton_ CONSTANT)
    Q_PROPERTY(QString createButton MEMBER createButton_ CONSTANT)
    Q_PROPERTY(QString editAgain MEMBER editAgain_ CONSTANT)
    Q_PROPERTY(QString passwordLabel MEMBER passwordLabel_ CONSTANT)

public:
    using QObject::QObject;

private:
    // MEMBER properties need data members, so each constant is copied here once when the singleton
    // is built.
    QString title_ = register_texts::title;
    QString subtitle_ = register_texts::subtitle;
    QString tabPhone_ = register_texts::tabPhone;
    QString tabEmail_ = register_texts::tabEmail;
    QString steamButton_ = register_texts::steamButton;
    QString haveAccount_ = register_texts::haveAccount;
    QString loginLink_ = register_texts::loginLink;
    QString usernameLabel_ = register_texts::usernameLabel;
    QString usernameHint_ = register_texts::usernameHint;
    QString referralLabel_ = register_texts::referralLabel;
    QString referralHint_ = register_texts::referralHint;
    QString sendCodeButton_ = register_texts::sendCodeButton;
    QString createButton_ = register_texts::createButton;
    QString editAgain_ = register_texts::editAgain;
    QString passwordLabel_ = register_texts::passwordLabel;
};

}  // namespace korvane
