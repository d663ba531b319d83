#include "hero_model.h"

#include <QTime>

#include "features/dashboard/hero_view.h"

namespace korvane {
namespace {

const std::optional<UserProfile> kNoProfile;
const std::optional<ScoreSummary> kNoScore;

}  // namespace

HeroModel::HeroModel(Session* session, AppState* appState, Clock clock, QObject* parent)
    : QObject(parent),
      session_(session),
      appState_(appState),
      clock_(clock ? std::move(clock) : [] { return QTime::currentTime().hour(); }) {
    if (session != nullptr) {
        connect(session, &Session::changed, this, &HeroModel::changed);
    }
    if (appState != nullptr) {
        connect(appState, &AppState::changed, this, &HeroModel::changed);
    }
}

const std::optional<UserProfile>& HeroModel::profile() const {
    return session_ != nullptr ? session_->profile() : kNoProfile;
}

const std::optional<ScoreSummary>& HeroModel::score() const {
    return appState_ != nullptr ? appState_->score() : kNoScore;
}

// Read whenever the hero is drawn again, so the hour is the one of that moment.
QString HeroModel::greeting() const {
    return heroGreeting(clock_());
}

QString HeroModel::displayName() const {
    return session_ != nullptr ? session_->displayName() : QString();
}

QString HeroModel::avatarUrl() const {
    return profile() ? profile()->avatarUrl.value_or(QString()) : QString();
}

bool HeroModel::verified() const {
    return profile() && profile()->isVerified;
}

QString HeroModel::tierId() const {
    return score() ? score()->tierId : QStringLiteral("default");
}

QString HeroModel::tierText() const {
    return score() ? heroTierText(*score()) : QString();
}

QString HeroModel::usernameText() const {
    return heroUsernameText(profile());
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
