/*
 * Implements SignIn's checks: a sign-in lasts only while its session object still exists, its
 * number is nonzero and current, and the session holds tokens.
 */
#include "sign_in.h"

#include "core/session/session.h"

namespace korvane {

SignIn::SignIn(Session* session, quint64 number) : session_(session), number_(number) {}

Session* SignIn::session() const {
    return session_;
}

bool SignIn::lasts() const {
    // A default-made SignIn has number 0, so it never lasts and never yields a token.
    return session_ != nullptr && number_ != 0 && session_->signInNumber() == number_ &&
           session_->tokens().has_value();
}

std::optional<QString> SignIn::accessToken() const {
    if (!lasts()) {
        return std::nullopt;
    }
    return session_->tokens()->accessToken;
}

}  // namespace korvane
