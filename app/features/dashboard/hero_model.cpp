/*
 * Backs the dashboard's hero with the session's profile and the app state's score. The profile is
 * copied at construction and re-read on Session::changed only while the captured sign-in lasts.
 * Score-based values read AppState on every call, and AppState::changed is forwarded as changed().
 * Text formatting goes to the hero_view helpers.
 */
#include "hero_model.h"

#include <QTime>

#include "features/dashboard/hero_view.h"

namespace korvane {
namespace {

// A lasting empty optional lets score() return a reference even when appState_ is gone.
const std::optional<ScoreSummary> kNoScore;

}  // namespace

HeroModel::HeroModel(Session* session, AppState* appState, Clock clock, QObject* parent)
    : QObject(parent),
      session_(session),
      appState_(appState),
      clock_(clock ? std::move(clock) : [] { return QTime::currentTime().hour(); }) {
    if (session != nullptr) {
        signIn_ = session->currentSignIn();
        profile_ = session->profile();
        connect(session, &Session::changed, this, &HeroModel::onSessionChanged);
    }
    if (appState != nullptr) {
        connect(appState, &AppState::changed, this, &HeroModel::changed);
    }
}

void HeroModel::onSessionChanged() {
    // Once the captured sign-in no longer lasts, profile_ keeps its last value and no change is
    // emitted.
    if (signIn_.lasts()) {
        profile_ = session_->profile();
        Q_EMIT changed();
    }
}

const std::optional<ScoreSummary>& HeroModel::score() const {
    return appState_ != nullptr ? appState_->score() : kNoScore;
}

// Read whenever the hero is drawn again, so the hour is the one of that moment.
QString HeroModel::greeting() const {
    return heroGreeting(clock_());
}

QString HeroModel::displayName() const {
    return session_ != nullptr ? Session::displayNameOf(profile_) : QString();
}

QString HeroModel::avatarUrl() const {
    return profile_ ? profile_->avatarUrl.value_or(QString()) : QString();
}

bool HeroModel::verified() const {
    return profile_ && profile_->isVerified;
}

QString HeroModel::tierId() const {
    // Without a score, the tier id is "default".
    return score() ? score()->tierId : QStringLiteral("default");
}

QString HeroModel::tierText() const {
    return score() ? heroTierText(*score()) : QString();
}

QString HeroModel::usernameText() const {
    return heroUsernameText(profile_);
}

bool HeroModel::hasScore() const {
    return score().has_value();
}

double HeroModel::progress() const {
    return score() ? score()->progress() : 0.0;
}

QString HeroModel::progressText() const {
    return score() ? heroProgressText(*score()) : QString();
}

}  // namespace korvane
