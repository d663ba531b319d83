#pragma once

#include <QCoroTask>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

#include "core/api/api_client.h"
#include "core/api/api_exception.h"
#include "core/session/session.h"
#include "features/library/library_texts.h"

namespace korvane {

template <typename T>
using PlatformCall = std::function<QCoro::Task<T>(ApiClient&, QString token)>;

// Runs one platform call with the session's access token. Without a token it fails at once and
// sends nothing. A 401 answer renews the session once and repeats the call with the new token;
// when the renewal fails, or the session was ended meanwhile, the first 401 is thrown.
template <typename T>
QCoro::Task<T> authorised(QPointer<Session> session, PlatformCall<T> call) {
    if (!session || !session->tokens()) {
        throw ApiException(library_texts::kSessionEnded, 401);
    }
    std::optional<ApiException> unauthorised;
    try {
        T answer = co_await call(session->api(), session->tokens()->accessToken);
        co_return answer;
    } catch (const ApiException& failure) {
        if (failure.statusCode() != 401) {
            throw;
        }
        unauthorised = failure;
    }
    bool renewed = false;
    if (session) {
        renewed = co_await session->tryRefresh();
    }
    if (!renewed || !session || !session->tokens()) {
        throw *unauthorised;
    }
    T answer = co_await call(session->api(), session->tokens()->accessToken);
    co_return answer;
}

}  // namespace korvane
