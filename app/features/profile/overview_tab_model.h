#pragma once

#include <QtQml/qqmlregistration.h>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QVariantList>

#include <optional>

#include "features/profile/profile_page_model.h"
#include "ui/async_panel/async_source.h"

namespace korvane {

struct ScoreSummary;

// The membership pill's text, empty without a creation time. Only a relative time that ends
// in "ago" gets it again after the removal, so "just now" does not read "just now ago".
QString membershipText(const std::optional<QDateTime>& createdAt, const QDateTime& now);

// What the tier card shows of a score summary: tierId, title, progress and the line under
// the bar.
QVariantMap tierCardView(const ScoreSummary& summary);

// The overview tab: the page's profile as the about-me card and the two cards of linked
// accounts show it, and the score summary's load for the tier card.
class OverviewTabModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(korvane::ProfilePageModel* page READ page WRITE setPage NOTIFY pageChanged)
    // Empty when the profile has none.
    Q_PROPERTY(QString bio READ bio NOTIFY changed)
    // Empty: no membership pill.
    Q_PROPERTY(QString membership READ membership NOTIFY changed)
    Q_PROPERTY(QVariantList socialAccounts READ socialAccounts NOTIFY changed)
    Q_PROPERTY(QVariantList gameAccounts READ gameAccounts NOTIFY changed)
    Q_PROPERTY(korvane::AsyncSource* score READ score NOTIFY pageChanged)

public:
    explicit OverviewTabModel(QObject* parent = nullptr);

    ProfilePageModel* page() const { return page_; }
    void setPage(ProfilePageModel* page);
    QString bio() const;
    QString membership() const;
    QVariantList socialAccounts() const;
    QVariantList gameAccounts() const;
    AsyncSource* score() const { return score_; }

Q_SIGNALS:
    void pageChanged();
    void changed();

private:
    const std::optional<UserProfile>& profile() const;

    QPointer<ProfilePageModel> page_;
    AsyncSource* score_ = nullptr;
};

}  // namespace korvane
