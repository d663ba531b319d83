#pragma once

#include <QString>

#include <optional>
#include <stdexcept>

namespace korvane {

// The one failure of platform calls that the user hears of: a finished Persian sentence and
// the HTTP status when the platform answered.
class ApiException : public std::exception {
public:
    explicit ApiException(QString message, std::optional<int> statusCode = std::nullopt)
        : message_(std::move(message)), statusCode_(statusCode) {}

    const QString& message() const { return message_; }
    std::optional<int> statusCode() const { return statusCode_; }
    const char* what() const noexcept override { return "ApiException"; }

private:
    QString message_;
    std::optional<int> statusCode_;
};

// An answer whose outer shape is not the one the operation reads.
class AnswerShapeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An answer body that is not valid UTF-8.
class AnswerEncodingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A failure of the HTTP client itself that an upload passes on (not a socket failure).
class HttpClientError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace korvane
