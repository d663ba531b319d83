/*
 * Reports this machine's hardware and installed titles, reads back the user's installed games, and
 * sets or clears the game being played. Every call passes the access token to request. syncDevice
 * and setPlaying return the raw answer, while myInstalledGames reads a list of LibraryGame
 * records.
 */
#include <nlohmann/json.hpp>

#include "core/api/api_client.h"
#include "core/api/operations_answers.h"
#include "core/records/library_game.h"
#include "core/records/request_inputs.h"

// This machine's games as reported to the platform, and the game being played.

namespace korvane {

using namespace Qt::StringLiterals;
using nlohmann::ordered_json;

namespace {

// An empty list still gives [], so both id lists are always present in the device body.
ordered_json texts(const QStringList& values) {
    ordered_json list = ordered_json::array();
    for (const auto& value : values) {
        list.push_back(value.toStdString());
    }
    return list;
}

ordered_json deviceBody(const DeviceReport& report) {
    ordered_json body = ordered_json::object();
    body["deviceId"] = report.deviceId.toStdString();
    body["deviceName"] = report.deviceName.toStdString();
    body["os"] = report.os.toStdString();
    body["cpu"] = report.cpu.toStdString();
    body["cpuCores"] = report.cpuCores;
    // A real: a whole amount is written as 16.0.
    body["ramGb"] = report.ramGb;
    // Without a GPU the key is left out rather than sent as null.
    if (report.gpu) {
        body["gpu"] = report.gpu->toStdString();
    }
    body["steamAppIds"] = texts(report.steamAppIds);
    body["epicTitles"] = texts(report.epicTitles);
    return body;
}

ordered_json playingBody(const std::optional<QString>& gameId) {
    ordered_json body = ordered_json::object();
    // The key is always present: an empty optional sends an explicit null rather than dropping
    // gameId.
    body["gameId"] = gameId ? ordered_json(gameId->toStdString()) : ordered_json(nullptr);
    return body;
}

}  // namespace

QCoro::Task<nlohmann::json> ApiClient::syncDevice(QString token, DeviceReport report) {
    auto pending = request(u"POST"_s, u"/user-devices/sync"_s, deviceBody(report), token);
    nlohmann::json answer = co_await std::move(pending);
    co_return answer;
}

QCoro::Task<QList<LibraryGame>> ApiClient::myInstalledGames(QString token) {
    auto pending = request(u"GET"_s, u"/user-devices/my-games"_s, std::nullopt, token);
    const nlohmann::json answer = co_await std::move(pending);
    // readRecords requires a list answer and reads one LibraryGame per object item.
    co_return readRecords<LibraryGame>(answer);
}

QCoro::Task<nlohmann::json> ApiClient::setPlaying(QString token, std::optional<QString> gameId) {
    auto pending = request(u"PATCH"_s, u"/user-devices/playing"_s, playingBody(gameId), token);
    nlohmann::json answer = co_await std::move(pending);
    co_return answer;
}

}  // namespace korvane
