/*
 * Links, inspects and syncs the Steam account of the signed-in user. steamLinkUrl and syncSteam
 * each read one key of the answer and check its type themselves, throwing AnswerShapeError on a
 * mismatch. steamStatus reads a SteamStatus record, and linkPendingSteam returns the raw answer.
 */
#include <nlohmann/json.hpp>

#include "core/api/api_client.h"
#include "core/api/api_exception.h"
#include "core/api/operations_answers.h"
#include "core/records/steam_records.h"

// The Steam account linked to the signed-in user.

namespace korvane {

using namespace Qt::StringLiterals;
using nlohmann::ordered_json;

namespace {

ordered_json codeBody(const QString& code) {
    ordered_json body = ordered_json::object();
    body["code"] = code.toStdString();
    return body;
}

QString readLinkUrl(const nlohmann::json& answer) {
    const auto& url = field(requireObject(answer), "url");
    // A null url fails as well: only a JSON string passes.
    if (!url.is_string()) {
        throw AnswerShapeError("Steam link address is not a text");
    }
    return QString::fromStdString(url.get<std::string>());
}

qint64 readOwnedGamesCount(const nlohmann::json& answer) {
    const auto& count = field(requireObject(answer), "ownedGamesCount");
    // Null counts as no games and gives 0, while any other value that is not a number throws.
    if (count.is_null()) {
        return 0;
    }
    if (!count.is_number()) {
        throw AnswerShapeError("owned games count is not a number");
    }
    return asInt(count);
}

}  // namespace

QCoro::Task<nlohmann::json> ApiClient::linkPendingSteam(QString token, QString code) {
    auto pending = request(u"POST"_s, u"/me/steam/link-pending"_s, codeBody(code), token);
    nlohmann::json answer = co_await std::move(pending);
    co_return answer;
}

QCoro::Task<SteamStatus> ApiClient::steamStatus(QString token) {
    auto pending = request(u"GET"_s, u"/me/steam"_s, std::nullopt, token);
    const nlohmann::json answer = co_await std::move(pending);
    co_return readRecord<SteamStatus>(answer);
}

QCoro::Task<QString> ApiClient::steamLinkUrl(QString token) {
    auto pending = request(u"POST"_s, u"/me/steam/link-url"_s, std::nullopt, token);
    const nlohmann::json answer = co_await std::move(pending);
    co_return readLinkUrl(answer);
}

QCoro::Task<qint64> ApiClient::syncSteam(QString token) {
    auto pending = request(u"POST"_s, u"/me/steam/sync"_s, std::nullopt, token);
    const nlohmann::json answer = co_await std::move(pending);
    co_return readOwnedGamesCount(answer);
}

}  // namespace korvane
