/*
 * Declares the notification record that QML reads as a value type, with each field exposed as a
 * constant property, and a page of such records. The optional creation time reaches QML through
 * optionalValue, so it is undefined when there is none.
 */
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QDateTime>
#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>

#include "core/records/optional_value.h"

namespace korvane {

struct AppNotification {
    Q_GADGET
    QML_VALUE_TYPE(appNotification)
    Q_PROPERTY(QString type MEMBER type CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString message MEMBER message CONSTANT)
    Q_PROPERTY(bool seen MEMBER seen CONSTANT)
    Q_PROPERTY(QVariant createdAt READ createdAtValue CONSTANT)

public:
    QString type{};
    QString title{};
    QString message{};
    bool seen = false;
    std::optional<QDateTime> createdAt{};

    static AppNotification fromJson(const nlohmann::json& object);

    QVariant createdAtValue() const { return optionalValue(createdAt); }
};

// One page of the notification list.
struct NotificationPage {
    QList<AppNotification> items{};
    // The count of notifications across all pages, not the size of items.
    qint64 total = 0;
};

}  // namespace korvane
