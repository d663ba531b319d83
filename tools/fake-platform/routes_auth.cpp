/*
 * Registers the sign-in and registration routes: one-time-code and email sign-in, email and phone
 * registration, password reset, token refresh and a Steam browser flow. Every one-time code is
 * compared with the fixed PlatformState::kOneTimeCode, and a successful sign-in answers with a
 * fresh token pair from issueTokens. The Steam flow goes from the login page to choose, which
 * redirects to the launcher's loopback port with a code stored in steamSignIns. The launcher then
 * either exchanges that code for tokens when the Steam id is known, or reads the pending persona
 * and registers a new account with it.
 */
#include <QCryptographicHash>
#include <QRegularExpression>

#include <optional>

#include "platform.h"

// Sign-in, registration, password reset, token refresh and the Steam browser hand-off.

using namespace Qt::StringLiterals;

namespace korvane::fake {

namespace {

const QString kOneTimeCode = QString::fromLatin1(PlatformState::kOneTimeCode);

// Answers 200 with the token pair object from issueTokens.
FakeReply tokensFor(Platform& platform, const Account& account) {
    return answer(200, platform.state().issueTokens(account));
}

// Why a new account cannot be made with these values, if it cannot.
std::optional<FakeReply> registrationRefused(Platform& platform, const QString& username,
                                             const QString& email, const QString& phone) {
    // Checks run in this order, so a name shorter than three UTF-16 units is reported before any
    // clash.
    if (username.size() < 3) {
        return failure(400, u"نام کاربری باید دست‌کم ۳ حرف باشد"_s);
    }
    if (platform.state().accountByUsername(username) != nullptr) {
        return failure(409, u"این نام کاربری قبلا گرفته شده است"_s);
    }
    // An empty email or phone never clashes, which is why each registration route passes {} for
    // the field it lacks.
    if (platform.state().accountByEmail(email) != nullptr) {
        return failure(409, u"با این ایمیل قبلا حساب ساخته شده است"_s);
    }
    if (platform.state().accountByPhone(phone) != nullptr) {
        return failure(409, u"با این شماره قبلا حساب ساخته شده است"_s);
    }
    return std::nullopt;
}

void creditReferral(Platform& platform, const QString& code) {
    // No code means no referral, and an unknown code is ignored too, so a bad code never blocks
    // registration.
    if (code.isEmpty()) {
        return;
    }
    Account* referrer = platform.state().accountByReferralCode(code);
    if (referrer != nullptr) {
        // The referrer gets one more referral, 100 points and 30 tokens.
        referrer->referredCount += 1;
        platform.state().award(*referrer, 100, 30, u"referral"_s);
    }
}

QString stepPage(const QString& title, const QString& links) {
    return u"<!doctype html><html lang=\"fa\" dir=\"rtl\"><meta charset=\"utf-8\">"
           u"<title>استیم</title><body style=\"font-family:sans-serif;padding:40px\">"
           u"<h2>"_s +
           title + u"</h2>"_s + links + u"</body></html>"_s;
}

// The launcher's loopback port, when the text is one.
std::optional<int> desktopPort(const Call& call) {
    bool ok = false;
    const int port = call.query.queryItemValue(u"desktopPort"_s).toInt(&ok);
    // toInt fails on non-digits, and 0 or values above 65535 are refused; for example
    // desktopPort=70000 gives nullopt.
    if (!ok || port <= 0 || port > 65535) {
        return std::nullopt;
    }
    return port;
}

// The SHA-256 of the launcher's verifier: 64 lower-case hexadecimal digits.
std::optional<QString> steamChallenge(const Call& call) {
    // Anchored, so the whole value must be the 64 digits; upper-case hex or a longer string is
    // refused.
    static const QRegularExpression hex(QRegularExpression::anchoredPattern(u"[0-9a-f]{64}"_s));
    const QString challenge = call.query.queryItemValue(u"challenge"_s);
    if (!hex.match(challenge).hasMatch()) {
        return std::nullopt;
    }
    return challenge;
}

// The platform's side of a Steam sign-in: the user picks who they are on Steam.
FakeReply steamLoginPage(Platform&, Call& call) {
    const std::optional<int> port = desktopPort(call);
    const std::optional<QString> challenge = steamChallenge(call);
    if (!port || !challenge) {
        return failure(400, u"درخواست ورود استیم نامعتبر است"_s);
    }
    // Only checked values go back into the page's links.
    const QString common = u"/auth/steam/choose?desktopPort="_s + QString::number(*port) +
                           u"&challenge="_s + *challenge + u"&who="_s;
    // The three links differ only in who: demo, new or deny.
    return html(stepPage(u"ورود با استیم (نمونه‌ی آزمایشی)"_s,
                         u"<p><a href=\""_s + common +
                             u"demo\">ادامه با حساب استیم نمونه</a></p>"
                             u"<p><a href=\""_s +
                             common +
                             u"new\">یک حساب استیم تازه که هنوز در کوروان نیست</a></p>"
                             u"<p><a href=\""_s +
                             common + u"deny\">انصراف</a></p>"_s));
}

FakeReply steamChoose(Platform& platform, Call& call) {
    const std::optional<int> port = desktopPort(call);
    const std::optional<QString> challenge = steamChallenge(call);
    if (!port || !challenge) {
        return failure(400, u"درخواست ورود استیم نامعتبر است"_s);
    }
    const QString who = call.query.queryItemValue(u"who"_s);
    // The redirect goes to the launcher on the loopback port it named.
    QString target = u"http://127.0.0.1:"_s + QString::number(*port) + u"/steam?"_s;
    // A denial stores nothing and sends no code.
    if (who == u"deny") {
        target += u"status=error&reason=denied"_s;
    } else {
        // The code comes from the shared id counter and is the key in steamSignIns.
        const QString code = platform.state().newId("steam-code");
        SteamSignIn signIn{.challenge = *challenge, .steamId = {}, .personaName = {}};
        if (who == u"demo") {
            // demo uses the seeded demo's Steam id, so exchange will find an account; status ok
            // sends the launcher there.
            signIn.steamId = platform.state().accountByUsername(u"demo"_s)->steam.steamId;
            target += u"status=ok&code="_s + code;
        } else {
            // new gets a Steam id no account has, so status pending sends the launcher to the
            // pending and register steps.
            signIn.steamId = platform.state().newId("steam-user");
            signIn.personaName = u"NewSteamPlayer"_s;
            target += u"status=pending&code="_s + code;
        }
        platform.state().steamSignIns.insert(code, signIn);
    }
    // A 302 with an empty body; assigning headers leaves Location and Content-Type as the only
    // ones.
    FakeReply reply = FakeReply::json(302, QByteArray());
    reply.headers = {{"Location", target.toUtf8()}, {"Content-Type", "text/plain"}};
    return reply;
}

}  // namespace

void Platform::addAuthRoutes() {
    add("POST", "/auth/otp/request", false, [](Platform&, Call& call) {
        // Any non-empty phone is accepted; nothing is sent, and the later steps expect the fixed
        // code.
        return call.text("phone").isEmpty() ? failure(400, u"شماره موبایل لازم است"_s) : ok();
    });
    add("POST", "/auth/otp/verify", false, [](Platform& platform, Call& call) {
        // The code is checked first, so a wrong code is reported even for an unknown phone.
        if (call.text("code") != kOneTimeCode) {
            return failure(400, u"کد تایید درست نیست"_s);
        }
        const Account* account = platform.state().accountByPhone(call.text("phone"));
        return account ? tokensFor(platform, *account)
                       : failure(404, u"حسابی با این شماره پیدا نشد"_s);
    });
    add("POST", "/auth/login", false, [](Platform& platform, Call& call) {
        const Account* account = platform.state().accountByEmail(call.text("email"));
        // Accounts with an empty password, such as those made by phone, cannot sign in here even
        // with an empty password in the body.
        if (account == nullptr || account->password.isEmpty() ||
            account->password != call.text("password")) {
            return failure(401, u"ایمیل یا رمز عبور درست نیست"_s);
        }
        return tokensFor(platform, *account);
    });
    add("POST", "/auth/register/email", false, [](Platform& platform, Call& call) {
        const QString email = call.text("email");
        const QString password = call.text("password");
        // The only email check is that an @ appears.
        if (!email.contains(u'@')) {
            return failure(400, u"ایمیل معتبر نیست"_s);
        }
        if (password.size() < 8) {
            return failure(400, u"رمز عبور باید دست‌کم ۸ نویسه باشد"_s);
        }
        if (auto refused = registrationRefused(platform, call.text("username"), email, {})) {
            return *refused;
        }
        Account& account = platform.state().createAccount(call.text("username"));
        account.email = email;
        account.password = password;
        // Crediting runs after creation, and a failed lookup still leaves the new account made.
        creditReferral(platform, call.text("referralCode"));
        return tokensFor(platform, account);
    });
    add("POST", "/auth/register", false, [](Platform& platform, Call& call) {
        if (call.text("otpCode") != kOneTimeCode) {
            return failure(400, u"کد تایید درست نیست"_s);
        }
        const QString phone = call.text("phone");
        if (auto refused = registrationRefused(platform, call.text("username"), {}, phone)) {
            return *refused;
        }
        Account& account = platform.state().createAccount(call.text("username"));
        account.phone = phone;
        creditReferral(platform, call.text("referralCode"));
        return tokensFor(platform, account);
    });
    // Always succeeds without sending anything; confirm accepts only the fixed code.
    add("POST", "/auth/password-reset/request", false, [](Platform&, Call&) { return ok(); });
    add("POST", "/auth/password-reset/confirm", false, [](Platform& platform, Call& call) {
        if (call.text("code") != kOneTimeCode) {
            return failure(400, u"کد تایید درست نیست"_s);
        }
        // Checks run as code, then account, then password length.
        Account* account = platform.state().accountByPhone(call.text("phone"));
        const QString password = call.text("newPassword");
        if (account == nullptr) {
            return failure(404, u"حسابی با این شماره پیدا نشد"_s);
        }
        if (password.size() < 8) {
            return failure(400, u"رمز عبور باید دست‌کم ۸ نویسه باشد"_s);
        }
        account->password = password;
        return ok();
    });
    add("POST", "/auth/refresh", false, [](Platform& platform, Call& call) {
        // Each refresh token works once; a reused or unknown one answers 401.
        const auto pair = platform.state().refresh(call.text("refreshToken"));
        return pair ? answer(200, *pair) : failure(401, u"Unauthorized"_s);
    });

    add("GET", "/auth/steam/login", false, steamLoginPage);
    add("GET", "/auth/steam/choose", false, steamChoose);
    add("GET", "/auth/steam/pending", false, [](Platform& platform, Call& call) {
        // The lookup leaves the code in place, so exchange or register can still take it
        // afterwards.
        const auto signIn =
            platform.state().steamSignIns.constFind(call.query.queryItemValue(u"code"_s));
        // A code whose Steam id already belongs to an account is not pending, so the demo path
        // gives 404 here.
        if (signIn == platform.state().steamSignIns.constEnd() ||
            platform.state().accountBySteamId(signIn->steamId) != nullptr) {
            return failure(404, u"ورود استیم پیدا نشد"_s);
        }
        Json body = Json::object();
        body["personaName"] = signIn->personaName.toStdString();
        body["avatarUrl"] = nullptr;
        return answer(200, body);
    });
    add("POST", "/auth/steam/exchange", false, [](Platform& platform, Call& call) {
        // take removes the code before any check, so a failed exchange uses it up.
        const SteamSignIn signIn = platform.state().steamSignIns.take(call.text("code"));
        // The verifier's SHA-256 in lower-case hex, the same form steamChallenge accepted, must
        // equal the challenge stored at choose.
        const QByteArray challenge =
            QCryptographicHash::hash(call.text("verifier").toUtf8(), QCryptographicHash::Sha256)
                .toHex();
        const Account* account = platform.state().accountBySteamId(signIn.steamId);
        // An account with this Steam id is required, so only the demo path or an already linked
        // Steam id passes.
        if (signIn.steamId.isEmpty() || challenge != signIn.challenge.toLatin1() ||
            account == nullptr) {
            return failure(400, u"ورود استیم نامعتبر است"_s);
        }
        return tokensFor(platform, *account);
    });
    add("POST", "/auth/steam/register", false, [](Platform& platform, Call& call) {
        if (call.text("otpCode") != kOneTimeCode) {
            return failure(400, u"کد تایید درست نیست"_s);
        }
        const QString phone = call.text("phone");
        // The phone clash is checked before the code is taken, so a 409 here leaves the code
        // usable for another try.
        if (platform.state().accountByPhone(phone) != nullptr) {
            return failure(409, u"با این شماره قبلا حساب ساخته شده است"_s);
        }
        const SteamSignIn signIn = platform.state().steamSignIns.take(call.text("code"));
        if (signIn.steamId.isEmpty()) {
            return failure(400, u"ورود استیم نامعتبر است"_s);
        }
        // The user name comes from the shared counter, such as steam-15, and createAccount builds
        // the referral code from its first six upper-cased characters, STEAM-, plus the counter.
        Account& account = platform.state().createAccount(platform.state().newId("steam"));
        account.displayName = signIn.personaName;
        account.phone = phone;
        // Linked at once with the sign-in's Steam id, so a later exchange with that id finds this
        // account.
        account.steam = {.linked = true,
                         .steamId = signIn.steamId,
                         .personaName = signIn.personaName,
                         .ownedGamesCount = 12};
        return tokensFor(platform, account);
    });
}

}  // namespace korvane::fake
