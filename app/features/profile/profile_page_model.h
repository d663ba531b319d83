#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>

#include <optional>

#include "core/records/score_records.h"
#include "core/records/user_profile.h"
#include "features/profile/profile_services.h"
#include "features/shell/page_model.h"

namespace korvane {

// The profile page: the profile it shows (from the session at first, then from the platform),
// the follow and friend counts, the selected tab and what the header derives from them.
class ProfilePageModel : public PageModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the home shell")
    Q_PROPERTY(int tab READ tab NOTIFY tabChanged)
    Q_PROPERTY(QString tabKey READ tabKey NOTIFY tabChanged)
    Q_PROPERTY(QStringList tabLabels READ tabLabels CONSTANT)
    Q_PROPERTY(bool hasProfile READ hasProfile NOTIFY profileChanged)
    // The last load's failure; empty after a successful load.
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY errorChanged)
    Q_PROPERTY(QString name READ name NOTIFY profileChanged)
    // Empty when the profile has none.
    Q_PROPERTY(QString username READ username NOTIFY profileChanged)
    Q_PROPERTY(QString avatarUrl READ avatarUrl NOTIFY profileChanged)
    // Empty without a banner that can be loaded.
    Q_PROPERTY(QUrl bannerUrl READ bannerUrl NOTIFY profileChanged)
    Q_PROPERTY(bool isOnline READ isOnline NOTIFY profileChanged)
    Q_PROPERTY(bool isVerified READ isVerified NOTIFY profileChanged)
    Q_PROPERTY(bool canOpenPublic READ canOpenPublic NOTIFY profileChanged)
    Q_PROPERTY(qint64 followersCount READ followersCount NOTIFY countsChanged)
    Q_PROPERTY(qint64 followingCount READ followingCount NOTIFY countsChanged)
    Q_PROPERTY(qint64 friendCount READ friendCount NOTIFY countsChanged)
    // From the account summary's score; without one no tier pill, the default ring, 0 points.
    Q_PROPERTY(bool hasScore READ hasScore NOTIFY scoreChanged)
    Q_PROPERTY(QString tierId READ tierId NOTIFY scoreChanged)
    Q_PROPERTY(QString tierPill READ tierPill NOTIFY scoreChanged)
    Q_PROPERTY(QString ringStyle READ ringStyle NOTIFY scoreChanged)
    Q_PROPERTY(qint64 totalPoints READ totalPoints NOTIFY scoreChanged)

public:
    explicit ProfilePageModel(ProfileServices services, QObject* parent = nullptr);

    const ProfileServices& services() const { return services_; }
    // False once the shell switched away: answers then change nothing on the page and its tabs.
    bool isShown() const { return !disposed_; }
    void dispose() override { disposed_ = true; }
    const std::optional<UserProfile>& profile() const { return profile_; }

    int tab() const { return tab_; }
    QString tabKey() const;
    static QStringList tabLabels();
    bool hasProfile() const { return profile_.has_value(); }
    QString errorMessage() const { return errorMessage_; }
    QString name() const;
    QString username() const;
    QString avatarUrl() const;
    QUrl bannerUrl() const;
    bool isOnline() const { return profile_ && profile_->isOnline; }
    bool isVerified() const { return profile_ && profile_->isVerified; }
    bool canOpenPublic() const { return profile_ && profile_->username.has_value(); }
    qint64 followersCount() const { return followersCount_; }
    qint64 followingCount() const { return followingCount_; }
    qint64 friendCount() const { return friendCount_; }
    bool hasScore() const { return score_.has_value(); }
    QString tierId() const { return score_ ? score_->tierId : QString(); }
    QString tierPill() const;
    QString ringStyle() const;
    qint64 totalPoints() const { return score_ ? score_->totalPoints : 0; }

    // The account summary's score, each time the summary notifies.
    void setScore(std::optional<ScoreSummary> score);

    // Loads the profile again; finishes once the profile is applied, before the counts arrive.
    // Any failure is kept as the page's error.
    QCoro::Task<> loadTask();
    Q_INVOKABLE void load();
    // A profile the platform returned after a change: shown here, handed to the session, and the
    // account summary refreshes.
    void setProfile(UserProfile profile);
    Q_INVOKABLE void selectTab(int tab);
    Q_INVOKABLE void openPublicProfile() const;

Q_SIGNALS:
    void tabChanged();
    void profileChanged();
    void errorChanged();
    void countsChanged();
    void scoreChanged();

private:
    friend void deliverSavedProfile(const QPointer<ProfilePageModel>& page,
                                    const ProfileServices& services, UserProfile profile);

    static QCoro::Task<> loadFor(QPointer<ProfilePageModel> self);
    static QCoro::Task<> loadFollowCounts(QPointer<ProfilePageModel> self, SignIn signIn,
                                          QString username);
    static QCoro::Task<> loadFriendCount(QPointer<ProfilePageModel> self, SignIn signIn);
    // False when a newer profile is already shown than the one the load `ticket` asked for.
    bool showProfile(int ticket, UserProfile profile);
    void setError(const QString& message);

    ProfileServices services_;
    int tab_ = 0;
    std::optional<UserProfile> profile_;
    QString errorMessage_;
    qint64 followersCount_ = 0;
    qint64 followingCount_ = 0;
    qint64 friendCount_ = 0;
    std::optional<ScoreSummary> score_;
    // Loads and saves are numbered as they start; an answer older than the shown one is dropped.
    int issued_ = 0;
    int shown_ = 0;
    bool disposed_ = false;
};

// Hands a profile the platform returned after a change to the page while it is still shown,
// to the session while the sign-in that asked for it lasts, and to the account summary.
void deliverSavedProfile(const QPointer<ProfilePageModel>& page, const ProfileServices& services,
                         UserProfile profile);

}  // namespace korvane
