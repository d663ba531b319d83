#pragma once

#include <QString>
#include <QStringList>
#include <QUrlQuery>

#include <fake_platform_server.h>

#include <functional>

#include "platform_state.h"

namespace korvane::fake {

using test::FakeReply;
using test::RecordedRequest;

// One request on its way through a route.
struct Call {
    const RecordedRequest& request;
    QStringList params;  // the decoded segments a route captured, in order
    QUrlQuery query;
    nlohmann::json body;         // the JSON body, or null
    Account* account = nullptr;  // the bearer token's account on authorised routes

    // The body's value under key, or null.
    const nlohmann::json& value(const char* key) const;
    // The body's text under key, or an empty text.
    QString text(const char* key) const;
};

FakeReply answer(int status, const Json& body);
// 200 with {"ok": true}.
FakeReply ok();
FakeReply failure(int status, const QString& message);
FakeReply html(const QString& page);

// The platform API as the launcher sees it: every operation, with state that persists while
// the process runs, seeded with one demo account.
class Platform {
public:
    explicit Platform(QString baseUrl, QString websiteUrl);

    FakeReply handle(const RecordedRequest& request);
    // The method and route pattern that would answer the request ("GET /missions/today"), or
    // the method and raw path when no route does.
    QString operationOf(const RecordedRequest& request) const;

    const QString& baseUrl() const { return baseUrl_; }
    const QString& websiteUrl() const { return websiteUrl_; }
    PlatformState& state() { return state_; }

private:
    using Handler = std::function<FakeReply(Platform&, Call&)>;
    struct Route {
        QByteArray method;
        QStringList pattern;  // segments; ":" captures one
        bool authorised;
        Handler handler;
    };

    void addAuthRoutes();
    void addAccountRoutes();
    void addRewardRoutes();
    void addLibraryRoutes();
    void add(const char* method, const char* pattern, bool authorised, Handler handler);
    // The route for the request's decoded path segments; params gets its captured segments.
    // pathKnown tells whether any route has this path, whatever its method.
    const Route* match(const RecordedRequest& request, const QStringList& segments,
                       QStringList& params, bool& pathKnown) const;

    QString baseUrl_;
    QString websiteUrl_;
    PlatformState state_;
    QList<Route> routes_;
};

// Shared JSON views of the state.
Json publicUserJson(const Account& account);
Json profileJson(const Account& account);
Json linkedAccountJson(const LinkedAccount& account);
QString isoTime(const QDateTime& moment);

}  // namespace korvane::fake
