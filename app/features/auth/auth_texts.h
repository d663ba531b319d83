/*
 * Keeps every user-visible text of the sign-in screen and its forms in one place, in two layers.
 * The namespace holds plain QString constants that C++ reads directly, as the login form does for
 * its validation errors and its code line. The AuthTexts QML singleton copies each constant into a
 * read-only property that QML reads. QML only ever sees those copies, so each wording lives once,
 * in its namespace constant. A new text needs three edits: the constant, a Q_PROPERTY line and the
 * member that property names.
 */
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

// The texts of the sign-in screen and its forms. QML reads them through the AuthTexts singleton.
namespace korvane::auth_texts {

using namespace Qt::StringLiterals;

// Being inline, each constant is one object shared by every translation unit that includes this
// header, so C++ callers and the singleton read the same value. The _s literal from
// Qt::StringLiterals builds each QString straight from its UTF-16 text.
inline const QString genericError = u"مشکلی پیش آمد؛ دوباره تلاش کن"_s;
inline const QString phoneLabel = u"شماره‌ی موبایل"_s;
// resendWaitBefore ends with a space and resendWaitAfter begins with one, so whatever is placed
// between them needs no padding of its own.
inline const QString resendWaitBefore = u"ارسال دوباره‌ی کد تا "_s;
inline const QString resendWaitAfter = u" ثانیه دیگر"_s;
inline const QString resendLink = u"ارسال دوباره‌ی کد"_s;
inline const QString orLabel = u"یا"_s;
// The literal is broken across two lines only for width; it is one string.
inline const QString linkNotice =
    u"برای وصل‌شدن استیم، با حساب قبلی‌ات وارد شو."_s;
// The Steam texts are kept apart from the form errors further down because Steam failures appear
// in the screen model's own banner, its error property, and not in a form.
inline const QString steamConflict = u"این استیم به حساب دیگری وصل است."_s;
inline const QString steamTimeout = u"زمان ورود با استیم تمام شد؛ دوباره تلاش کن."_s;
inline const QString steamBrowser = u"مرورگر باز نشد؛ دوباره تلاش کن."_s;
inline const QString steamFailed = u"ورود با استیم کامل نشد؛ دوباره تلاش کن."_s;
// waitingLine1 and waitingLine2 are two separate strings, each its own property, so the view lays
// them out independently.
inline const QString waitingTitle = u"ورود را در مرورگر کامل کن"_s;
inline const QString waitingLine1 =
    u"صفحه‌ی ورود استیم در مرورگرت باز شد. بعد از تأیید، خودکار به همین‌جا برمی‌گردی."_s;
inline const QString waitingLine2 =
    u"رمز استیمت را فقط در سایت خودِ استیم وارد می‌کنی، نه در لانچر."_s;
inline const QString cancel = u"انصراف"_s;
// The headline comes in two constants, and the feature texts come as numbered title and text pairs
// from 0 to 4. Another feature needs a new pair here, two Q_PROPERTY lines and two members below.
inline const QString heroHeadline1 = u"همه‌ی دنیای بازی،"_s;
inline const QString heroHeadline2 = u"در یک لانچر"_s;
inline const QString heroTagline =
    u"بزرگ‌ترین پلتفرم گیمینگ ایران حالا روی دسکتاپ؛ سریع، زیبا و کاملاً فارسی."_s;
inline const QString feature0Title = u"فارسی‌ساز بازی‌ها"_s;
inline const QString feature0Text =
    u"پچ فارسی بازی‌هایت را یک‌جا دانلود، نصب و به‌روز نگه دار؛ با دانلود قابل توقف و ادامه."_s;
inline const QString feature1Title = u"همبازی‌های آنلاین"_s;
inline const QString feature1Text =
    u"ببین دوستانت کدام بازی را می‌کنند و با یک کلیک به لابی‌شان بپیوند."_s;
inline const QString feature2Title = u"دانلود پارت‌به‌پارت"_s;
inline const QString feature2Text =
    u"لینک‌های سریع، رمز فایل و حجم هر بخش؛ همه مرتب و بدون سردرگمی."_s;
inline const QString feature3Title = u"بازار آیتم استیم"_s;
inline const QString feature3Text =
    u"خرید و فروش امن آیتم‌ها با امانی‌داری پلتفرم، با قیمت تومان و توکن."_s;
inline const QString feature4Title = u"ماموریت و جایزه"_s;
inline const QString feature4Text =
    u"با بازی و فعالیت توکن بگیر و آن را به جایزه‌ی واقعی تبدیل کن."_s;
// The texts from here down belong to the login form: its title, its two tabs, its fields, links
// and buttons.
inline const QString loginTitle = u"خوش برگشتی!"_s;
inline const QString loginSubtitle =
    u"وارد حسابت شو تا بازی‌ها، فارسی‌سازها و همبازی‌هایت آماده باشند."_s;
inline const QString tabPassword = u"ایمیل و رمز"_s;
inline const QString tabSms = u"کد پیامکی"_s;
inline const QString emailLabel = u"ایمیل"_s;
inline const QString passwordLabel = u"رمز عبور"_s;
inline const QString forgotLink = u"رمز عبورم را فراموش کرده‌ام"_s;
inline const QString loginButton = u"ورود"_s;
inline const QString sendCodeButton = u"ارسال کد ورود"_s;
// codeLineBefore and codeLineAfter wrap the phone number in codeLine, which turns the number into
// Persian digits before joining. Each keeps the space that faces the number. The five-digit code
// they name matches the exact length that verifyOtpTask requires.
inline const QString codeLineBefore = u"کد ۵ رقمی که به "_s;
inline const QString codeLineAfter = u" پیامک شد را وارد کن"_s;
inline const QString verifyButton = u"تأیید و ورود"_s;
inline const QString changeNumber = u"شماره را عوض می‌کنم"_s;
inline const QString steamButton = u"ورود با استیم"_s;
// noAccount ends with a space, so registerLink can follow it directly as a separate clickable
// part.
inline const QString noAccount = u"حساب نداری؟ "_s;
inline const QString registerLink = u"ثبت‌نام کن"_s;
// LoginFormModel sets these three errors itself, before any request goes out. It sets
// emailPasswordMissing when the trimmed e-mail or the password is empty, and phoneInvalid when
// normalizePhone rejects the number. It sets codeIncomplete when the number does not normalize or
// the typed code is not exactly five characters long.
inline const QString emailPasswordMissing = u"ایمیل و رمز عبور را وارد کن"_s;
inline const QString phoneInvalid =
    u"شماره‌ی موبایل را مثل 09121234567 وارد کن"_s;
inline const QString codeIncomplete = u"کد ۵ رقمی را کامل وارد کن"_s;

}  // namespace korvane::auth_texts

