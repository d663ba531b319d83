#pragma once

#include <QString>

#include <optional>

namespace korvane {

// Why a user name is refused: none when it is 3 to 30 ASCII letters, digits or "_".
std::optional<QString> usernameError(const QString& username);

// Something, an at sign, something with a dot inside, and no white space or second at sign.
bool isValidEmail(const QString& email);

}  // namespace korvane
