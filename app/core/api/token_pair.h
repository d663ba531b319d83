#pragma once

#include <QString>

#include <nlohmann/json_fwd.hpp>

namespace korvane {

// The tokens of every sign-in answer.
struct TokenPair {
    QString accessToken;
    QString refreshToken;

    // Both keys must hold strings, the access token a non-empty one; anything else throws
    // AnswerShapeError.
    static TokenPair fromJson(const nlohmann::json& object);

    friend bool operator==(const TokenPair&, const TokenPair&) = default;
};

}  // namespace korvane
