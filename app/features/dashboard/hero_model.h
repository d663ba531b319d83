#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

#include "core/account/app_state.h"
#include "core/session/session.h"

namespace korvane {

// The hero card: the greeting of the hour, the user's name and picture, the tier and the way to
// the next tier. Follows the session while the sign-in it was made in lasts, and the account
// summary.
class HeroModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the dashboard")
    Q_PROPERTY(QString greeting READ greeting NOTIFY changed)
    Q_PROPERTY(QString displayName READ displayName NOTIFY changed)
    Q_PROPERTY(QString avatarUrl READ avatarUrl NOTIFY changed)
    Q_PROPERTY(bool verified READ verified NOTIFY changed)
    // The tier's id ("default" while there is no score yet): the ring's style and colours.
    Q_PROPERTY(QString tierId READ tierId NOTIFY changed)
    // The tier pill's text; empty while there is no score yet.
    Q_PROPERTY(QString tierText READ tierText NOTIFY changed)
    // The user-name pill's text; empty without a user name.
    Q_PROPERTY(QString usernameText READ usernameText NOTIFY changed)
    Q_PROPERTY(bool hasScore READ hasScore NOTIFY changed)
    Q_PROPERTY(double progress READ progress NOTIFY changed)
    Q_PROPERTY(QString progressText READ progressText NOTIFY changed)

public:
    // The hour of the local clock, 0 to 23.
    using Clock = std::function<int()>;

    HeroModel(Session* session, AppState* appState, Clock clock = {}, QObject* parent = nullptr);

    QString greeting() const;
    QString displayName() const;
    QString avatarUrl() const;
    bool verified() const;
    QString tierId() const;
    QString tierText() const;
    QString usernameText() const;
    bool hasScore() const;
    double progress() const;
    QString progressText() const;

Q_SIGNALS:
    void changed();

private:
    void onSessionChanged();
    const std::optional<ScoreSummary>& score() const;

    QPointer<Session> session_;
    QPointer<AppState> appState_;
    Clock clock_;
    SignIn signIn_;
    // The profile of the sign-in: a sign-out ends the session before the page fades out, and
    // the fading hero keeps showing the user who left.
    std::optional<UserProfile> profile_;
};

}  // namespace korvane
