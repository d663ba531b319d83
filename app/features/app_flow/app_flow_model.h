#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoroTask>
#include <QObject>
#include <QPointer>

#include <chrono>

#include "core/channels/host_services.h"
#include "core/session/session.h"
#include "core/theme/theme_controller.h"
#include "core/update/updater.h"
#include "ui/toast/toast_notifier.h"

namespace korvane {

// Which stage fills the window, and the moves between stages: the boot's start-up decision,
// the picker's continue, a completed sign-in and the sign-out. It owns the view-model of the
// stage shown (the sign-in screen's, the shell's): a new one for each showing, disposed at the
// moment of the switch and deleted once the stage has faded out.
class AppFlowModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(korvane::Session* session READ session WRITE setSession NOTIFY wiringChanged)
    Q_PROPERTY(korvane::ThemeController* theme READ theme WRITE setTheme NOTIFY wiringChanged)
    Q_PROPERTY(korvane::Updater* updater READ updater WRITE setUpdater NOTIFY wiringChanged)
    Q_PROPERTY(korvane::HostServices* services READ services WRITE setServices NOTIFY wiringChanged)
    // The toast service the views show (the Toast singleton).
    Q_PROPERTY(QObject* toasts READ toastsObject WRITE setToasts NOTIFY wiringChanged)
    Q_PROPERTY(Stage stage READ stage NOTIFY stageChanged)
    // The view-model of the stage shown; none for the boot and the picker.
    Q_PROPERTY(QObject* stageModel READ stageModel NOTIFY stageChanged)

public:
    enum class Stage { Boot, Picker, Auth, Home };
    Q_ENUM(Stage)

    static constexpr std::chrono::milliseconds kMinimumBoot{900};
    // A stage's model shown by no view is deleted this long after it left.
    static constexpr std::chrono::milliseconds kRetireAfter{1000};

    explicit AppFlowModel(QObject* parent = nullptr,
                          std::chrono::milliseconds minimumBoot = kMinimumBoot);
    ~AppFlowModel() override;

    Session* session() const { return session_; }
    void setSession(Session* session);
    ThemeController* theme() const { return theme_; }
    void setTheme(ThemeController* theme) { theme_ = theme; }
    Updater* updater() const { return updater_; }
    void setUpdater(Updater* updater) { updater_ = updater; }
    HostServices* services() const { return services_; }
    void setServices(HostServices* services) { services_ = services; }
    QObject* toastsObject() const { return toastsObject_; }
    // A QObject that is a ToastNotifier.
    void setToasts(QObject* toasts);
    // The shell's poll interval, for tests.
    void setPollInterval(std::chrono::milliseconds interval) { pollInterval_ = interval; }
    Stage stage() const { return stage_; }
    QObject* stageModel() const { return stageModel_; }

    // Runs the boot once: the session refresh and the minimum boot time side by side, then the
    // first stage. Later calls do nothing.
    Q_INVOKABLE void start();
    // Whether the shell is close enough to compile ahead: once a session is held, and on the
    // sign-in screen once the user is at it (a key or a press). The shell brings in the
    // controls' libraries, which neither the picker nor the sign-in screen at rest needs.
    Q_INVOKABLE bool homeWithinReach() const;
    // The picker confirmed a theme.
    Q_INVOKABLE void pickerContinue();
    // The sign-in screen handed the new tokens to the session.
    Q_INVOKABLE void signedIn();
    // The shell ended its tracked game; ends the session, then shows a fresh sign-in screen.
    Q_INVOKABLE void signOut();
    // The view made for the stage shown; the stage's model, once left, lives until it is gone.
    Q_INVOKABLE void setStageView(QObject* view) { stageView_ = view; }

Q_SIGNALS:
    void stageChanged();
    void wiringChanged();
    // The shell came within reach on the stage shown (a session restored, the user at the
    // sign-in screen).
    void homeCameWithinReach();

private:
    QCoro::Task<> boot();
    QCoro::Task<> endSession();
    void onSessionChanged();
    void onSignInEngaged();
    void setStage(Stage stage);
    QObject* createStageModel(Stage stage);
    void retireStageModel();

    std::chrono::milliseconds minimumBoot_;
    std::chrono::milliseconds pollInterval_;
    QPointer<Session> session_;
    QPointer<ThemeController> theme_;
    QPointer<Updater> updater_;
    QPointer<HostServices> services_;
    QPointer<QObject> toastsObject_;
    ToastNotifier* toasts_ = nullptr;
    QPointer<QObject> stageModel_;
    QPointer<QObject> stageView_;
    Stage stage_ = Stage::Boot;
    bool started_ = false;
    bool signingOut_ = false;
    bool signInEngaged_ = false;
};

}  // namespace korvane
