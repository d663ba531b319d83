#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QVariant>

#include <chrono>
#include <functional>

#include "core/account/app_state.h"
#include "core/channels/host_services.h"
#include "core/session/session.h"
#include "core/update/updater.h"
#include "features/library/library_controller.h"
#include "features/notifications/notifications_model.h"
#include "features/shell/page_model.h"
#include "ui/toast/toast_notifier.h"

namespace korvane {

// What the stage machine hands to the shell.
struct ShellWiring {
    Session& session;
    HostServices& services;
    ToastNotifier& toasts;
    // None where the run has no updater (tests of other parts); the version row then does nothing.
    Updater* updater = nullptr;
    // Ends the session and shows the sign-in stage; called once the tracked game has ended.
    std::function<void()> onSignOut;
    std::chrono::milliseconds pollInterval = AppState::kPollInterval;
};

// The frame of everything a signed-in user sees: the sidebar's navigation, website links,
// version row and user card, the top bar's title, and the page shown. It owns the account
// summary (from its creation) and the library controller (from its first use) and disposes
// both when it goes: the library first.
class ShellModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the stage machine")
    Q_PROPERTY(korvane::Session* session READ session CONSTANT)
    Q_PROPERTY(korvane::AppState* appState READ appState CONSTANT)
    Q_PROPERTY(korvane::LibraryController* library READ library NOTIFY libraryChanged)
    Q_PROPERTY(korvane::Updater* updater READ updater CONSTANT)
    Q_PROPERTY(int index READ index NOTIFY pageChanged)
    Q_PROPERTY(QString title READ title NOTIFY pageChanged)
    // The view-model of the page shown, if it has one; new for every showing.
    Q_PROPERTY(korvane::PageModel* pageModel READ pageModel NOTIFY pageChanged)
    // Each {icon, label, comingSoon}.
    Q_PROPERTY(QVariantList navEntries READ navEntries CONSTANT)
    // Each {icon, label}.
    Q_PROPERTY(QVariantList links READ links CONSTANT)
    Q_PROPERTY(QString versionText READ versionText CONSTANT)
    Q_PROPERTY(QString checkText READ checkText NOTIFY updaterChanged)
    Q_PROPERTY(bool checking READ checking NOTIFY updaterChanged)
    Q_PROPERTY(QString userName READ userName NOTIFY accountChanged)
    Q_PROPERTY(QString avatarUrl READ avatarUrl NOTIFY accountChanged)
    Q_PROPERTY(QString ringStyle READ ringStyle NOTIFY accountChanged)
    Q_PROPERTY(QString tierText READ tierText NOTIFY accountChanged)
    Q_PROPERTY(QString badgeText READ badgeText NOTIFY accountChanged)
    Q_PROPERTY(QVariant tokenBalance READ tokenBalance NOTIFY accountChanged)
    Q_PROPERTY(QString comingSoonText READ comingSoonText CONSTANT)
    Q_PROPERTY(QString signOutText READ signOutText CONSTANT)
    Q_PROPERTY(QString tokensText READ tokensText CONSTANT)

public:
    static constexpr int kPageCount = 3;

    explicit ShellModel(ShellWiring wiring, QObject* parent = nullptr);
    ~ShellModel() override;

    Session* session() const { return &wiring_.session; }
    AppState* appState() const { return appState_; }
    LibraryController* library() const { return library_; }
    Updater* updater() const { return wiring_.updater; }
    int index() const { return index_; }
    QString title() const;
    PageModel* pageModel() const { return pageModel_; }
    static QVariantList navEntries();
    static QVariantList links();
    static QString versionText();
    QString checkText() const;
    bool checking() const;
    QString userName() const;
    QString avatarUrl() const;
    QString ringStyle() const;
    QString tierText() const;
    QString badgeText() const;
    QVariant tokenBalance() const;
    static QString comingSoonText();
    static QString signOutText();
    static QString tokensText();

    // The bell's badge for an unseen count: none for 0, "99+" from 100 on, Persian digits.
    static QString badgeTextFor(int count);

    // A navigation entry: a page is shown, a coming-soon entry only says so in a toast.
    Q_INVOKABLE void select(int entry);
    Q_INVOKABLE void openLink(int link);
    // The version row's manual update check; nothing while a check runs.
    Q_INVOKABLE void checkForUpdate();
    // The view made for the page shown; the page's model, once left, lives until it is gone.
    Q_INVOKABLE void setPageView(QObject* view) { pageView_ = view; }
    // The model of a new opening of the notifications panel, which loads anew.
    Q_INVOKABLE korvane::NotificationsModel* openNotifications();
    // The panel has closed.
    Q_INVOKABLE void closeNotifications();
    // Ends a tracked game, then hands over to the stage machine. Once only.
    Q_INVOKABLE void signOut();
    // At the switch away from the shell: the page, the library controller, then the summary.
    void dispose();

Q_SIGNALS:
    void pageChanged();
    void libraryChanged();
    void updaterChanged();
    void accountChanged();

private:
    // What the user card and the top bar show of the account.
    struct Account {
        QString userName;
        QString avatarUrl;
        QString ringStyle;
        QString tierText;
        QString badgeText;
        QVariant tokenBalance;
    };

    // The live account while the session holds tokens; once it has ended (the shell then fades
    // out), the account as last shown.
    Account account() const;
    Account liveAccount() const;
    void onAccountChanged();
    void showPage(int index);
    LibraryController* ensureLibrary();
    QCoro::Task<> runSignOut();
    QCoro::Task<> runCheck();

    ShellWiring wiring_;
    AppState* appState_ = nullptr;
    QPointer<LibraryController> library_;
    QPointer<PageModel> pageModel_;
    QPointer<QObject> pageView_;
    Account lastShown_;
    QPointer<NotificationsModel> notifications_;
    int index_ = 0;
    bool signingOut_ = false;
    bool disposed_ = false;
};

}  // namespace korvane