namespace korvane {

// A QML singleton that exposes each constant as a MEMBER property, which moc reads straight from
// the field with no getter. CONSTANT tells QML that no change signal will ever come, so bindings
// read each value once. The inherited QObject constructor makes the class default-constructible,
// which the engine needs to create the singleton.
class AuthTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString genericError MEMBER genericError_ CONSTANT)
    Q_PROPERTY(QString phoneLabel MEMBER phoneLabel_ CONSTANT)
    Q_PROPERTY(QString resendWaitBefore MEMBER resendWaitBefore_ CONSTANT)
    Q_PROPERTY(QString resendWaitAfter MEMBER resendWaitAfter_ CONSTANT)
    Q_PROPERTY(QString resendLink MEMBER resendLink_ CONSTANT)
    Q_PROPERTY(QString orLabel MEMBER orLabel_ CONSTANT)
    Q_PROPERTY(QString linkNotice MEMBER linkNotice_ CONSTANT)
    Q_PROPERTY(QString steamConflict MEMBER steamConflict_ CONSTANT)
    Q_PROPERTY(QString steamTimeout MEMBER steamTimeout_ CONSTANT)
    Q_PROPERTY(QString steamBrowser MEMBER steamBrowser_ CONSTANT)
    Q_PROPERTY(QString steamFailed MEMBER steamFailed_ CONSTANT)
    Q_PROPERTY(QString waitingTitle MEMBER waitingTitle_ CONSTANT)
    Q_PROPERTY(QString waitingLine1 MEMBER waitingLine1_ CONSTANT)
    Q_PROPERTY(QString waitingLine2 MEMBER waitingLine2_ CONSTANT)
    Q_PROPERTY(QString cancel MEMBER cancel_ CONSTANT)
    Q_PROPERTY(QString heroHeadline1 MEMBER heroHeadline1_ CONSTANT)
    Q_PROPERTY(QString heroHeadline2 MEMBER heroHeadline2_ CONSTANT)
    Q_PROPERTY(QString heroTagline MEMBER heroTagline_ CONSTANT)
    Q_PROPERTY(QString feature0Title MEMBER feature0Title_ CONSTANT)
    Q_PROPERTY(QString feature0Text MEMBER feature0Text_ CONSTANT)
    Q_PROPERTY(QString feature1Title MEMBER feature1Title_ CONSTANT)
    Q_PROPERTY(QString feature1Text MEMBER feature1Text_ CONSTANT)
    Q_PROPERTY(QString feature2Title MEMBER feature2Title_ CONSTANT)
    Q_PROPERTY(QString feature2Text MEMBER feature2Text_ CONSTANT)
    Q_PROPERTY(QString feature3Title MEMBER feature3Title_ CONSTANT)
    Q_PROPERTY(QString feature3Text MEMBER feature3Text_ CONSTANT)
    Q_PROPERTY(QString feature4Title MEMBER feature4Title_ CONSTANT)
    Q_PROPERTY(QString feature4Text MEMBER feature4Text_ CONSTANT)
    Q_PROPERTY(QString loginTitle MEMBER loginTitle_ CONSTANT)
    Q_PROPERTY(QString loginSubtitle MEMBER loginSubtitle_ CONSTANT)
    Q_PROPERTY(QString tabPassword MEMBER tabPassword_ CONSTANT)
    Q_PROPERTY(QString tabSms MEMBER tabSms_ CONSTANT)
    Q_PROPERTY(QString emailLabel MEMBER emailLabel_ CONSTANT)
    Q_PROPERTY(QString passwordLabel MEMBER passwordLabel_ CONSTANT)
    Q_PROPERTY(QString forgotLink MEMBER forgotLink_ CONSTANT)
    Q_PROPERTY(QString loginButton MEMBER loginButton_ CONSTANT)
    Q_PROPERTY(QString sendCodeButton MEMBER sendCodeButton_ CONSTANT)
    Q_PROPERTY(QString codeLineBefore MEMBER codeLineBefore_ CONSTANT)
    Q_PROPERTY(QString codeLineAfter MEMBER codeLineAfter_ CONSTANT)
    Q_PROPERTY(QString verifyButton MEMBER verifyButton_ CONSTANT)
    Q_PROPERTY(QString changeNumber MEMBER changeNumber_ CONSTANT)
    Q_PROPERTY(QString steamButton MEMBER steamButton_ CONSTANT)
    Q_PROPERTY(QString noAccount MEMBER noAccount_ CONSTANT)
    Q_PROPERTY(QString registerLink MEMBER registerLink_ CONSTANT)
    Q_PROPERTY(QString emailPasswordMissing MEMBER emailPasswordMissing_ CONSTANT)
    Q_PROPERTY(QString phoneInvalid MEMBER phoneInvalid_ CONSTANT)
    Q_PROPERTY(QString codeIncomplete MEMBER codeIncomplete_ CONSTANT)
