/*
 * Holds the fake platform's whole in-memory world: accounts, access and refresh token maps,
 * pending Steam sign-ins and uploads. The constructor seeds it with five friend accounts and one
 * fully filled demo account. Accounts live in a std::list, so the pointers and references that the
 * lookups and createAccount hand out stay valid while more accounts are added. Lookups walk the
 * list one by one, tokens map to account ids, and every generated id draws on one shared counter
 * through newId. Ledgers keep the newest lines first, and balances are sums over them.
 */
#include "platform_state.h"

#include <QRandomGenerator>

using namespace Qt::StringLiterals;

namespace korvane::fake {

namespace {

// Fills 24 bytes as six random 32-bit words and encodes them as URL-safe Base64; 24 is a multiple
// of three, so the text is exactly 32 characters with no padding.
QString randomToken() {
    QByteArray bytes(24, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(bytes.data()),
                                          bytes.size() / 4);
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding));
}

// Current UTC time moved back by the given hours, so seeded dates stay relative to start-up; for
// example hoursAgo(24 * 200) is 200 days ago.
QDateTime hoursAgo(int hours) {
    return QDateTime::currentDateTimeUtc().addSecs(-3600LL * hours);
}

// Builds an unclaimed mission; weekly defaults to false, making it a daily one.
MissionState mission(const char* key, const QString& title, const QString& description,
                     const char* tier, int target, int progress, int tokens, int points,
                     bool weekly = false) {
    return {.key = QString::fromLatin1(key),
            .title = title,
            .description = description,
            .tier = QString::fromLatin1(tier),
            .target = target,
            .progress = progress,
            .claimed = false,
            .rewardTokens = tokens,
            .rewardPoints = points,
            .weekly = weekly};
}

}  // namespace

// Sums every point line, negative ones included; for the seeded demo this is 40 + 10 + 25 + 100 +
// 1200 = 1375.
qint64 Account::totalPoints() const {
    qint64 sum = 0;
    for (const auto& line : points) {
        sum += line.amount;
    }
    return sum;
}

// Token balance is the sum of all token lines, with purchases negative; the seeded demo gives 5 -
// 20 + 30 + 125 = 140.
qint64 Account::balance() const {
    qint64 sum = 0;
    for (const auto& line : tokens) {
        sum += line.amount;
    }
    return sum;
}

PlatformState::PlatformState() {
    // Seeding runs in the constructor, so every PlatformState starts with the same accounts but
    // fresh random tokens.
    seedDemo();
}

// createAccount always sets a non-empty id, so an empty id, which refresh passes for an unknown
// token, finds nothing.
Account* PlatformState::accountById(const QString& id) {
    for (auto& account : accounts_) {
        if (account.id == id) {
            return &account;
        }
    }
    return nullptr;
}

Account* PlatformState::accountByToken(const QString& accessToken) {
    const auto found = accessTokens_.constFind(accessToken);
    // Two steps: the token map gives an account id, then that id is looked up; an unknown or
    // expired token yields nullptr.
    return found == accessTokens_.constEnd() ? nullptr : accountById(*found);
}

Account* PlatformState::accountByEmail(const QString& email) {
    for (auto& account : accounts_) {
        // An empty email never matches, so phone-made accounts without an email don't clash on
        // registration; case is ignored.
        if (!email.isEmpty() && account.email.compare(email, Qt::CaseInsensitive) == 0) {
            return &account;
        }
    }
    return nullptr;
}

Account* PlatformState::accountByPhone(const QString& phone) {
    for (auto& account : accounts_) {
        // An empty phone never matches, which keeps email-only accounts from clashing with each
        // other.
        if (!phone.isEmpty() && account.phone == phone) {
            return &account;
        }
    }
    return nullptr;
}

Account* PlatformState::accountByUsername(const QString& username) {
    for (auto& account : accounts_) {
        // Case-insensitive, so "Demo" finds the demo account, both here and in the registration
        // clash check.
        if (account.username.compare(username, Qt::CaseInsensitive) == 0) {
            return &account;
        }
    }
    return nullptr;
}

Account* PlatformState::accountBySteamId(const QString& steamId) {
    for (auto& account : accounts_) {
        // Only linked Steam accounts count, so a steamId left on an unlinked account is not found.
        if (account.steam.linked && account.steam.steamId == steamId) {
            return &account;
        }
    }
    return nullptr;
}

