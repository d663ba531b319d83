#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <QUrl>

#include <nlohmann/json.hpp>

#include <chrono>
#include <optional>

#include "core/api/token_pair.h"

class QNetworkAccessManager;

namespace korvane {

struct UserProfile;

// How long the platform may take.
struct ApiBounds {
    // The whole exchange of a request: connecting, sending and the complete answer.
    std::chrono::milliseconds request{20000};
    // An upload until the answer's status and headers arrive.
    std::chrono::milliseconds upload{60000};
};

// The built-in API base endpoint.
QString defaultApiBaseUrl();

// The one gateway to the platform's JSON API. Every operation is a coroutine that throws
// ApiException for what the user should hear of; other failures propagate unchanged.
class ApiClient {
public:
    explicit ApiClient(QNetworkAccessManager& http, QString baseUrl = defaultApiBaseUrl(),
                       ApiBounds bounds = {});

    const QString& baseUrl() const { return baseUrl_; }

    // The base endpoint joined with path as text; throws std::invalid_argument when the
    // result is no valid address.
    QUrl uri(const QString& path) const;

    // One JSON exchange. The answer may be any JSON value; null stands for none.
    QCoro::Task<nlohmann::json> request(QString method, QString path,
                                        std::optional<nlohmann::ordered_json> body = std::nullopt,
                                        std::optional<QString> token = std::nullopt);

    // Uploads an image of kind "avatar" or "banner"; gives the stored image's address.
    QCoro::Task<QString> uploadImage(QString token, QString kind, QByteArray bytes,
                                     QString filename);

    // The session's operations.
    QCoro::Task<TokenPair> refresh(QString refreshToken);
    QCoro::Task<UserProfile> myProfile(QString token);

private:
    QNetworkAccessManager& http_;
    QString baseUrl_;
    ApiBounds bounds_;
};

}  // namespace korvane
