#pragma once

#include <QByteArray>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

namespace korvane {

// A request's answer body: strict UTF-8 (else AnswerEncodingError); an empty text or text
// that is not JSON gives null.
nlohmann::json decodeAnswer(const QByteArray& body);

// An upload's answer body: empty gives null; text that is not JSON throws.
nlohmann::json decodeUploadAnswer(const QByteArray& body);

// The platform's own message in a failure answer: the object's non-null `message`, a list
// joined by the Arabic comma.
std::optional<QString> platformMessage(const nlohmann::json& data);

}  // namespace korvane
