#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoroTask>
#include <QObject>
#include <QPointer>

#include <chrono>

#include "core/session/session.h"
#include "core/theme/theme_controller.h"

namespace korvane {

// Which stage fills the window, and the moves between stages: the boot's start-up decision,
// the picker's continue, a completed sign-in and the sign-out.
class AppFlowModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(korvane::Session* session READ session WRITE setSession NOTIFY wiringChanged)
    Q_PROPERTY(korvane::ThemeController* theme READ theme WRITE setTheme NOTIFY wiringChanged)
    Q_PROPERTY(Stage stage READ stage NOTIFY stageChanged)

public:
    enum class Stage { Boot, Picker, Auth, Home };
    Q_ENUM(Stage)

    static constexpr std::chrono::milliseconds kMinimumBoot{900};

    explicit AppFlowModel(QObject* parent = nullptr,
                          std::chrono::milliseconds minimumBoot = kMinimumBoot);

    Session* session() const { return session_; }
    void setSession(Session* session);
    ThemeController* theme() const { return theme_; }
    void setTheme(ThemeController* theme) { theme_ = theme; }
    Stage stage() const { return stage_; }

    // Runs the boot once: the session refresh and the minimum boot time side by side, then the
    // first stage. Later calls do nothing.
    Q_INVOKABLE void start();
    // The picker confirmed a theme.
    Q_INVOKABLE void pickerContinue();
    // The sign-in screen handed the new tokens to the session.
    Q_INVOKABLE void signedIn();
    // The shell ended its tracked game; ends the session, then shows a fresh sign-in screen.
    Q_INVOKABLE void signOut();

Q_SIGNALS:
    void stageChanged();
    void wiringChanged();

private:
    QCoro::Task<> boot();
    QCoro::Task<> endSession();
    void onSessionChanged();
    void setStage(Stage stage);

    std::chrono::milliseconds minimumBoot_;
    QPointer<Session> session_;
    QPointer<ThemeController> theme_;
    Stage stage_ = Stage::Boot;
    bool started_ = false;
    bool signingOut_ = false;
};

}  // namespace korvane
