/*
 * Registers routes for the own profile, linked game and social accounts, friends and friend
 * requests, follow counts and Steam linking, all reading and changing accounts held in
 * platform.state(). Handlers registered with true use call.account directly; the others find
 * accounts from the path. Steam can be linked in two ways: through the browser page at
 * /auth/steam/link/:account, or by handing in a code that the Steam sign-in flow left in
 * steamSignIns.
 */
#include "platform.h"

// The own profile, linked accounts, friends, follow counts and the linked Steam account.

using namespace Qt::StringLiterals;

namespace korvane::fake {

namespace {

// Allowed values for any body key ending in Visibility.
const QStringList kVisibilities = {u"EVERYONE"_s, u"FRIENDS"_s, u"NOBODY"_s};

// Applies the keys a profile change gives; the first invalid value refuses the whole change.
std::optional<FakeReply> applyProfileChanges(Account& account, const Call& call) {
    if (!call.body.is_object()) {
        return failure(400, u"بدنه‌ی درخواست نامعتبر است"_s);
    }
    // Changes go to a copy that is written back only after every key passed, so a bad value late
    // in the body leaves the account untouched.
    Account changed = account;
    for (const auto& [key, value] : call.body.items()) {
        // The only boolean key; every other key must carry a string, even one that is then ignored
        // because it is not named below.
        if (key == "discoverableByContacts") {
            if (!value.is_boolean()) {
                return failure(400, u"مقدار نامعتبر است"_s);
            }
            changed.discoverableByContacts = value.get<bool>();
            continue;
        }
        if (!value.is_string()) {
            return failure(400, u"مقدار نامعتبر است"_s);
        }
        const QString text = QString::fromStdString(value.get<std::string>());
        // Checked by suffix, so even an unnamed key such as fooVisibility refuses the change when
        // its value is off the list.
        if (key.ends_with("Visibility") && !kVisibilities.contains(text)) {
            return failure(400, u"سطح دسترسی نامعتبر است"_s);
        }
        if (key == "displayName") {
            // QString::size counts UTF-16 code units, so the limit is 40 units.
            if (text.size() > 40) {
                return failure(400, u"نام نمایشی حداکثر ۴۰ حرف است"_s);
            }
            changed.displayName = text;
        } else if (key == "bio") {
            changed.bio = text;
        } else if (key == "avatarUrl") {
            changed.avatarUrl = text;
        } else if (key == "bannerUrl") {
            changed.bannerUrl = text;
        } else if (key == "onlineVisibility") {
            changed.onlineVisibility = text;
        } else if (key == "friendsVisibility") {
            changed.friendsVisibility = text;
        } else if (key == "locationVisibility") {
            changed.locationVisibility = text;
        }
    }
    account = changed;
    return std::nullopt;
}

FakeReply addLinked(Platform& platform, Call& call, QList<LinkedAccount>& list) {
    // Both fields are trimmed, so whitespace-only values count as empty.
    const QString platformName = call.text("platform").trimmed();
    const QString handle = call.text("handle").trimmed();
    if (platformName.isEmpty() || handle.isEmpty()) {
        return failure(400, u"پلتفرم و نام کاربری لازم است"_s);
    }
    for (const auto& item : list) {
        // At most one entry per platform name, compared case-sensitively, so "PSN" and "psn" can
        // coexist.
        if (item.platform == platformName) {
            return failure(409, u"این حساب قبلا اضافه شده است"_s);
        }
    }
    // Answers 201 with the stored entry, including the new id that the delete routes match on.
    list.append({platform.state().newId("linked"), platformName, handle});
    return answer(201, linkedAccountJson(list.last()));
}

FakeReply removeLinked(const Call& call, QList<LinkedAccount>& list) {
    for (qsizetype i = 0; i < list.size(); ++i) {
        // The first path parameter, the route's :id, is compared with each entry's id; only the
        // first match is removed.
        if (list[i].id == call.params.value(0)) {
            list.removeAt(i);
            return ok();
        }
    }
    return failure(404, u"حساب پیدا نشد"_s);
}

// Unlinked accounts report a null id and name and zero games; avatarUrl is always null and
// profilePublic mirrors linked.
Json steamStatusJson(const Account& account) {
    Json status = Json::object();
    status["linked"] = account.steam.linked;
    status["steamId"] =
        account.steam.linked ? Json(account.steam.steamId.toStdString()) : Json(nullptr);
    status["personaName"] =
        account.steam.linked ? Json(account.steam.personaName.toStdString()) : Json(nullptr);
    status["avatarUrl"] = nullptr;
    status["ownedGamesCount"] = account.steam.linked ? account.steam.ownedGamesCount : 0;
    status["profilePublic"] = account.steam.linked;
    return status;
}

// Answers a friend request; the sender becomes a friend when it is accepted.
FakeReply answerRequest(Platform& platform, Call& call, bool accept) {
    Account& account = *call.account;
    for (qsizetype i = 0; i < account.incoming.size(); ++i) {
        if (account.incoming[i].id != call.params.value(0)) {
            continue;
        }
        // The request is removed on both accept and reject, so answering it a second time gives
        // 404.
        const QString sender = account.incoming.takeAt(i).fromUsername;
        if (accept) {
            // Friendship is written on both sides when the sender has an account; otherwise the
            // name still lands here, and GET /friends skips it.
            account.friends.append(sender);
            if (Account* other = platform.state().accountByUsername(sender)) {
                other->friends.append(account.username);
            }
            for (auto& mission : account.missions) {
                if (mission.key == u"add_friend") {
                    // Capped at the target: with target 1 and progress 1, another acceptance
                    // leaves it at 1.
                    mission.progress = qMin(mission.target, mission.progress + 1);
                }
            }
        }
        return ok();
    }
    return failure(404, u"درخواست پیدا نشد"_s);
}

}  // namespace

void Platform::addAccountRoutes() {
    add("GET", "/profile/me", true,
        [](Platform&, Call& call) { return answer(200, profileJson(*call.account)); });
    add("PATCH", "/profile/me", true, [](Platform&, Call& call) {
        // applyProfileChanges returns a reply only when it refused the change.
        if (auto refused = applyProfileChanges(*call.account, call)) {
            return *refused;
        }
        return answer(200, profileJson(*call.account));
    });
    add("POST", "/profile/me/social-accounts", true, [](Platform& platform, Call& call) {
        return addLinked(platform, call, call.account->socialAccounts);
    });
    add("POST", "/profile/me/game-accounts", true, [](Platform& platform, Call& call) {
        return addLinked(platform, call, call.account->gameAccounts);
    });
    add("DELETE", "/profile/me/social-accounts/:id", true,
        [](Platform&, Call& call) { return removeLinked(call, call.account->socialAccounts); });
    add("DELETE", "/profile/me/game-accounts/:id", true,
        [](Platform&, Call& call) { return removeLinked(call, call.account->gameAccounts); });

    add("GET", "/friends", true, [](Platform& platform, Call& call) {
        Json list = Json::array();
        // Names without an account are skipped rather than failing the list.
        for (const QString& name : call.account->friends) {
            if (const Account* other = platform.state().accountByUsername(name)) {
                list.push_back(publicUserJson(*other));
            }
        }
        return answer(200, list);
    });
    add("GET", "/friends/requests/incoming", true, [](Platform& platform, Call& call) {
        Json list = Json::array();
        for (const auto& request : call.account->incoming) {
            // Requests from names with no account are left out of the answer but stay stored.
            const Account* sender = platform.state().accountByUsername(request.fromUsername);
            if (sender == nullptr) {
                continue;
            }
            Json item = Json::object();
            item["id"] = request.id.toStdString();
            item["fromUser"] = publicUserJson(*sender);
            item["createdAt"] = isoTime(request.createdAt).toStdString();
            list.push_back(item);
        }
        return answer(200, list);
    });
    add("POST", "/friends/requests/:id/accept", true,
        [](Platform& platform, Call& call) { return answerRequest(platform, call, true); });
    add("POST", "/friends/requests/:id/reject", true,
        [](Platform& platform, Call& call) { return answerRequest(platform, call, false); });
    // Registered with false and found by user name; with the seeded data the demo shows 4
    // followers and 2 following.
    add("GET", "/follow/:username/counts", false, [](Platform& platform, Call& call) {
        const Account* account = platform.state().accountByUsername(call.params.value(0));
        if (account == nullptr) {
            return failure(404, u"کاربر پیدا نشد"_s);
        }
        Json counts = Json::object();
        counts["followersCount"] = account->followers.size();
        counts["followingCount"] = account->following.size();
        return answer(200, counts);
    });

    add("GET", "/me/steam", true,
        [](Platform&, Call& call) { return answer(200, steamStatusJson(*call.account)); });
    add("POST", "/me/steam/link-url", true, [](Platform& platform, Call& call) {
        Json body = Json::object();
        // The account id goes into the path, where the /auth/steam/link/:account route, registered
        // with false, reads it.
        body["url"] =
            (platform.baseUrl() + u"/auth/steam/link/"_s + call.account->id).toStdString();
        return answer(200, body);
    });
    // Opened in the browser: links a Steam account to the account named in the address.
    add("GET", "/auth/steam/link/:account", false, [](Platform& platform, Call& call) {
        Account* account = platform.state().accountById(call.params.value(0));
        if (account == nullptr) {
            return html(u"<p>حساب پیدا نشد</p>"_s);
        }
        // Overwrites any earlier link with a fresh steam-user id, the user name plus _steam and 17
        // games.
        account->steam = {.linked = true,
                          .steamId = platform.state().newId("steam-user"),
                          .personaName = account->username + u"_steam"_s,
                          .ownedGamesCount = 17};
        return html(
            u"<html dir=\"rtl\"><meta charset=\"utf-8\"><body><h2>حساب استیم وصل شد"
            u"</h2><p>به لانچر برگرد.</p></body></html>"_s);
    });
    add("POST", "/me/steam/sync", true, [](Platform&, Call& call) {
        if (!call.account->steam.linked) {
            return failure(400, u"حساب استیم وصل نیست"_s);
        }
        // Each sync adds one game, so a browser-linked account reads 18, then 19.
        call.account->steam.ownedGamesCount += 1;
        Json body = Json::object();
        body["ownedGamesCount"] = call.account->steam.ownedGamesCount;
        return answer(200, body);
    });
    add("POST", "/me/steam/link-pending", true, [](Platform& platform, Call& call) {
        // take removes the code, so it works once; a missing code yields a default SteamSignIn
        // whose empty steamId the check below catches.
        const SteamSignIn signIn = platform.state().steamSignIns.take(call.text("code"));
        if (signIn.steamId.isEmpty()) {
            return failure(400, u"ورود استیم نامعتبر است"_s);
        }
        // Sets 12 owned games, not the 17 of the browser link.
        call.account->steam = {.linked = true,
                               .steamId = signIn.steamId,
                               .personaName = signIn.personaName,
                               .ownedGamesCount = 12};
        return ok();
    });
}

}  // namespace korvane::fake
