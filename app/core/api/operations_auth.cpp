/*
 * Builds the JSON bodies for the sign-in, registration, password-reset and Steam sign-up calls and
 * reads their answers. Each ApiClient method makes its body with a helper from the anonymous
 * namespace and passes method, path and body to request with no token. It then awaits the answer
 * and either returns it as raw JSON or reads it. TokenPair::fromJson reads the calls that hand out
 * tokens, and readSteamPending reads the pending Steam profile. An answer of the wrong shape
 * surfaces as AnswerShapeError, thrown from those readers.
 */
#include <nlohmann/json.hpp>

#include "core/api/api_client.h"
#include "core/api/api_exception.h"
#include "core/api/operations_answers.h"
#include "core/api/operations_encoding.h"
#include "core/records/request_inputs.h"
#include "core/records/steam_records.h"

// Sign-in, registration, password reset and the Steam sign-up.
// Bodies are built outside the coroutines: GCC 12 mishandles braced values inside them.

namespace korvane {

using namespace Qt::StringLiterals;
using nlohmann::ordered_json;

namespace {

// Every body is an ordered_json, which keeps keys in insertion order, so the sent text lists them
// exactly as they are assigned here.
ordered_json phoneBody(const QString& phone) {
    ordered_json body = ordered_json::object();
    body["phone"] = phone.toStdString();
    return body;
}

// Built on phoneBody, so the verify body goes out as phone then code, and the reset body reuses
// the same order.
ordered_json otpBody(const QString& phone, const QString& code) {
    ordered_json body = phoneBody(phone);
    body["code"] = code.toStdString();
    return body;
}

ordered_json loginBody(const QString& email, const QString& password) {
    ordered_json body = ordered_json::object();
    body["email"] = email.toStdString();
    body["password"] = password.toStdString();
    return body;
}

// The referral code, when there is one, and where the sign-up came from.
void addReferralAndSource(ordered_json& body, const QString& referralCode) {
    // An empty referral code leaves the key out entirely rather than sending an empty text, while
    // the source object is attached on every call.
    if (!referralCode.isEmpty()) {
        body["referralCode"] = referralCode.toStdString();
    }
    ordered_json source = ordered_json::object();
    source["utmSource"] = "desktop_launcher";
    body["source"] = std::move(source);
}

ordered_json emailRegistrationBody(const EmailRegistration& form) {
    ordered_json body = ordered_json::object();
    body["email"] = form.email.toStdString();
    body["username"] = form.username.toStdString();
    body["password"] = form.password.toStdString();
    addReferralAndSource(body, form.referralCode);
    return body;
}

// The phone form sends username, phone and otpCode but no password or email; both registration
// bodies end with the same referral and source keys.
ordered_json phoneRegistrationBody(const PhoneRegistration& form) {
    ordered_json body = ordered_json::object();
    body["username"] = form.username.toStdString();
    body["phone"] = form.phone.toStdString();
    body["otpCode"] = form.otpCode.toStdString();
    addReferralAndSource(body, form.referralCode);
    return body;
}

// Extends otpBody, so the keys go out as phone, code, newPassword.
ordered_json passwordResetBody(const QString& phone, const QString& code,
                               const QString& newPassword) {
    ordered_json body = otpBody(phone, code);
    body["newPassword"] = newPassword.toStdString();
    return body;
}

ordered_json steamExchangeBody(const QString& code, const QString& verifier) {
    ordered_json body = ordered_json::object();
    body["code"] = code.toStdString();
    body["verifier"] = verifier.toStdString();
    return body;
}

// This body pairs the Steam code with a phone and its one-time code; unlike the other
// registrations it gets no referral or source keys.
ordered_json steamRegistrationBody(const SteamRegistration& form) {
    ordered_json body = ordered_json::object();
    body["code"] = form.code.toStdString();
    body["phone"] = form.phone.toStdString();
    body["otpCode"] = form.otpCode.toStdString();
    return body;
}

// A text or null; any other value is an answer of the wrong shape.
std::optional<QString> textOrNull(const nlohmann::json& object, std::string_view key) {
    const auto& value = field(object, key);
    // A JSON null gives an empty optional, so a pending profile without an avatar yields avatarUrl
    // as nullopt rather than an empty text.
    if (value.is_null()) {
        return std::nullopt;
    }
    // A number or object here throws instead of being turned into text, and that fails the whole
    // steamPending call.
    if (!value.is_string()) {
        throw AnswerShapeError("pending Steam value is not a text");
    }
    return QString::fromStdString(value.get<std::string>());
}

SteamPending readSteamPending(const nlohmann::json& answer) {
    // Either field may be null, but the answer itself must be an object.
    const auto& object = requireObject(answer);
    return {
        .personaName = textOrNull(object, "personaName"),
        .avatarUrl = textOrNull(object, "avatarUrl"),
    };
}

}  // namespace

QCoro::Task<nlohmann::json> ApiClient::requestOtp(QString phone) {
    auto pending = request(u"POST"_s, u"/auth/otp/request"_s, phoneBody(phone));
    // The answer is handed back untouched; nothing here checks its shape.
    nlohmann::json answer = co_await std::move(pending);
    co_return answer;
}

QCoro::Task<TokenPair> ApiClient::verifyOtp(QString phone, QString code) {
    auto pending = request(u"POST"_s, u"/auth/otp/verify"_s, otpBody(phone, code));
    const nlohmann::json answer = co_await std::move(pending);
    // fromJson rejects a missing or non-string token and an empty access token, so a verify that
    // returns always carries a non-empty access token.
    co_return TokenPair::fromJson(requireObject(answer));
}

QCoro::Task<TokenPair> ApiClient::login(QString email, QString password) {
    auto pending = request(u"POST"_s, u"/auth/login"_s, loginBody(email, password));
    const nlohmann::json answer = co_await std::move(pending);
    co_return TokenPair::fromJson(requireObject(answer));
}

QCoro::Task<TokenPair> ApiClient::registerEmail(EmailRegistration form) {
    auto pending = request(u"POST"_s, u"/auth/register/email"_s, emailRegistrationBody(form));
    const nlohmann::json answer = co_await std::move(pending);
    co_return TokenPair::fromJson(requireObject(answer));
}

QCoro::Task<TokenPair> ApiClient::registerPhone(PhoneRegistration form) {
    auto pending = request(u"POST"_s, u"/auth/register"_s, phoneRegistrationBody(form));
    const nlohmann::json answer = co_await std::move(pending);
    co_return TokenPair::fromJson(requireObject(answer));
}

QCoro::Task<nlohmann::json> ApiClient::requestPasswordReset(QString phone) {
    auto pending = request(u"POST"_s, u"/auth/password-reset/request"_s, phoneBody(phone));
    nlohmann::json answer = co_await std::move(pending);
    co_return answer;
}

QCoro::Task<nlohmann::json> ApiClient::confirmPasswordReset(QString phone, QString code,
                                                            QString newPassword) {
    auto pending = request(u"POST"_s, u"/auth/password-reset/confirm"_s,
                           passwordResetBody(phone, code, newPassword));
    nlohmann::json answer = co_await std::move(pending);
    co_return answer;
}

QCoro::Task<SteamPending> ApiClient::steamPending(QString code) {
    // The code travels in the query, escaped by encodeQueryValue: & and = are percent-escaped, so
    // the code cannot add further query parameters.
    auto pending = request(u"GET"_s, u"/auth/steam/pending?code="_s + encodeQueryValue(code));
    const nlohmann::json answer = co_await std::move(pending);
    co_return readSteamPending(answer);
}

QCoro::Task<TokenPair> ApiClient::steamExchange(QString code, QString verifier) {
    // Trades the code and its verifier for tokens, with the same token checks as the other
    // sign-ins.
    auto pending = request(u"POST"_s, u"/auth/steam/exchange"_s, steamExchangeBody(code, verifier));
    const nlohmann::json answer = co_await std::move(pending);
    co_return TokenPair::fromJson(requireObject(answer));
}

QCoro::Task<TokenPair> ApiClient::steamRegister(SteamRegistration form) {
    auto pending = request(u"POST"_s, u"/auth/steam/register"_s, steamRegistrationBody(form));
    const nlohmann::json answer = co_await std::move(pending);
    co_return TokenPair::fromJson(requireObject(answer));
}

}  // namespace korvane
