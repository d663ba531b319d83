/*
 * Turns raw answer bodies into JSON and pulls the platform's message out of failure answers. Both
 * decoders reject a body that is not valid UTF-8. decodeAnswer gives null for an unparsable body,
 * while decodeUploadAnswer lets the parse error escape so the upload reader can decide.
 */
#include "answer_decoding.h"

#include <QStringDecoder>
#include <QStringList>

#include "core/api/api_exception.h"
#include "core/api/api_texts.h"

namespace korvane {
namespace {

void requireUtf8(const QByteArray& body) {
    // Stateless, so hasError() reflects this body alone; the decoded text is only needed for that
    // flag.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    [[maybe_unused]] const QString text = decoder.decode(body);
    if (decoder.hasError()) {
        throw AnswerEncodingError("answer is not valid UTF-8");
    }
}

QString textForm(const nlohmann::json& value) {
    if (value.is_string()) {
        return QString::fromStdString(value.get<std::string>());
    }
    return QString::fromStdString(value.dump());
}

}  // namespace

nlohmann::json decodeAnswer(const QByteArray& body) {
    requireUtf8(body);
    if (body.isEmpty()) {
        return nullptr;
    }
    // With exceptions off, a bad parse gives a discarded value instead of throwing.
    nlohmann::json data = nlohmann::json::parse(body.cbegin(), body.cend(), nullptr, false);
    if (data.is_discarded()) {
        return nullptr;
    }
    return data;
}

nlohmann::json decodeUploadAnswer(const QByteArray& body) {
    if (body.isEmpty()) {
        return nullptr;
    }
    requireUtf8(body);
    return nlohmann::json::parse(body.cbegin(), body.cend());
}

std::optional<QString> platformMessage(const nlohmann::json& data) {
    if (!data.is_object()) {
        return std::nullopt;
    }
    const auto found = data.find("message");
    if (found == data.end() || found->is_null()) {
        return std::nullopt;
    }
    // Non-string values are dumped as JSON text, e.g. the number 5 gives "5"; list items are read
    // the same way and joined with the separator.
    if (!found->is_array()) {
        return textForm(*found);
    }
    QStringList parts;
    for (const nlohmann::json& item : *found) {
        parts.append(textForm(item));
    }
    return parts.join(api_texts::kMessageSeparator);
}

}  // namespace korvane
