#pragma once

#include <QPointer>
#include <QString>

#include <optional>

namespace korvane {

class Session;

// One sign-in of the session: from the tokens it was given until the sign-out that ends it
// (renewed tokens stay in the same sign-in). What the user does in it is sent with its own
// access token while it lasts, and never once it has ended.
class SignIn {
public:
    // No sign-in: nothing made for it is ever sent.
    SignIn() = default;

    Session* session() const;
    // True while the session still holds this sign-in's tokens.
    bool lasts() const;
    // The sign-in's current access token; none once it has ended.
    std::optional<QString> accessToken() const;

private:
    friend class Session;
    SignIn(Session* session, quint64 number);

    QPointer<Session> session_;
    quint64 number_ = 0;
};

}  // namespace korvane
