/*
 * Carries out one JSON exchange with the platform. request() builds the address with uri(), and
 * send() picks the HTTP method and headers and starts the reply. The reply is awaited within
 * bounds_.request and read by readAnswer, which turns the status and body into a JSON value or an
 * ApiException. ReplyHandle releases the reply on every path, including throws.
 */
#include "api_client.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <korvane/build_settings.h>

#include <stdexcept>

#include "core/api/answer_decoding.h"
#include "core/api/api_exception.h"
#include "core/api/api_texts.h"
#include "core/api/network_reply.h"

namespace korvane {
namespace {

enum class Method { get, patch, remove, post };

// Only these exact names choose their method; every other name posts.
Method methodFor(const QString& name) {
    if (name == QLatin1String("GET")) {
        return Method::get;
    }
    if (name == QLatin1String("PATCH")) {
        return Method::patch;
    }
    if (name == QLatin1String("DELETE")) {
        return Method::remove;
    }
    return Method::post;
}

QNetworkRequest jsonRequest(const QUrl& url, const std::optional<QString>& token, bool withBody) {
    QNetworkRequest request(url);
    // The charset is declared only when content is actually sent.
    request.setRawHeader("Content-Type",
                         withBody ? "application/json; charset=utf-8" : "application/json");
    request.setRawHeader("Accept", "application/json");
    if (token) {
        request.setRawHeader("Authorization", "Bearer " + token->toUtf8());
    }
    // The bearer token never follows a redirect to another origin.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::SameOriginRedirectPolicy);
    return request;
}

QNetworkReply* send(QNetworkAccessManager& http, const QUrl& url, const QString& methodName,
                    const std::optional<nlohmann::ordered_json>& body,
                    const std::optional<QString>& token) {
    const Method method = methodFor(methodName);
    // A body given with GET or DELETE is dropped; POST without a body sends empty content.
    const bool withBody = body.has_value() && (method == Method::post || method == Method::patch);
    const QByteArray content = withBody ? QByteArray::fromStdString(body->dump()) : QByteArray();
    const QNetworkRequest request = jsonRequest(url, token, withBody);
    switch (method) {
        case Method::get:
            return http.get(request);
        case Method::remove:
            return http.deleteResource(request);
        case Method::patch:
            // PATCH goes through a custom request so that the JSON content is carried with the
            // verb.
            return http.sendCustomRequest(request, "PATCH", content);
        case Method::post:
            break;
    }
    return http.post(request, content);
}

nlohmann::json readAnswer(QNetworkReply& reply) {
    // No usable status means no complete answer arrived, which is reported as no connection.
    const std::optional<int> status = answeredStatus(reply);
    if (!status) {
        throw ApiException(api_texts::kNoConnection);
    }
    // Decoded before the status check so that a failure answer can supply its message; invalid
    // UTF-8 throws AnswerEncodingError whatever the status.
    nlohmann::json data = decodeAnswer(reply.readAll());
    if (*status >= 200 && *status <= 299) {
        return data;
    }
    // A 429 ignores any platform message and always uses the fixed text.
    if (*status == 429) {
        throw ApiException(api_texts::kTooManyRequests, status);
    }
    // Example: a 400 whose body has a message list gives the items joined; a null or non-JSON body
    // gives the generic text, with status 400 kept.
    throw ApiException(platformMessage(data).value_or(api_texts::kGenericFailure), status);
}

}  // namespace

QString defaultApiBaseUrl() {
    return QString::fromUtf8(build::kApiBaseUrl);
}

ApiClient::ApiClient(QNetworkAccessManager& http, QString baseUrl, ApiBounds bounds)
    : http_(http), baseUrl_(std::move(baseUrl)), bounds_(bounds) {}

QUrl ApiClient::uri(const QString& path) const {
    // The base and path are joined as plain text, so the path supplies its own leading slash;
    // StrictMode makes malformed characters invalidate the address.
    QUrl url(baseUrl_ + path, QUrl::StrictMode);
    if (!url.isValid()) {
        throw std::invalid_argument("not a valid API address");
    }
    return url;
}

QCoro::Task<nlohmann::json> ApiClient::request(QString method, QString path,
                                               std::optional<nlohmann::ordered_json> body,
                                               std::optional<QString> token) {
    ReplyHandle reply(send(http_, uri(path), method, body, token));
    // The bound covers the whole exchange, not just waiting for the first byte.
    const bool finished = co_await finishedWithin(*reply, bounds_.request);
    if (!finished) {
        // Ended, not left running: the manager opens only a few connections per host, and
        // exchanges that a silent server never ends would hold them all, so that no later
        // request would go out.
        reply.get()->abort();
        throw ApiException(api_texts::kNoAnswer);
    }
    co_return readAnswer(*reply);
}

}  // namespace korvane
