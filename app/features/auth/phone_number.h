#pragma once

#include <QString>

#include <optional>

namespace korvane {

// An Iranian mobile number as "09" and nine digits, whatever digits, spaces and country prefix
// it was typed with; none when it is no such number.
std::optional<QString> normalizePhone(const QString& text);

}  // namespace korvane
