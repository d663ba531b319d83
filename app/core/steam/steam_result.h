#pragma once

#include <QString>

#include <optional>

namespace korvane {

enum class SteamOutcome { ok, pending, error, cancelled };

// How a Steam sign-in in the browser ended.
struct SteamResult {
    SteamOutcome outcome = SteamOutcome::error;
    std::optional<QString> code{};      // ok and pending
    std::optional<QString> verifier{};  // ok only
    std::optional<QString> reason{};    // error only, when the platform gave one

    static SteamResult browserError() {
        return {SteamOutcome::error, {}, {}, QStringLiteral("browser")};
    }
    static SteamResult timeoutError() {
        return {SteamOutcome::error, {}, {}, QStringLiteral("timeout")};
    }
    static SteamResult cancelled() { return {SteamOutcome::cancelled}; }
};

}  // namespace korvane
