#pragma once

#include <QCoroTask>
#include <QString>

#include <functional>
#include <optional>
#include <type_traits>

#include "core/api/api_client.h"
#include "core/api/api_exception.h"
#include "core/session/session.h"
#include "core/session/session_texts.h"
#include "core/session/sign_in.h"

namespace korvane {

template <typename T>
using PlatformCall = std::function<QCoro::Task<T>(ApiClient&, QString token)>;

// Runs one platform call of a signed-in user with the access token of the sign-in it belongs
// to. Once that sign-in has ended it fails at once and sends nothing. A 401 answer renews the
// session once (unless another call renewed it meanwhile) and repeats the call with the new
// token; when the renewal fails, the first 401 is thrown. A refused renewal ends the session,
// which takes the user back to sign-in.
template <typename T>
QCoro::Task<T> authorised(SignIn signIn, PlatformCall<T> call) {
    const std::optional<QString> sent = signIn.accessToken();
    if (!sent) {
        throw ApiException(session_texts::kSessionEnded, 401);
    }
    std::optional<ApiException> unauthorised;
    try {
        T answer = co_await call(signIn.session()->api(), *sent);
        co_return answer;
    } catch (const ApiException& failure) {
        if (failure.statusCode() != 401) {
            throw;
        }
        unauthorised = failure;
    }
    std::optional<QString> renewed = signIn.accessToken();
    if (renewed == sent) {
        const bool refreshed = co_await signIn.session()->tryRefresh();
        renewed = refreshed ? signIn.accessToken() : std::nullopt;
    }
    if (!renewed) {
        throw *unauthorised;
    }
    T answer = co_await call(signIn.session()->api(), *renewed);
    co_return answer;
}

// The same for one operation of the client, which takes the token first and then `args`.
template <typename T, typename... Params>
QCoro::Task<T> authorised(SignIn signIn, QCoro::Task<T> (ApiClient::*operation)(QString, Params...),
                          std::type_identity_t<Params>... args) {
    return authorised<T>(std::move(signIn),
                         PlatformCall<T>([operation, args...](ApiClient& api, QString token) {
                             return (api.*operation)(std::move(token), args...);
                         }));
}

// One operation of the client that carries no token (a public read) for a signed-in page: it
// goes out only while that page's sign-in lasts, and fails at once as `authorised` does once it
// has ended.
template <typename T, typename... Params>
QCoro::Task<T> whileSignedIn(SignIn signIn, QCoro::Task<T> (ApiClient::*operation)(Params...),
                             std::type_identity_t<Params>... args) {
    if (!signIn.lasts()) {
        throw ApiException(session_texts::kSessionEnded, 401);
    }
    auto pending = (signIn.session()->api().*operation)(std::move(args)...);
    T answer = co_await std::move(pending);
    co_return answer;
}

}  // namespace korvane
