#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QVariantList>

#include "features/profile/profile_tab_model.h"

namespace korvane {

// The phone, e-mail and password rows of a profile: icon, label, value, verified, missing,
// and the pill's text and icon.
QVariantList securityItems(const UserProfile& profile);

// The security tab: the account's contact details and password state, read only, and the way
// to the website's account-security settings, where they are changed.
class SecurityTabModel : public ProfileTabModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList items READ items NOTIFY profileChanged)

public:
    using ProfileTabModel::ProfileTabModel;

    QVariantList items() const;

    Q_INVOKABLE void openSettings() const;
};

}  // namespace korvane