Account* PlatformState::accountByReferralCode(const QString& code) {
    for (auto& account : accounts_) {
        if (account.referralCode.compare(code, Qt::CaseInsensitive) == 0) {
            return &account;
        }
    }
    return nullptr;
}

// Appends an account with a generated id, a referral code, the two starter daily missions and a 50
// point, 5 token profile_complete award.
Account& PlatformState::createAccount(const QString& username) {
    Account& account = accounts_.emplace_back();
    account.id = newId("user");
    account.username = username;
    account.createdAt = QDateTime::currentDateTimeUtc();
    // newId has already advanced nextId_, so the first seeded account "nima" gets id user-1 and
    // code NIMA2; longer names are cut to six letters.
    account.referralCode = username.toUpper().left(6) + QString::number(nextId_);
    account.missions = {
        mission("daily_login", u"حضور امروز"_s, u"امروز به لانچر سر بزن"_s, "easy", 1, 0, 1, 10),
        mission("play_30", u"نیم ساعت بازی"_s, u"امروز ۳۰ دقیقه بازی کن"_s, "medium", 30, 0, 3, 30),
    };
    award(account, 50, 5, u"profile_complete"_s);
    return account;
}

// Earlier tokens of the account stay in the maps, so one account can hold several working pairs.
Json PlatformState::issueTokens(const Account& account) {
    const QString access = u"access-"_s + randomToken();
    const QString refreshToken = u"refresh-"_s + randomToken();
    accessTokens_.insert(access, account.id);
    refreshTokens_.insert(refreshToken, account.id);
    Json pair = Json::object();
    pair["accessToken"] = access.toStdString();
    pair["refreshToken"] = refreshToken.toStdString();
    return pair;
}

std::optional<Json> PlatformState::refresh(const QString& refreshToken) {
    // take removes the refresh token, so each works once; an unknown token gives an empty id,
    // which finds no account and yields nullopt.
    const Account* account = accountById(refreshTokens_.take(refreshToken));
    return account ? std::optional(issueTokens(*account)) : std::nullopt;
}

void PlatformState::startNewDay() {
    const QDate today = QDate::currentDate();
    for (Account& account : accounts_) {
        // Dropping today's date from visits opens today's check-in again.
        account.visits.removeAll(today);
        // Every mission, weekly ones included, becomes claimable again, but only daily_login has
        // its progress reset.
        for (MissionState& mission : account.missions) {
            mission.claimed = false;
            if (mission.key == u"daily_login") {
                mission.progress = 0;
            }
        }
    }
}

QString PlatformState::newId(const char* prefix) {
    // All prefixes share one counter, so ids stay unique across kinds; the demo's first game
    // account gets game-7 after user-1 to user-6.
    return QString::fromLatin1(prefix) + u'-' + QString::number(nextId_++);
}

// Prepends, keeping the newest lines first as the seeded ledgers do; a zero amount writes no line,
// so award(a, 0, 30, r) adds only a token line.
void PlatformState::award(Account& account, qint64 points, qint64 tokens, const QString& reason) {
    const QDateTime now = QDateTime::currentDateTimeUtc();
    if (points != 0) {
        account.points.prepend({.amount = points, .reason = reason, .note = {}, .createdAt = now});
    }
    if (tokens != 0) {
        account.tokens.prepend({.amount = tokens, .reason = reason, .note = {}, .createdAt = now});
    }
}

