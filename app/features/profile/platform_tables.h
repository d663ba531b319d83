#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QVariantMap>

#include "core/records/user_profile.h"

namespace korvane {

// A game platform or social network a user can link an account on.
struct LinkedPlatform {
    QString id;
    QString label;
    QString icon;
    QColor color;
};

const QList<LinkedPlatform>& gamePlatforms();
const QList<LinkedPlatform>& socialPlatforms();

// How a linked account shows with a table: id, handle, and its platform's label, icon and
// colour with `known` true; for a platform the table does not know, the raw id as label, a link
// icon and `known` false (the view takes the palette's accent).
QVariantMap linkedAccountView(const AccountItem& account, const QList<LinkedPlatform>& table);

}  // namespace korvane
