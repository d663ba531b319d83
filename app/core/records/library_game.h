#pragma once

#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>

namespace korvane {

// A game as the platform knows it.
struct LibraryGame {
    QString id{};
    QString title{};
    QString slug{};
    std::optional<QString> coverImageUrl{};
    std::optional<QString> externalSource{};
    std::optional<QString> externalId{};
    bool hasPersianPatch = false;

    static LibraryGame fromJson(const nlohmann::json& object);
};

}  // namespace korvane
