/*
 * Routes HTTP requests to handlers and builds the JSON replies the handlers share. The constructor
 * registers routes in four groups. handle splits and percent-decodes the path and finds the first
 * route whose segment pattern and method fit. It then parses the query and body into a Call,
 * resolves the bearer token on authorised routes, and runs the handler. operationOf uses the same
 * matching to name a request.
 */
#include "platform.h"

#include <QUrl>

using namespace Qt::StringLiterals;

namespace korvane::fake {

const nlohmann::json& Call::value(const char* key) const {
    // The same static null is returned by reference for a body that is not an object and for a
    // missing key, so the reference outlives the call.
    static const nlohmann::json none;
    if (!body.is_object()) {
        return none;
    }
    const auto found = body.find(key);
    return found == body.end() ? none : *found;
}

QString Call::text(const char* key) const {
    const auto& found = value(key);
    // A value that is not a string, such as the number 5, gives empty text, the same as a missing
    // key.
    return found.is_string() ? QString::fromStdString(found.get<std::string>()) : QString();
}

FakeReply answer(int status, const Json& body) {
    return FakeReply::json(status, QByteArray::fromStdString(body.dump()));
}

FakeReply ok() {
    Json body = Json::object();
    body["ok"] = true;
    return answer(200, body);
}

FakeReply failure(int status, const QString& message) {
    Json body = Json::object();
    body["statusCode"] = status;
    body["message"] = message.toStdString();
    return answer(status, body);
}

FakeReply html(const QString& page) {
    // Assigning the list replaces any headers json() gave, leaving only the HTML content type.
    FakeReply reply = FakeReply::json(200, page.toUtf8());
    reply.headers = {{"Content-Type", "text/html; charset=utf-8"}};
    return reply;
}

QString isoTime(const QDateTime& moment) {
    return moment.toUTC().toString(Qt::ISODateWithMs);
}

Json publicUserJson(const Account& account) {
    Json user = Json::object();
    user["username"] = account.username.toStdString();
    user["displayName"] = account.displayName.toStdString();
    // An empty avatar becomes JSON null; displayName is sent as text here even when empty, unlike
    // in profileJson.
    user["avatarUrl"] =
        account.avatarUrl.isEmpty() ? Json(nullptr) : Json(account.avatarUrl.toStdString());
    return user;
}

Json linkedAccountJson(const LinkedAccount& account) {
    Json item = Json::object();
    item["id"] = account.id.toStdString();
    item["platform"] = account.platform.toStdString();
    item["handle"] = account.handle.toStdString();
    return item;
}

Json profileJson(const Account& account) {
    const auto textOrNull = [](const QString& value) {
        return value.isEmpty() ? Json(nullptr) : Json(value.toStdString());
    };
    Json games = Json::array();
    for (const auto& item : account.gameAccounts) {
        games.push_back(linkedAccountJson(item));
    }
    Json socials = Json::array();
    for (const auto& item : account.socialAccounts) {
        socials.push_back(linkedAccountJson(item));
    }
    Json profile = Json::object();
    profile["id"] = account.id.toStdString();
    profile["username"] = account.username.toStdString();
    profile["displayName"] = textOrNull(account.displayName);
    profile["avatarUrl"] = textOrNull(account.avatarUrl);
    profile["bannerUrl"] = textOrNull(account.bannerUrl);
    profile["bio"] = textOrNull(account.bio);
    profile["createdAt"] = isoTime(account.createdAt).toStdString();
    profile["gameAccounts"] = games;
    profile["socialAccounts"] = socials;
    profile["isOnline"] = true;
    profile["isVerified"] = account.steam.linked;
    profile["onlineVisibility"] = account.onlineVisibility.toStdString();
    profile["friendsVisibility"] = account.friendsVisibility.toStdString();
    profile["locationVisibility"] = account.locationVisibility.toStdString();
    profile["discoverableByContacts"] = account.discoverableByContacts;
    profile["email"] = textOrNull(account.email);
    // Both verification flags follow presence only, so any non-empty email or phone counts as
    // verified.
    profile["emailVerified"] = !account.email.isEmpty();
    profile["phone"] = textOrNull(account.phone);
    profile["phoneVerified"] = !account.phone.isEmpty();
    profile["hasPassword"] = !account.password.isEmpty();
    return profile;
}

Platform::Platform(QString baseUrl, QString websiteUrl)
    : baseUrl_(std::move(baseUrl)), websiteUrl_(std::move(websiteUrl)) {
    addAuthRoutes();
    addAccountRoutes();
    addRewardRoutes();
    addLibraryRoutes();
}

void Platform::add(const char* method, const char* pattern, bool authorised, Handler handler) {
    // SkipEmptyParts makes "/missions/today" and "missions/today/" both two segments.
    routes_.append({QByteArray(method),
                    QString::fromLatin1(pattern).split(u'/', Qt::SkipEmptyParts), authorised,
                    std::move(handler)});
}

namespace {

// Segments are split before decoding, so an encoded "/" stays inside its segment.
QStringList pathSegments(const RecordedRequest& request) {
    QStringList segments;
    // For example, "/users/a%2Fb" gives ["users", "a/b"], so a ":name" route captures "a/b" as one
    // segment.
    for (const QByteArray& raw : request.path().split('/')) {
        if (!raw.isEmpty()) {
            segments.append(QUrl::fromPercentEncoding(raw));
        }
    }
    return segments;
}

}  // namespace

const Platform::Route* Platform::match(const RecordedRequest& request, const QStringList& segments,
                                       QStringList& params, bool& pathKnown) const {
    pathKnown = false;
    for (const Route& route : routes_) {
        if (route.pattern.size() != segments.size()) {
            continue;
        }
        // Cleared for each candidate, since a route that failed partway may already have captured
        // segments.
        params.clear();
        bool matches = true;
        for (qsizetype i = 0; matches && i < segments.size(); ++i) {
            if (route.pattern[i].startsWith(u':')) {
                params.append(segments[i]);
            } else {
                matches = route.pattern[i] == segments[i];
            }
        }
        if (!matches) {
            continue;
        }
        // This is set before the method check, so a path known only under another method makes
        // handle answer 405 rather than 404.
        pathKnown = true;
        if (route.method == request.method) {
            return &route;
        }
    }
    return nullptr;
}

QString Platform::operationOf(const RecordedRequest& request) const {
    QStringList params;
    bool pathKnown = false;
    const Route* route = match(request, pathSegments(request), params, pathKnown);
    const QString path =
        route ? u'/' + route->pattern.join(u'/') : QString::fromLatin1(request.path());
    return QString::fromLatin1(request.method) + u' ' + path;
}

FakeReply Platform::handle(const RecordedRequest& request) {
    const qsizetype queryStart = request.target.indexOf('?');
    // A "+" in a query value stands for a blank.
    const QString queryText =
        queryStart < 0
            ? QString()
            : QString::fromLatin1(request.target.mid(queryStart + 1)).replace(u'+', u"%20"_s);
    QStringList params;
    bool pathKnown = false;
    const Route* route = match(request, pathSegments(request), params, pathKnown);
    if (route == nullptr) {
        return pathKnown ? failure(405, u"Method not allowed"_s) : failure(404, u"Not found"_s);
    }
    Call call{.request = request,
              .params = params,
              .query = QUrlQuery(queryText),
              .body = nlohmann::json::parse(request.body.toStdString(), nullptr, false)};
    if (call.body.is_discarded()) {
        call.body = nullptr;
    }
    if (route->authorised) {
        // A missing header counts as empty and fails the prefix test; the token is everything
        // after the 7 characters of "Bearer ".
        const QByteArray bearer = request.header("Authorization").value_or(QByteArray());
        if (bearer.startsWith("Bearer ")) {
            call.account = state_.accountByToken(QString::fromUtf8(bearer.mid(7)));
        }
        if (call.account == nullptr) {
            return failure(401, u"Unauthorized"_s);
        }
    }
    return route->handler(*this, call);
}

}  // namespace korvane::fake
