/*
 * Serves the account's rewards: score and tier, rank among all accounts, the points and token
 * ledgers, the daily check-in streak, missions, referrals and notifications. Each reply is rebuilt
 * on request from the account's ledgers, visit dates, missions, notices and referral fields, so
 * the JSON builders keep no state of their own. Only the check-in, mission-claim and mark-seen
 * routes change the account. The first two add to the ledgers through the state's award.
 */
#include <QDate>

#include "platform.h"

// Score and tiers, rank, ledgers, the check-in streak, missions, referrals and notifications.

using namespace Qt::StringLiterals;

namespace korvane::fake {

namespace {

struct Tier {
    const char* id;
    QString label;
    qint64 minimum;
};

// Listed in ascending order of minimum points, which scoreJson depends on. Bronze at 0 is the
// floor.
const QList<Tier> kTiers = {{"bronze", u"برنز"_s, 0},
                            {"gold", u"طلا"_s, 500},
                            {"diamond", u"الماس"_s, 2000},
                            {"legendary", u"افسانه‌ای"_s, 5000}};

const QList<int> kMilestones = {3, 7, 14, 30};

Json tierJson(const Tier& tier) {
    Json object = Json::object();
    object["id"] = tier.id;
    object["label"] = tier.label.toStdString();
    object["minPoints"] = tier.minimum;
    return object;
}

// Picks the last tier whose minimum the total reaches, e.g. 750 points gives gold, with diamond
// next and 1250 points needed. At 5000 or more, nextTier is null. A negative total still counts as
// bronze. tier and displayTier carry the same tier.
Json scoreJson(const Account& account) {
    const qint64 total = account.totalPoints();
    qsizetype reached = 0;
    for (qsizetype i = 0; i < kTiers.size(); ++i) {
        if (total >= kTiers[i].minimum) {
            reached = i;
        }
    }
    Json score = Json::object();
    score["totalPoints"] = total;
    score["tier"] = tierJson(kTiers[reached]);
    score["displayTier"] = tierJson(kTiers[reached]);
    if (reached + 1 < kTiers.size()) {
        Json next = tierJson(kTiers[reached + 1]);
        next["pointsNeeded"] = kTiers[reached + 1].minimum - total;
        score["nextTier"] = next;
    } else {
        score["nextTier"] = nullptr;
    }
    return score;
}

// One entry per ledger line, in the list's order. note is included only on request, and an empty
// note is sent as null.
Json ledgerJson(const QList<Ledger>& lines, bool withNote) {
    Json list = Json::array();
    for (const auto& line : lines) {
        Json item = Json::object();
        item["amount"] = line.amount;
        item["reason"] = line.reason.toStdString();
        if (withNote) {
            item["note"] = line.note.isEmpty() ? Json(nullptr) : Json(line.note.toStdString());
        }
        item["createdAt"] = isoTime(line.createdAt).toStdString();
        list.push_back(item);
    }
    return list;
}

int currentStreak(const Account& account) {
    const QDate today = QDate::currentDate();
    // Counting starts from yesterday when today has no visit yet, so a streak does not look broken
    // before the day's check-in. For example, visits on the two previous days and none today give
    // 2.
    QDate day = account.visits.contains(today) ? today : today.addDays(-1);
    int streak = 0;
    while (account.visits.contains(day)) {
        ++streak;
        day = day.addDays(-1);
    }
    return streak;
}

// For each visit, counts the run of consecutive visited days that starts there and keeps the
// longest run. No visits gives 0.
int longestStreak(const Account& account) {
    int longest = 0;
    for (const QDate& start : account.visits) {
        int run = 0;
        while (account.visits.contains(start.addDays(run))) {
            ++run;
        }
        longest = qMax(longest, run);
    }
    return longest;
}

Json streakJson(const Account& account, bool justCheckedIn, int points, int tokens) {
    const int current = currentStreak(account);
    Json days = Json::array();
    const QDate today = QDate::currentDate();
    for (int back = 6; back >= 0; --back) {
        const QDate day = today.addDays(-back);
        Json item = Json::object();
        item["day"] = day.toString(Qt::ISODate).toStdString();
        item["visited"] = account.visits.contains(day);
        days.push_back(item);
    }
    Json streak = Json::object();
    streak["currentStreak"] = current;
    streak["longestStreak"] = longestStreak(account);
    streak["recentDays"] = days;
    streak["nextMilestone"] = nullptr;
    // Reports the first milestone above the current streak, e.g. a streak of 5 gives 7 days with 2
    // remaining. From 30 days on, nextMilestone stays null.
    for (int milestone : kMilestones) {
        if (milestone > current) {
            Json next = Json::object();
            next["days"] = milestone;
            next["remaining"] = milestone - current;
            streak["nextMilestone"] = next;
            break;
        }
    }
    streak["justCheckedIn"] = justCheckedIn;
    Json reward = Json::object();
    reward["points"] = points;
    reward["tokens"] = tokens;
    streak["reward"] = reward;
    return streak;
}

Json missionJson(const MissionState& mission) {
    Json item = Json::object();
    item["key"] = mission.key.toStdString();
    item["title"] = mission.title.toStdString();
    item["description"] = mission.description.toStdString();
    item["tier"] = mission.tier.toStdString();
    item["target"] = mission.target;
    item["progress"] = mission.progress;
    // Completion is derived from progress rather than stored, so raising progress to the target is
    // enough to make a mission claimable.
    item["completed"] = mission.progress >= mission.target;
    item["claimed"] = mission.claimed;
    Json reward = Json::object();
    reward["tokens"] = mission.rewardTokens;
    reward["points"] = mission.rewardPoints;
    item["reward"] = reward;
    return item;
}

Json missionsJson(const Account& account) {
    Json daily = Json::array();
    Json weekly = Json::array();
    for (const auto& mission : account.missions) {
        (mission.weekly ? weekly : daily).push_back(missionJson(mission));
    }
    const QDate today = QDate::currentDate();
    int daysVisited = 0;
    // Counts visit dates later than seven days ago, which means today and the six days before it.
    for (const QDate& day : account.visits) {
        daysVisited += day > today.addDays(-7) ? 1 : 0;
    }
    Json tiers = Json::array();
    // Weekly tiers of 3, 5 and 7 visited days, worth 5, 10 and 20 tokens. Here they are only
    // reported as reached; nothing is paid out.
    for (const auto& [days, tokens] : {std::pair{3, 5}, std::pair{5, 10}, std::pair{7, 20}}) {
        Json tier = Json::object();
        tier["days"] = days;
        tier["reached"] = daysVisited >= days;
        Json reward = Json::object();
        reward["tokens"] = tokens;
        tier["reward"] = reward;
        tiers.push_back(tier);
    }
    Json state = Json::object();
    state["missions"] = daily;
    state["weeklyMissions"] = weekly;
    Json week = Json::object();
    week["daysVisited"] = daysVisited;
    week["tiers"] = tiers;
    state["weekly"] = week;
    return state;
}

FakeReply checkIn(Platform& platform, Call& call) {
    Account& account = *call.account;
    const QDate today = QDate::currentDate();
    // A second check-in on the same day awards nothing. It reports justCheckedIn as false with a
    // zero reward.
    if (account.visits.contains(today)) {
        return answer(200, streakJson(account, false, 0, 0));
    }
    // Today is recorded before the streak is built, so the reply already counts it. The award of
    // 10 points and 1 token matches the reward the reply reports. It also fills the daily_login
    // mission to its target so that mission can be claimed.
    account.visits.append(today);
    platform.state().award(account, 10, 1, u"daily_login"_s);
    for (auto& mission : account.missions) {
        if (mission.key == u"daily_login") {
            mission.progress = mission.target;
        }
    }
    return answer(200, streakJson(account, true, 10, 1));
}

// Finds the mission whose key is the route parameter. An unfinished mission is refused with 400
// before an already claimed one is refused with 409, and an unknown key gives 404. claimed is set
// before the award, so each mission pays once. The reply is the whole missions state.
FakeReply claimMission(Platform& platform, Call& call) {
    for (auto& mission : call.account->missions) {
        if (mission.key != call.params.value(0)) {
            continue;
        }
        if (mission.progress < mission.target) {
            return failure(400, u"این ماموریت هنوز کامل نشده است"_s);
        }
        if (mission.claimed) {
            return failure(409,
                           u"پاداش این ماموریت را قبلا گرفته‌ای"_s);
        }
        mission.claimed = true;
        platform.state().award(*call.account, mission.rewardPoints, mission.rewardTokens,
                               u"mission_claim"_s);
        return answer(200, missionsJson(*call.account));
    }
    return failure(404, u"ماموریت پیدا نشد"_s);
}

Json notificationsJson(const Account& account, qsizetype take) {
    Json items = Json::array();
    for (qsizetype i = 0; i < account.notices.size() && i < take; ++i) {
        const Notice& notice = account.notices[i];
        Json item = Json::object();
        // Ids come from a notice's position in the list, starting at notice-1, so an id points at
        // the same notice only while the list keeps its order.
        item["id"] = "notice-" + std::to_string(i + 1);
        item["type"] = notice.type.toStdString();
        item["title"] = notice.title.toStdString();
        item["message"] = notice.message.toStdString();
        item["seenAt"] =
            notice.seenAt ? Json(isoTime(*notice.seenAt).toStdString()) : Json(nullptr);
        item["createdAt"] = isoTime(notice.createdAt).toStdString();
        items.push_back(item);
    }
    Json page = Json::object();
    page["items"] = items;
    // total is the full number of notices, not the size of this page.
    page["total"] = account.notices.size();
    return page;
}

}  // namespace

void Platform::addRewardRoutes() {
    add("GET", "/score/me", true,
        [](Platform&, Call& call) { return answer(200, scoreJson(*call.account)); });
    add("GET", "/score/me/rank", true, [](Platform& platform, Call& call) {
        // Rank is 1 plus the number of accounts with strictly more points. Tied accounts share a
        // rank, and the account never counts against itself.
        qint64 rank = 1;
        for (const auto& other : platform.state().accounts()) {
            rank += other.totalPoints() > call.account->totalPoints() ? 1 : 0;
        }
        Json body = Json::object();
        body["rank"] = rank;
        return answer(200, body);
    });
    add("GET", "/score/me/history", true, [](Platform&, Call& call) {
        Json body = Json::object();
        body["history"] = ledgerJson(call.account->points, true);
        return answer(200, body);
    });
    add("GET", "/wallet/me", true, [](Platform&, Call& call) {
        Json body = Json::object();
        body["balance"] = call.account->balance();
        body["entries"] = ledgerJson(call.account->tokens, false);
        return answer(200, body);
    });
    add("POST", "/streak/check-in", true, checkIn);
    add("GET", "/missions/today", true,
        [](Platform&, Call& call) { return answer(200, missionsJson(*call.account)); });
    add("POST", "/missions/:key/claim", true, claimMission);
    add("GET", "/referrals/me", true, [](Platform& platform, Call& call) {
        Json body = Json::object();
        body["referralCode"] = call.account->referralCode.toStdString();
        body["referralLink"] =
            (platform.websiteUrl() + u"/r/"_s + call.account->referralCode).toStdString();
        body["referredCount"] = call.account->referredCount;
        // Derived as 30 per referral rather than read from the token ledger.
        body["tokensEarned"] = call.account->referredCount * 30;
        return answer(200, body);
    });

    add("GET", "/notifications/mine", true, [](Platform&, Call& call) {
        bool given = false;
        const int take = call.query.queryItemValue(u"take"_s).toInt(&given);
        // A take that is missing, not a number, or not above 0 falls back to 20.
        return answer(200, notificationsJson(*call.account, given && take > 0 ? take : 20));
    });
    add("GET", "/notifications/mine/unseen-count", true, [](Platform&, Call& call) {
        qint64 unseen = 0;
        for (const auto& notice : call.account->notices) {
            unseen += notice.seenAt ? 0 : 1;
        }
        Json body = Json::object();
        body["count"] = unseen;
        return answer(200, body);
    });
    add("POST", "/notifications/mine/seen", true, [](Platform&, Call& call) {
        for (auto& notice : call.account->notices) {
            // Only unseen notices are stamped, so earlier seenAt times are kept.
            if (!notice.seenAt) {
                notice.seenAt = QDateTime::currentDateTimeUtc();
            }
        }
        return ok();
    });
}

}  // namespace korvane::fake
