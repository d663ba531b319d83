#include "app_flow_model.h"

#include <QCoroTimer>
#include <QTimer>

#include "core/account/app_state.h"
#include "core/async/detached.h"
#include "core/async/retire_after_view.h"
#include "features/auth/auth_screen_factory.h"
#include "features/shell/shell_model.h"

namespace korvane {

namespace {

// A refresh that fails in any way counts as no session.
QCoro::Task<bool> restoreSession(QPointer<Session> session) {
    if (session == nullptr) {
        co_return false;
    }
    try {
        const bool restored = co_await session->tryRefresh();
        co_return restored;
    } catch (...) {
        co_return false;
    }
}

}  // namespace

AppFlowModel::AppFlowModel(QObject* parent, std::chrono::milliseconds minimumBoot)
    : QObject(parent), minimumBoot_(minimumBoot), pollInterval_(AppState::kPollInterval) {}

AppFlowModel::~AppFlowModel() {
    retireStageModel();
}

void AppFlowModel::setToasts(QObject* toasts) {
    toastsObject_ = toasts;
    toasts_ = dynamic_cast<ToastNotifier*>(toasts);
    Q_EMIT wiringChanged();
}

void AppFlowModel::setSession(Session* session) {
    if (session_ != nullptr) {
        disconnect(session_, nullptr, this, nullptr);
    }
    session_ = session;
    if (session_ != nullptr) {
        connect(session_, &Session::changed, this, &AppFlowModel::onSessionChanged);
    }
    Q_EMIT wiringChanged();
}

void AppFlowModel::start() {
    if (started_) {
        return;
    }
    started_ = true;
    startDetached(boot());
}

QCoro::Task<> AppFlowModel::boot() {
    const QPointer<AppFlowModel> self(this);
    // Both start now; the refresh runs while the minimum time passes.
    QCoro::Task<bool> refresh = restoreSession(session_);
    // A precise timer: a coarse one may end the minimum up to 5 % early.
    QTimer minimum;
    minimum.setTimerType(Qt::PreciseTimer);
    minimum.setSingleShot(true);
    minimum.start(minimumBoot_);
    co_await qCoro(minimum).waitForTimeout();
    const bool restored = co_await std::move(refresh);
    if (self == nullptr) {
        co_return;
    }
    // Read only now: a theme confirmed during the boot counts.
    const bool chosen = theme_ != nullptr && theme_->chosen();
    if (!chosen) {
        setStage(Stage::Picker);
    } else if (restored) {
        setStage(Stage::Home);
    } else {
        setStage(Stage::Auth);
    }
}

bool AppFlowModel::homeWithinReach() const {
    return stage_ == Stage::Home || (stage_ == Stage::Auth && signInEngaged_) ||
           (session_ != nullptr && session_->tokens().has_value());
}

void AppFlowModel::pickerContinue() {
    if (stage_ != Stage::Picker) {
        return;
    }
    setStage(session_ != nullptr && session_->tokens().has_value() ? Stage::Home : Stage::Auth);
}

void AppFlowModel::signedIn() {
    if (stage_ != Stage::Auth) {
        return;
    }
    setStage(Stage::Home);
}

void AppFlowModel::signOut() {
    if (stage_ != Stage::Home || signingOut_) {
        return;
    }
    signingOut_ = true;
    startDetached(endSession());
}

QCoro::Task<> AppFlowModel::endSession() {
    const QPointer<AppFlowModel> self(this);
    try {
        co_await session_->signOut();
    } catch (...) {
        // The session forgets its tokens before it touches the store; sign-in comes next anyway.
    }
    if (self == nullptr) {
        co_return;
    }
    signingOut_ = false;
    setStage(Stage::Auth);
}

// A session ended elsewhere (a refresh answered 401 or 403) takes the user from the shell to
// a fresh sign-in screen; otherwise every page of the shell would fail.
void AppFlowModel::onSessionChanged() {
    if (stage_ == Stage::Home && !signingOut_ && !session_->tokens().has_value()) {
        setStage(Stage::Auth);
    } else if (stage_ != Stage::Home && session_->tokens().has_value()) {
        Q_EMIT homeCameWithinReach();
    }
}

void AppFlowModel::onSignInEngaged() {
    if (stage_ == Stage::Auth && !signInEngaged_) {
        signInEngaged_ = true;
        Q_EMIT homeCameWithinReach();
    }
}

void AppFlowModel::setStage(Stage stage) {
    if (stage == stage_) {
        return;
    }
    // The old stage stops at once: no request of the signed-in user leaves after this point.
    retireStageModel();
    stage_ = stage;
    signInEngaged_ = false;
    stageModel_ = createStageModel(stage);
    Q_EMIT stageChanged();
}

QObject* AppFlowModel::createStageModel(Stage stage) {
    if (session_ == nullptr || services_ == nullptr) {
        return nullptr;
    }
    if (stage == Stage::Auth) {
        AuthScreenModel* auth = createAuthScreenModel(*session_, services_->urls(), this);
        connect(auth, &AuthScreenModel::signedIn, this, &AppFlowModel::signedIn);
        connect(auth, &AuthScreenModel::engaged, this, &AppFlowModel::onSignInEngaged);
        return auth;
    }
    if (stage == Stage::Home && toasts_ != nullptr) {
        const QPointer<AppFlowModel> self(this);
        return new ShellModel(ShellWiring{*session_, *services_, *toasts_, updater_,
                                          [self] {
                                              if (self != nullptr) {
                                                  self->signOut();
                                              }
                                          },
                                          pollInterval_},
                              this);
    }
    return nullptr;
}

void AppFlowModel::retireStageModel() {
    QObject* model = stageModel_;
    stageModel_ = nullptr;
    if (auto* auth = qobject_cast<AuthScreenModel*>(model)) {
        auth->dispose();
    } else if (auto* shell = qobject_cast<ShellModel*>(model)) {
        shell->dispose();
    }
    if (model != nullptr) {
        disconnect(model, nullptr, this, nullptr);
        retireAfterView(model, stageView_, kRetireAfter);
    }
    stageView_ = nullptr;
}

}  // namespace korvane
