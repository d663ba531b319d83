/*
 * Builds the HTML page the browser receives after the Steam callback. One template is filled with
 * a badge colour, a badge symbol, a heading and a paragraph, chosen by the success flag, and the
 * result is returned as UTF-8 bytes.
 */
#include "callback_page.h"

#include <QString>

namespace korvane {
namespace {

// %1 to %4 are QString::arg placeholders; "50%;" in the CSS is left alone because arg only
// replaces a % followed by digits.
constexpr char kPage[] = R"(<!DOCTYPE html>
<html lang="fa" dir="rtl">
<head>
<meta charset="utf-8">
<title>کوروان گیم</title>
<style>
body{margin:0;min-height:100vh;display:flex;align-items:center;justify-content:center;background:#060912;color:#f2f6ff;font-family:Tahoma,"Segoe UI",sans-serif}
.card{max-width:380px;padding:36px;border:1px solid #ffffff22;border-radius:24px;background:#ffffff0d;text-align:center}
.badge{width:64px;height:64px;border-radius:50%;margin:0 auto 18px;display:flex;align-items:center;justify-content:center;background:%1;font-size:32px;color:#041014}
h1{font-size:20px;margin:0 0 10px}
p{color:#9aa8c6;line-height:1.9;font-size:14px;margin:0}
</style>
</head>
<body>
<div class="card">
<div class="badge">%2</div>
<h1>%3</h1>
<p>%4</p>
</div>
</body>
</html>
)";

}  // namespace

QByteArray callbackPage(bool success) {
    // The raw literal holds non-ASCII UTF-8 bytes in its title, so it must be read as UTF-8.
    const QString page = QString::fromUtf8(kPage);
    if (success) {
        // The multi-argument arg fills all four placeholders in one pass, so a % inside an
        // inserted text is never substituted again.
        return page
            .arg(QStringLiteral("#34d399"), QStringLiteral("✓"), QStringLiteral("ورود انجام شد"),
                 QStringLiteral("می‌توانی این صفحه را ببندی و به لانچر کوروان "
                                "برگردی."))
            .toUtf8();
    }
    return page
        .arg(QStringLiteral("#ff6b7a"), QStringLiteral("!"), QStringLiteral("ورود کامل نشد"),
             QStringLiteral("به لانچر برگرد و دوباره تلاش کن."))
        .toUtf8();
}

}  // namespace korvane
