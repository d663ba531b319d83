#include "core/records/notifications.h"

#include "core/api/json_reading.h"

namespace korvane {

AppNotification AppNotification::fromJson(const nlohmann::json& object) {
    return {
        .type = nonEmptyString(field(object, "type")).value_or(QString()),
        .title = nonEmptyString(field(object, "title")).value_or(QString()),
        .message = nonEmptyString(field(object, "message")).value_or(QString()),
        // Any value of seenAt, even an empty text, marks it seen; only null or absence does not.
        .seen = !field(object, "seenAt").is_null(),
        .createdAt = parseLocalDate(field(object, "createdAt")),
    };
}

}  // namespace korvane
