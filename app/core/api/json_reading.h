#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>
#include <string_view>

namespace korvane {

// Tolerant reading of platform answers: a missing or mistyped value gives its fallback, so a
// partial answer still yields a complete record.

// The value under key, or null when the key is absent or object is not an object.
const nlohmann::json& field(const nlohmann::json& object, std::string_view key);

// The object under key; anything else counts as an empty object.
const nlohmann::json& objectAt(const nlohmann::json& object, std::string_view key);

// True only for an object with at least one key.
bool isNonEmptyObject(const nlohmann::json& value);

// A number truncated toward zero, or a text holding an optionally signed integer; else fallback.
qint64 asInt(const nlohmann::json& value, qint64 fallback = 0);

// A string of at least one character, unchanged; anything else gives none.
std::optional<QString> nonEmptyString(const nlohmann::json& value);

// Only JSON true is true.
bool asBool(const nlohmann::json& value);

// An ISO 8601 date or date-time text as local time; a time without zone is already local.
std::optional<QDateTime> parseLocalDate(const nlohmann::json& value);

// The object items of a list, in order, each read with Record::fromJson; anything else: empty.
template <typename Record>
QList<Record> jsonMapList(const nlohmann::json& value) {
    QList<Record> records;
    if (!value.is_array()) {
        return records;
    }
    for (const auto& item : value) {
        if (item.is_object()) {
            records.append(Record::fromJson(item));
        }
    }
    return records;
}

}  // namespace korvane
