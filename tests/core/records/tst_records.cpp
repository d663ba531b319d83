/*
 * Tests the fromJson readers of the server records: profile, friend request, follow counts, wallet
 * and score lines, referral, Steam status, library game, streak, missions, notifications and score
 * summary. Each reader is first given an empty object to pin its defaults. Then mixed input shows
 * the typing rules: a wrong type falls back instead of failing, empty text counts as absent,
 * numbers and numeric text become integers, and lists keep only objects. Derived values such as
 * score progress and mission fraction are checked against worked rows.
 */
#include <QTest>

#include "core/records/library_game.h"
#include "core/records/missions.h"
#include "core/records/notifications.h"
#include "core/records/referral_info.h"
#include "core/records/score_records.h"
#include "core/records/social_records.h"
#include "core/records/steam_records.h"
#include "core/records/streak_state.h"
#include "core/records/user_profile.h"

#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using nlohmann::json;

namespace {

// json::parse throws on malformed text, and every literal passed here is valid JSON.
json parsed(const char* text) {
    return json::parse(text);
}

// A shared empty object used to read each record's defaults.
const json empty = json::object();

}  // namespace

class TestRecords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every optional text is absent and every flag false. Two visibilities default to EVERYONE but
    // location defaults to FRIENDS.
    void userProfileDefaults() {
        const auto profile = korvane::UserProfile::fromJson(empty);
        QVERIFY(!profile.username && !profile.displayName && !profile.avatarUrl);
        QVERIFY(!profile.bannerUrl && !profile.bio && !profile.createdAt);
        QVERIFY(!profile.email && !profile.phone);
        QVERIFY(profile.gameAccounts.isEmpty() && profile.socialAccounts.isEmpty());
        QCOMPARE(profile.onlineVisibility, u"EVERYONE"_s);
        QCOMPARE(profile.friendsVisibility, u"EVERYONE"_s);
        QCOMPARE(profile.locationVisibility, u"FRIENDS"_s);
        QVERIFY(!profile.isOnline && !profile.isVerified && !profile.discoverableByContacts);
        QVERIFY(!profile.emailVerified && !profile.phoneVerified && !profile.hasPassword);
    }

    // Several fields carry a wrong type on purpose. These include the number for bannerUrl, the
    // text "true" for isVerified, 1 for phoneVerified, null for friendsVisibility, and an object
    // where socialAccounts expects a list.
    void userProfileReadsEveryField() {
        const auto profile = korvane::UserProfile::fromJson(parsed(R"({
            "username": "sara", "displayName": "", "avatarUrl": "/uploads/a.png",
            "bannerUrl": 7, "bio": "سلام", "createdAt": "2024-03-01T10:00:00Z",
            "gameAccounts": [{"id": "g1", "platform": "steam", "handle": "sara_s"}, 3],
            "socialAccounts": {"id": "s1"},
            "isOnline": true, "isVerified": "true", "onlineVisibility": "NOBODY",
            "friendsVisibility": null, "locationVisibility": "EVERYONE",
            "discoverableByContacts": true, "email": "s@example.com", "emailVerified": true,
            "phone": "09120000000", "phoneVerified": 1, "hasPassword": true})"));
        QCOMPARE(profile.username, u"sara"_s);
        QVERIFY(!profile.displayName);  // an empty text reads as none
        QCOMPARE(profile.avatarUrl, u"/uploads/a.png"_s);
        // A number where text is expected reads as absent.
        QVERIFY(!profile.bannerUrl);
        QCOMPARE(profile.bio, u"سلام"_s);
        // createdAt comes back in local time, so it is compared after conversion to UTC.
        QCOMPARE(profile.createdAt->toUTC(), QDateTime(QDate(2024, 3, 1), QTime(10, 0), Qt::UTC));
        // The number 3 in gameAccounts is dropped and only the object is read.
        QCOMPARE(profile.gameAccounts.size(), 1);
        QCOMPARE(profile.gameAccounts[0].id, u"g1"_s);
        QCOMPARE(profile.gameAccounts[0].platform, u"steam"_s);
        QCOMPARE(profile.gameAccounts[0].handle, u"sara_s"_s);
        // An object in place of a list gives an empty list, not a list of one.
        QVERIFY(profile.socialAccounts.isEmpty());
        QVERIFY(profile.isOnline);
        // Only a JSON true sets a flag, so the text "true" leaves isVerified false.
        QVERIFY(!profile.isVerified);
        QCOMPARE(profile.onlineVisibility, u"NOBODY"_s);
        // A null visibility falls back to its default instead of becoming empty.
        QCOMPARE(profile.friendsVisibility, u"EVERYONE"_s);
        QCOMPARE(profile.locationVisibility, u"EVERYONE"_s);
        QVERIFY(profile.discoverableByContacts);
        QCOMPARE(profile.email, u"s@example.com"_s);
        QVERIFY(profile.emailVerified);
        QCOMPARE(profile.phone, u"09120000000"_s);
        // The number 1 is not a boolean, so phoneVerified stays false.
        QVERIFY(!profile.phoneVerified);
        QVERIFY(profile.hasPassword);
    }

    // Every record here is built from the empty object. Counts, balances and amounts are zero,
    // texts are empty, optionals are absent and lists are empty.
    void accountRecordsDefaults() {
        const auto request = korvane::FriendRequest::fromJson(empty);
        QCOMPARE(request.id, QString());
        QVERIFY(!request.fromUser.username && !request.createdAt);
        const auto counts = korvane::FollowCounts::fromJson(empty);
        QCOMPARE(counts.followersCount, 0);
        QCOMPARE(counts.followingCount, 0);
        const auto wallet = korvane::WalletData::fromJson(empty);
        QCOMPARE(wallet.balance, 0);
        QVERIFY(wallet.entries.isEmpty());
        const auto entry = korvane::ScoreEntry::fromJson(empty);
        QCOMPARE(entry.amount, 0);
        QCOMPARE(entry.reason, QString());
        QVERIFY(!entry.note && !entry.createdAt);
        const auto referral = korvane::ReferralInfo::fromJson(empty);
        QCOMPARE(referral.referralCode, QString());
        QCOMPARE(referral.referralLink, QString());
        QCOMPARE(referral.referredCount, 0);
        QCOMPARE(referral.tokensEarned, 0);
        const auto steam = korvane::SteamStatus::fromJson(empty);
        QVERIFY(!steam.linked && !steam.personaName && !steam.avatarUrl && !steam.profilePublic);
        QCOMPARE(steam.ownedGamesCount, 0);
        const auto game = korvane::LibraryGame::fromJson(empty);
        QCOMPARE(game.id, QString());
        QCOMPARE(game.title, QString());
        QCOMPARE(game.slug, QString());
        QVERIFY(!game.coverImageUrl && !game.externalSource && !game.externalId);
        QVERIFY(!game.hasPersianPatch);
        const auto streak = korvane::StreakState::fromJson(empty);
        QCOMPARE(streak.currentStreak, 0);
        QVERIFY(streak.recentDays.isEmpty());
        QVERIFY(!streak.milestoneDays && !streak.milestoneRemaining && !streak.justCheckedIn);
        QCOMPARE(streak.rewardTokens, 0);
        const auto missions = korvane::MissionsState::fromJson(empty);
        QVERIFY(missions.missions.isEmpty() && missions.weeklyMissions.isEmpty());
        QVERIFY(missions.weeklyTiers.isEmpty());
        QCOMPARE(missions.weeklyDaysVisited, 0);
    }

    // fromUser is read as a nested user record, so its absent avatar stays absent. A bare date
    // gives local midnight.
    void friendRequestReadsItsSender() {
        const auto request = korvane::FriendRequest::fromJson(parsed(
            R"({"id": "r1", "fromUser": {"username": "ali", "displayName": "علی"},
                "createdAt": "2024-03-01"})"));
        QCOMPARE(request.id, u"r1"_s);
        QCOMPARE(request.fromUser.username, u"ali"_s);
        QCOMPARE(request.fromUser.displayName, u"علی"_s);
        QVERIFY(!request.fromUser.avatarUrl);
        QCOMPARE(request.createdAt, QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
        // When fromUser is text instead of an object, it is treated as empty and the username is
        // absent.
        const auto odd = korvane::FriendRequest::fromJson(parsed(R"({"fromUser": "ali"})"));
        QVERIFY(!odd.fromUser.username);
    }

    void scoreSummary_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("tierId");
        QTest::addColumn<QString>("tierLabel");
        // These two placeholders stand for an absent optional, so rows can compare plain values.
        QTest::addColumn<QString>("nextTierLabel");  // "-" for none
        QTest::addColumn<qint64>("pointsNeeded");    // -1 for none
        QTest::addColumn<double>("progress");
        // An empty answer yields the tier id "default", the default label, no next tier, and full
        // progress.
        QTest::newRow("empty") << QByteArray("{}") << u"default"_s << u"تازه‌کار"_s
                               << u"-"_s << qint64(-1) << 1.0;
        // An empty displayTier does not win, so the tier object supplies both id and label.
        QTest::newRow("empty displayTier falls back to tier")
            << QByteArray(R"({"displayTier": {}, "tier": {"id": "gold", "label": "طلایی"}})")
            << u"gold"_s << u"طلایی"_s << u"-"_s << qint64(-1) << 1.0;
        // displayTier supplies the id. It has no label, so the default label is used instead of
        // the tier's.
        QTest::newRow("displayTier wins")
            << QByteArray(R"({"displayTier": {"id": "silver"}, "tier": {"id": "gold"}})")
            << u"silver"_s << u"تازه‌کار"_s << u"-"_s << qint64(-1) << 1.0;
        // An empty nextTier gives no label and no points needed, so progress is full.
        QTest::newRow("empty nextTier")
            << QByteArray(R"({"totalPoints": 10, "nextTier": {}})") << u"default"_s
            << u"تازه‌کار"_s << u"-"_s << qint64(-1) << 1.0;
        // With a label present, pointsNeeded defaults to 0. At zero points the progress is 0
        // rather than a division by zero.
        QTest::newRow("nextTier with a label only at zero points")
            << QByteArray(R"({"totalPoints": 0, "nextTier": {"label": "نقره"}})") << u"default"_s
            << u"تازه‌کار"_s << u"نقره"_s << qint64(0) << 0.0;
        // The text "25" reads as 25 and 75.5 truncates to 75, so progress is 25 / (25 + 75) =
        // 0.25.
        QTest::newRow("a quarter of the way")
            << QByteArray(
                   R"({"totalPoints": "25", "nextTier": {"label": "نقره", "pointsNeeded": 75.5}})")
            << u"default"_s << u"تازه‌کار"_s << u"نقره"_s << qint64(75) << 0.25;
        // Points needed without a label still count, yet progress is full.
        QTest::newRow("needed without a label")
            << QByteArray(R"({"totalPoints": 5, "nextTier": {"pointsNeeded": 5}})") << u"default"_s
            << u"تازه‌کار"_s << u"-"_s << qint64(5) << 1.0;
        // A negative total keeps progress within range. Here it is 1.0.
        QTest::newRow("negative total clamps")
            << QByteArray(R"({"totalPoints": -10, "nextTier": {"label": "x", "pointsNeeded": 5}})")
            << u"default"_s << u"تازه‌کار"_s << u"x"_s << qint64(5) << 1.0;
    }
    void scoreSummary() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, tierId);
        QFETCH(QString, tierLabel);
        QFETCH(QString, nextTierLabel);
        QFETCH(qint64, pointsNeeded);
        QFETCH(double, progress);
        const auto score = korvane::ScoreSummary::fromJson(json::parse(answer.toStdString()));
        QCOMPARE(score.tierId, tierId);
        QCOMPARE(score.tierLabel, tierLabel);
        QCOMPARE(score.nextTierLabel.value_or(u"-"_s), nextTierLabel);
        QCOMPARE(score.pointsNeeded.value_or(-1), pointsNeeded);
        QCOMPARE(score.progress(), progress);
    }

    void mission_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<qint64>("target");
        QTest::addColumn<double>("fraction");
        // A missing target defaults to 1, so progress 1 gives fraction 1.0.
        QTest::newRow("no target") << QByteArray(R"({"progress": 1})") << qint64(1) << 1.0;
        // Target zero gives fraction 0 instead of dividing by zero.
        QTest::newRow("target zero")
            << QByteArray(R"({"target": 0, "progress": 3})") << qint64(0) << 0.0;
        // Progress beyond the target is capped at 1.0.
        QTest::newRow("above target")
            << QByteArray(R"({"target": 4, "progress": 9})") << qint64(4) << 1.0;
        // The text "4" reads as 4, giving 2 / 4 = 0.5.
        QTest::newRow("half way") << QByteArray(R"({"target": "4", "progress": 2})") << qint64(4)
                                  << 0.5;
        // Unreadable text falls back to target 1. The missing progress makes the fraction 0.
        QTest::newRow("mistyped target") << QByteArray(R"({"target": "four"})") << qint64(1) << 0.0;
    }
    void mission() {
        QFETCH(QByteArray, answer);
        QFETCH(qint64, target);
        QFETCH(double, fraction);
        const auto mission = korvane::Mission::fromJson(json::parse(answer.toStdString()));
        QCOMPARE(mission.target, target);
        QCOMPARE(mission.progressFraction(), fraction);
    }

    // The null entry in missions and the text "x" in tiers are dropped. The weekly values come
    // from the nested weekly object.
    void missionsStateReadsNestedValues() {
        const auto state = korvane::MissionsState::fromJson(parsed(R"({
            "missions": [{"key": "play", "title": "بازی کن", "completed": true,
                          "reward": {"tokens": 5, "points": 20}}, null],
            "weeklyMissions": [{"key": "w1", "tier": "hard"}],
            "weekly": {"daysVisited": 3, "tiers": [{"days": 3, "reached": true,
                                                     "reward": {"tokens": 10}}, "x"]}})"));
        QCOMPARE(state.missions.size(), 1);
        const auto& play = state.missions[0];
        QCOMPARE(play.key, u"play"_s);
        QCOMPARE(play.title, u"بازی کن"_s);
        QCOMPARE(play.description, QString());
        // A mission without a tier defaults to "easy".
        QCOMPARE(play.tier, u"easy"_s);
        QVERIFY(play.completed && !play.claimed);
        // Reward amounts are read from the nested reward object into flat fields.
        QCOMPARE(play.rewardTokens, 5);
        QCOMPARE(play.rewardPoints, 20);
        QCOMPARE(state.weeklyMissions.size(), 1);
        QCOMPARE(state.weeklyMissions[0].tier, u"hard"_s);
        QCOMPARE(state.weeklyDaysVisited, 3);
        QCOMPARE(state.weeklyTiers.size(), 1);
        QCOMPARE(state.weeklyTiers[0].days, 3);
        QVERIFY(state.weeklyTiers[0].reached);
        QCOMPARE(state.weeklyTiers[0].rewardTokens, 10);
    }

    // longestStreak accepts numeric text. In recentDays, the bare number is dropped and "yes" is
    // not a boolean, so that day is unvisited.
    void streakState() {
        const auto streak = korvane::StreakState::fromJson(parsed(R"({
            "currentStreak": 4, "longestStreak": "9",
            "recentDays": [5, {"day": "5", "visited": "yes"}, {"day": "6", "visited": true}],
            "nextMilestone": {"days": 7}, "justCheckedIn": true,
            "reward": {"points": 10, "tokens": 2}})"));
        QCOMPARE(streak.currentStreak, 4);
        QCOMPARE(streak.longestStreak, 9);
        QCOMPARE(streak.recentDays.size(), 2);
        QCOMPARE(streak.recentDays[0].day, u"5"_s);
        QVERIFY(!streak.recentDays[0].visited);
        QVERIFY(streak.recentDays[1].visited);
        // With nextMilestone holding only days, the remaining count reads as zero.
        QCOMPARE(streak.milestoneDays, 7);
        QCOMPARE(streak.milestoneRemaining, 0);
        QVERIFY(streak.justCheckedIn);
        QCOMPARE(streak.rewardPoints, 10);
        QCOMPARE(streak.rewardTokens, 2);
        // An empty nextMilestone leaves both milestone values unset or zero.
        const auto noMilestone = korvane::StreakState::fromJson(parsed(R"({"nextMilestone": {}})"));
        QVERIFY(!noMilestone.milestoneDays && !noMilestone.milestoneRemaining);
    }

    void notificationSeen_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("seen");
        // seen is true whenever seenAt exists and is not null, whatever its type. Empty text and
        // even false count as seen.
        QTest::newRow("absent") << QByteArray("{}") << false;
        QTest::newRow("null") << QByteArray(R"({"seenAt": null})") << false;
        QTest::newRow("empty text") << QByteArray(R"({"seenAt": ""})") << true;
        QTest::newRow("date") << QByteArray(R"({"seenAt": "2024-03-01T10:00:00Z"})") << true;
        QTest::newRow("false") << QByteArray(R"({"seenAt": false})") << true;
    }
    void notificationSeen() {
        QFETCH(QByteArray, answer);
        QFETCH(bool, seen);
        QCOMPARE(korvane::AppNotification::fromJson(json::parse(answer.toStdString())).seen, seen);
    }

    void notificationAndLedgerFields() {
        // A number in place of message gives empty text. The +03:30 offset is converted, so 10:00
        // becomes 06:30 UTC.
        const auto note = korvane::AppNotification::fromJson(parsed(
            R"({"type": "friend", "title": "درخواست", "message": 5,
                "createdAt": "2024-03-01T10:00:00+03:30"})"));
        QCOMPARE(note.type, u"friend"_s);
        QCOMPARE(note.title, u"درخواست"_s);
        QCOMPARE(note.message, QString());
        QCOMPARE(note.createdAt->toUTC(), QDateTime(QDate(2024, 3, 1), QTime(6, 30), Qt::UTC));
        // Balance 12.9 truncates to 12 and amount -3.7 to -3. The empty array among the entries is
        // dropped.
        const auto wallet = korvane::WalletData::fromJson(
            parsed(R"({"balance": 12.9, "entries": [{"amount": -3.7, "reason": "claim"}, []]})"));
        QCOMPARE(wallet.balance, 12);
        QCOMPARE(wallet.entries.size(), 1);
        QCOMPARE(wallet.entries[0].amount, -3);
        QCOMPARE(wallet.entries[0].reason, u"claim"_s);
        // A numeric text amount such as "12" reads as 12, and the optional note is kept.
        const auto line = korvane::ScoreEntry::fromJson(
            parsed(R"({"amount": "12", "reason": "mission", "note": "x"})"));
        QCOMPARE(line.amount, 12);
        QCOMPARE(line.note, u"x"_s);
    }
};

QTEST_GUILESS_MAIN(TestRecords)
#include "tst_records.moc"
