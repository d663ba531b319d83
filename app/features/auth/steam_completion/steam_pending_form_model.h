#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoroTask>
#include <QString>

#include <functional>
#include <optional>

#include "core/api/token_pair.h"
#include "core/records/steam_records.h"
#include "features/auth/async_form_state.h"
#include "features/auth/code_step.h"

namespace korvane {

class ApiClient;

// What the sign-in screen gives the Steam completion form.
struct SteamCompletionLinks {
    // Hands new tokens to the session; the form stays busy until it has finished.
    std::function<QCoro::Task<>(TokenPair)> onTokens;
    // The user has an account and wants this Steam account linked to it.
    std::function<void()> onLinkExisting;
    std::function<void()> onCancel;
};

// Finishes a Steam sign-in that no account knows yet: link it to an existing account, or create
// one with a mobile number confirmed by an SMS code. The pending Steam code stays in C++.
class SteamPendingFormModel : public AsyncFormState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the sign-in screen")
    // "choose", "phone" or "otp".
    Q_PROPERTY(QString step READ step NOTIFY stepChanged)
    Q_PROPERTY(QString displayName READ displayName CONSTANT)
    // The fallback letter of the avatar.
    Q_PROPERTY(QString initial READ initial CONSTANT)
    // An http or https address, else empty: the initial shows.
    Q_PROPERTY(QString avatarUrl READ avatarUrl CONSTANT)
    Q_PROPERTY(QString phone READ phone WRITE setPhone NOTIFY phoneChanged)
    Q_PROPERTY(QString codeLine READ codeLine NOTIFY phoneChanged)
    // The countdown of the code step while it is shown, else null.
    Q_PROPERTY(korvane::ResendCountdown* countdown READ countdown NOTIFY stepChanged)

public:
    SteamPendingFormModel(ApiClient& api, QString steamCode, std::optional<SteamPending> pending,
                          SteamCompletionLinks links, ResendTiming resend = {},
                          QObject* parent = nullptr);

    QString step() const;
    QString displayName() const { return displayName_; }
    QString initial() const;
    QString avatarUrl() const { return avatarUrl_; }
    QString phone() const { return phone_; }
    void setPhone(const QString& phone);
    QString codeLine() const;
    ResendCountdown* countdown() const { return codeStep_.countdown(); }

    Q_INVOKABLE void setCode(const QString& code) { codeStep_.setCode(code); }

    Q_INVOKABLE void chooseNew();
    Q_INVOKABLE void linkExisting();
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void sendOtp();
    Q_INVOKABLE void registerAccount();

    // The same steps, for callers that wait for them.
    QCoro::Task<> sendOtpTask();
    QCoro::Task<> registerTask();

Q_SIGNALS:
    void stepChanged();
    void phoneChanged();
    // The view empties its code cells.
    void codeCleared();

protected:
    void onDisposed() override;

private:
    void setCodeSent();

    ApiClient& api_;
    QString steamCode_;
    SteamCompletionLinks links_;
    QString displayName_;
    QString avatarUrl_;
    bool wantsNew_ = false;
    bool codeSent_ = false;
    QString phone_;
    CodeStep codeStep_;
};

}  // namespace korvane