// Order matters: the five friends take user-1 to user-5 and demo takes user-6, and the demo's
// friend, follower and request entries refer to those user names.
void PlatformState::seedDemo() {
    // Friends of the demo account, known by their user names.
    const struct {
        const char* username;
        QString displayName;
    } people[] = {{"nima", u"نیما"_s},
                  {"sara", u"سارا"_s},
                  {"arash", u"آرش"_s},
                  {"mina", u"مینا"_s},
                  {"kian", u"کیان"_s}};
    for (const auto& person : people) {
        Account& friendAccount = createAccount(QString::fromLatin1(person.username));
        friendAccount.displayName = person.displayName;
    }

    // The referral code, missions and profile_complete award that createAccount gave are replaced
    // below by the hand-written ones and DEMO42.
    Account& demo = createAccount(u"demo"_s);
    demo.displayName = u"بازیکن نمونه"_s;
    demo.email = QString::fromLatin1(kDemoEmail);
    demo.password = QString::fromLatin1(kDemoPassword);
    demo.phone = QString::fromLatin1(kDemoPhone);
    demo.bio = u"عاشق بازی‌های نقش‌آفرینی و مسابقه‌ای"_s;
    demo.createdAt = hoursAgo(24 * 200);
    demo.referralCode = u"DEMO42"_s;
    demo.steam = {.linked = true,
                  .steamId = u"76561198000000042"_s,
                  .personaName = u"DemoPlayer"_s,
                  .ownedGamesCount = 42};
    demo.referredCount = 3;
    demo.gameAccounts = {{newId("game"), u"psn"_s, u"demo_player"_s},
                         {newId("game"), u"xbox"_s, u"DemoPlayer"_s}};
    demo.socialAccounts = {{newId("social"), u"instagram"_s, u"demo.player"_s}};
    demo.friends = {u"nima"_s, u"sara"_s, u"arash"_s};
    // mina and kian are pending requests rather than friends, so accepting one can advance
    // add_friend.
    demo.incoming = {{newId("request"), u"mina"_s, hoursAgo(5)},
                     {newId("request"), u"kian"_s, hoursAgo(30)}};
    demo.followers = {u"nima"_s, u"sara"_s, u"arash"_s, u"mina"_s};
    demo.following = {u"nima"_s, u"sara"_s};
    demo.points = {
        {40, u"mission_claim"_s, {}, hoursAgo(3)},
        {10, u"daily_login"_s, {}, hoursAgo(26)},
        {25, u"streak_bonus"_s, {}, hoursAgo(27)},
        {100, u"referral"_s, u"دعوت سارا"_s, hoursAgo(24 * 6)},
        {1200, u"admin_award"_s, u"هدیه‌ی شروع فصل"_s, hoursAgo(24 * 30)},
    };
    demo.tokens = {
        {5, u"mission_claim"_s, {}, hoursAgo(3)},
        {-20, u"purchase"_s, {}, hoursAgo(24 * 2)},
        {30, u"referral"_s, {}, hoursAgo(24 * 6)},
        {125, u"admin_award"_s, {}, hoursAgo(24 * 30)},
    };
    const QDate today = QDate::currentDate();
    // Today is left out, so the demo's check-in for today is still open.
    demo.visits = {today.addDays(-1), today.addDays(-2), today.addDays(-3), today.addDays(-5)};
    // play_30 and weekly_invite already stand at their targets, so both can be claimed at once;
    // weekly_play is at 3 of 5.
    demo.missions = {
        mission("daily_login", u"حضور امروز"_s, u"امروز به لانچر سر بزن"_s, "easy", 1, 0, 1, 10),
        mission("play_30", u"نیم ساعت بازی"_s, u"امروز ۳۰ دقیقه بازی کن"_s, "medium", 30, 30, 3,
                30),
        mission("add_friend", u"دوست تازه"_s, u"یک درخواست دوستی را بپذیر"_s, "hard", 1, 0, 5, 50),
        mission("weekly_play", u"بازیکن هفته"_s, u"این هفته پنج روز بازی کن"_s, "medium", 5, 3, 10,
                100, true),
        mission("weekly_invite", u"دعوت هفته"_s, u"یک دوست را به کوروان دعوت کن"_s, "hard", 1, 1,
                15, 150, true),
    };
    // Only the oldest notice has seenAt set.
    demo.notices = {
        {u"friend_request"_s, u"درخواست دوستی"_s, u"مینا برایت درخواست دوستی فرستاد"_s,
         std::nullopt, hoursAgo(5)},
        {u"mission"_s, u"ماموریت کامل شد"_s,
         u"ماموریت نیم ساعت بازی آماده‌ی دریافت است"_s,
         std::nullopt, hoursAgo(8)},
        {u"system"_s, u"به کوروان خوش آمدی"_s, u"حسابت آماده است؛ از بازی لذت ببر"_s,
         hoursAgo(24 * 199), hoursAgo(24 * 200)},
    };
}

}  // namespace korvane::fake
