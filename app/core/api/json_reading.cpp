/*
 * Reads values out of platform JSON without throwing. A wrong type or a missing key gives a
 * fallback. field and objectAt return references, falling back to shared static null and
 * empty-object values so calls can be chained. asInt accepts JSON integers, reals and integer
 * texts and saturates at the qint64 range.
 */
#include "core/api/json_reading.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace korvane {

namespace {

const nlohmann::json& nullValue() {
    // Function-local statics outlive every caller, so the references handed out by field and
    // objectAt stay valid.
    static const nlohmann::json value;
    return value;
}

const nlohmann::json& emptyObject() {
    static const nlohmann::json value = nlohmann::json::object();
    return value;
}

qint64 truncated(double number) {
    // Out-of-range reals would make the conversion undefined.
    constexpr double lowest = static_cast<double>(std::numeric_limits<qint64>::min());
    constexpr double highest = static_cast<double>(std::numeric_limits<qint64>::max());
    // The highest bound rounds up to 2^63 as a double, so >= also catches exactly 2^63, which
    // would overflow; e.g. 9.3e18 gives the maximum.
    if (number <= lowest) {
        return std::numeric_limits<qint64>::min();
    }
    if (number >= highest) {
        return std::numeric_limits<qint64>::max();
    }
    return static_cast<qint64>(std::trunc(number));
}

std::optional<qint64> parseInteger(const std::string& text) {
    std::string_view digits = text;
    bool negative = false;
    // Only one sign is taken: in "+-5" the '-' left behind fails the digit check below.
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    // Rejects leading spaces and a lone sign before from_chars sees the text.
    if (digits.empty() || digits.front() < '0' || digits.front() > '9') {
        return std::nullopt;
    }
    // Parsed as unsigned so that the lowest value fits once the sign is applied.
    quint64 magnitude = 0;
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    // The whole text must be consumed: "12a" and "3.5" give none, and more than 20 digits' worth
    // overflows into an error.
    if (error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    constexpr quint64 highest = std::numeric_limits<qint64>::max();
    if (!negative && magnitude > highest) {
        return std::nullopt;
    }
    // Example: "-9223372036854775808" has magnitude highest + 1 and is still accepted.
    if (negative && magnitude > highest + 1) {
        return std::nullopt;
    }
    // Unsigned negation wraps to the two's-complement pattern, which the cast reads as the
    // negative value.
    return negative ? static_cast<qint64>(0 - magnitude) : static_cast<qint64>(magnitude);
}

}  // namespace

const nlohmann::json& field(const nlohmann::json& object, std::string_view key) {
    if (!object.is_object()) {
        return nullValue();
    }
    const auto found = object.find(key);
    return found == object.end() ? nullValue() : *found;
}

const nlohmann::json& objectAt(const nlohmann::json& object, std::string_view key) {
    const auto& value = field(object, key);
    return value.is_object() ? value : emptyObject();
}

bool isNonEmptyObject(const nlohmann::json& value) {
    return value.is_object() && !value.empty();
}

qint64 asInt(const nlohmann::json& value, qint64 fallback) {
    if (value.is_number_integer()) {
        if (value.is_number_unsigned()) {
            const auto number = value.get<quint64>();
            constexpr quint64 highest = std::numeric_limits<qint64>::max();
            // An unsigned value of 2^63 or more saturates to the qint64 maximum.
            return number > highest ? std::numeric_limits<qint64>::max()
                                    : static_cast<qint64>(number);
        }
        return value.get<qint64>();
    }
    if (value.is_number_float()) {
        return truncated(value.get<double>());
    }
    if (value.is_string()) {
        // A text that is not a whole integer gives the fallback rather than a partial number.
        return parseInteger(value.get_ref<const std::string&>()).value_or(fallback);
    }
    return fallback;
}

std::optional<QString> nonEmptyString(const nlohmann::json& value) {
    if (!value.is_string()) {
        return std::nullopt;
    }
    const auto& text = value.get_ref<const std::string&>();
    if (text.empty()) {
        return std::nullopt;
    }
    return QString::fromStdString(text);
}

bool asBool(const nlohmann::json& value) {
    return value.is_boolean() && value.get<bool>();
}

std::optional<QDateTime> parseLocalDate(const nlohmann::json& value) {
    if (!value.is_string()) {
        return std::nullopt;
    }
    // Text without a zone is read as local time and keeps its clock value, while an offset or Z is
    // converted to local time.
    const auto parsed = QDateTime::fromString(
        QString::fromStdString(value.get_ref<const std::string&>()), Qt::ISODateWithMs);
    if (!parsed.isValid()) {
        return std::nullopt;
    }
    return parsed.toLocalTime();
}

}  // namespace korvane
