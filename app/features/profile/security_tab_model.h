#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QVariantList>

#include "features/profile/profile_page_model.h"

namespace korvane {

// The phone, e-mail and password rows of a profile: icon, label, value, verified, missing,
// and the pill's text and icon.
QVariantList securityItems(const UserProfile& profile);

// The security tab: the account's contact details and password state, read only, and the way
// to the website's account-security settings, where they are changed.
class SecurityTabModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(korvane::ProfilePageModel* page READ page WRITE setPage NOTIFY pageChanged)
    Q_PROPERTY(QVariantList items READ items NOTIFY itemsChanged)

public:
    explicit SecurityTabModel(QObject* parent = nullptr);

    ProfilePageModel* page() const { return page_; }
    void setPage(ProfilePageModel* page);
    QVariantList items() const;

    Q_INVOKABLE void openSettings() const;

Q_SIGNALS:
    void pageChanged();
    void itemsChanged();

private:
    QPointer<ProfilePageModel> page_;
};

}  // namespace korvane
