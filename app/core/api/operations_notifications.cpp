/*
 * Fetches a page of the user's notifications and the unseen count, and marks notifications seen,
 * always with the access token.
 */
#include <nlohmann/json.hpp>

#include "core/api/api_client.h"
#include "core/api/operations_answers.h"
#include "core/records/notifications.h"

// The signed-in user's notifications.

namespace korvane {

using namespace Qt::StringLiterals;

namespace {

NotificationPage readPage(const nlohmann::json& answer) {
    const auto& object = requireObject(answer);
    auto items = jsonMapList<AppNotification>(field(object, "items"));
    const auto& total = field(object, "total");
    // When total is not a number the page size stands in: three items with total null give total
    // 3.
    const qint64 count = total.is_number() ? asInt(total) : items.size();
    return {.items = std::move(items), .total = count};
}

qint64 readUnseenCount(const nlohmann::json& answer) {
    const auto& count = field(requireObject(answer), "count");
    // A count that is not a number reads as 0 rather than failing the call.
    return count.is_number() ? asInt(count) : 0;
}

}  // namespace

QCoro::Task<NotificationPage> ApiClient::notifications(QString token) {
    // take=20 caps the page, so total can be larger than the number of items read.
    auto pending = request(u"GET"_s, u"/notifications/mine?take=20"_s, std::nullopt, token);
    const nlohmann::json answer = co_await std::move(pending);
    co_return readPage(answer);
}

QCoro::Task<qint64> ApiClient::unseenCount(QString token) {
    auto pending = request(u"GET"_s, u"/notifications/mine/unseen-count"_s, std::nullopt, token);
    const nlohmann::json answer = co_await std::move(pending);
    co_return readUnseenCount(answer);
}

QCoro::Task<nlohmann::json> ApiClient::markSeen(QString token) {
    auto pending = request(u"POST"_s, u"/notifications/mine/seen"_s, std::nullopt, token);
    nlohmann::json answer = co_await std::move(pending);
    co_return answer;
}

}  // namespace korvane
