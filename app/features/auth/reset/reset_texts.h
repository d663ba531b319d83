/*
 * Holds the reset form's Persian texts as inline constants. ResetTexts copies nine of them into
 * members that a QML singleton publishes as CONSTANT properties. The two error texts, phoneInvalid
 * and newPasswordShort, are not published and reach the view only through the form model's
 * setError.
 */
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

// The texts of the password reset form. QML reads them through the ResetTexts singleton.
namespace korvane::reset_texts {

using namespace Qt::StringLiterals;

inline const QString title = u"بازیابی رمز عبور"_s;
inline const QString subtitle =
    u"کد بازیابی را روی شماره‌ی ثبت‌شده‌ی حسابت می‌فرستیم."_s;
inline const QString backToLogin = u"بازگشت به ورود"_s;
inline const QString sendCodeButton = u"ارسال کد بازیابی"_s;
inline const QString newPasswordLabel = u"رمز عبور تازه"_s;
inline const QString changeButton = u"تغییر رمز"_s;
inline const QString successTitle = u"رمز عبورت عوض شد"_s;
inline const QString successText = u"حالا با رمز تازه وارد شو."_s;
inline const QString goToLogin = u"رفتن به ورود"_s;
// requestTask sets this in place of the shared auth phone message used by the other forms.
inline const QString phoneInvalid =
    u"شماره‌ی موبایلِ ثبت‌شده روی حسابت را وارد کن"_s;
// Set by confirmTask when the new password has fewer than eight UTF-16 units.
inline const QString newPasswordShort = u"رمز تازه دست‌کم ۸ نویسه باشد"_s;

}  // namespace korvane::reset_texts

namespace korvane {

// The QML engine builds it as a singleton through its default constructor; each member copies its
// constant once.
class ResetTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString title MEMBER title_ CONSTANT)
    Q_PROPERTY(QString subtitle MEMBER subtitle_ CONSTANT)
    Q_PROPERTY(QString backToLogin MEMBER backToLogin_ CONSTANT)
    Q_PROPERTY(QString sendCodeButton MEMBER sendCodeButton_ CONSTANT)
    Q_PROPERTY(QString newPasswordLabel MEMBER newPasswordLabel_ CONSTANT)
    Q_PROPERTY(QString changeButton MEMBER changeButton_ CONSTANT)
    Q_PROPERTY(QString successTitle MEMBER successTitle_ CONSTANT)
    Q_PROPERTY(QString successText MEMBER successText_ CONSTANT)
    Q_PROPERTY(QString goToLogin MEMBER goToLogin_ CONSTANT)

public:
    using QObject::QObject;

private:
    QString title_ = reset_texts::title;
    QString subtitle_ = reset_texts::subtitle;
    QString backToLogin_ = reset_texts::backToLogin;
    QString sendCodeButton_ = reset_texts::sendCodeButton;
    QString newPasswordLabel_ = reset_texts::newPasswordLabel;
    QString changeButton_ = reset_texts::changeButton;
    QString successTitle_ = reset_texts::successTitle;
    QString successText_ = reset_texts::successText;
    QString goToLogin_ = reset_texts::goToLogin;
};

}  // namespace korvane
