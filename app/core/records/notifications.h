#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>

namespace korvane {

struct AppNotification {
    QString type{};
    QString title{};
    QString message{};
    bool seen = false;
    std::optional<QDateTime> createdAt{};

    static AppNotification fromJson(const nlohmann::json& object);
};

// One page of the notification list.
struct NotificationPage {
    QList<AppNotification> items{};
    qint64 total = 0;
};

}  // namespace korvane
