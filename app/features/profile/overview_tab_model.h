#pragma once

#include <QtQml/qqmlregistration.h>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QVariantList>

#include <optional>

#include "features/profile/profile_tab_model.h"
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
class OverviewTabModel : public ProfileTabModel {
    Q_OBJECT
    QML_ELEMENT
    // Empty when the profile has none.
    Q_PROPERTY(QString bio READ bio NOTIFY profileChanged)
    // Empty: no membership pill.
    Q_PROPERTY(QString membership READ membership NOTIFY profileChanged)
    Q_PROPERTY(QVariantList socialAccounts READ socialAccounts NOTIFY profileChanged)
    Q_PROPERTY(QVariantList gameAccounts READ gameAccounts NOTIFY profileChanged)
    Q_PROPERTY(korvane::AsyncSource* score READ score NOTIFY pageChanged)

public:
    using ProfileTabModel::ProfileTabModel;

    QString bio() const;
    QString membership() const;
    QVariantList socialAccounts() const;
    QVariantList gameAccounts() const;
    AsyncSource* score() const { return score_; }

protected:
    void seed() override;

private:
    AsyncSource* score_ = nullptr;
};

}  // namespace korvane