public:
    using QObject::QObject;

private:
    // Each member copies its constant when the singleton is constructed. A QString copy shares its
    // data with the source, and nothing in the class writes these fields, so each property always
    // equals its namespace constant.
    QString genericError_ = auth_texts::genericError;
    QString phoneLabel_ = auth_texts::phoneLabel;
    QString resendWaitBefore_ = auth_texts::resendWaitBefore;
    QString resendWaitAfter_ = auth_texts::resendWaitAfter;
    QString resendLink_ = auth_texts::resendLink;
    QString orLabel_ = auth_texts::orLabel;
    QString linkNotice_ = auth_texts::linkNotice;
    QString steamConflict_ = auth_texts::steamConflict;
    QString steamTimeout_ = auth_texts::steamTimeout;
    QString steamBrowser_ = auth_texts::steamBrowser;
    QString steamFailed_ = auth_texts::steamFailed;
    QString waitingTitle_ = auth_texts::waitingTitle;
    QString waitingLine1_ = auth_texts::waitingLine1;
    QString waitingLine2_ = auth_texts::waitingLine2;
    QString cancel_ = auth_texts::cancel;
    QString heroHeadline1_ = auth_texts::heroHeadline1;
    QString heroHeadline2_ = auth_texts::heroHeadline2;
    QString heroTagline_ = auth_texts::heroTagline;
    QString feature0Title_ = auth_texts::feature0Title;
    QString feature0Text_ = auth_texts::feature0Text;
    QString feature1Title_ = auth_texts::feature1Title;
    QString feature1Text_ = auth_texts::feature1Text;
    QString feature2Title_ = auth_texts::feature2Title;
    QString feature2Text_ = auth_texts::feature2Text;
    QString feature3Title_ = auth_texts::feature3Title;
    QString feature3Text_ = auth_texts::feature3Text;
    QString feature4Title_ = auth_texts::feature4Title;
    QString feature4Text_ = auth_texts::feature4Text;
    QString loginTitle_ = auth_texts::loginTitle;
    QString loginSubtitle_ = auth_texts::loginSubtitle;
    QString tabPassword_ = auth_texts::tabPassword;
    QString tabSms_ = auth_texts::tabSms;
    QString emailLabel_ = auth_texts::emailLabel;
    QString passwordLabel_ = auth_texts::passwordLabel;
    QString forgotLink_ = auth_texts::forgotLink;
    QString loginButton_ = auth_texts::loginButton;
    QString sendCodeButton_ = auth_texts::sendCodeButton;
    QString codeLineBefore_ = auth_texts::codeLineBefore;
    QString codeLineAfter_ = auth_texts::codeLineAfter;
    QString verifyButton_ = auth_texts::verifyButton;
    QString changeNumber_ = auth_texts::changeNumber;
    QString steamButton_ = auth_texts::steamButton;
    QString noAccount_ = auth_texts::noAccount;
    QString registerLink_ = auth_texts::registerLink;
    QString emailPasswordMissing_ = auth_texts::emailPasswordMissing;
    QString phoneInvalid_ = auth_texts::phoneInvalid;
    QString codeIncomplete_ = auth_texts::codeIncomplete;
};

}  // namespace korvane
