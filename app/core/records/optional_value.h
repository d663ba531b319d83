#pragma once

#include <QVariant>

#include <optional>

namespace korvane {

// An optional field as QML reads it: the value, or undefined when there is none.
template <typename T>
QVariant optionalValue(const std::optional<T>& value) {
    return value.has_value() ? QVariant::fromValue(*value) : QVariant();
}

}  // namespace korvane
