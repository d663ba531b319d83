#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>

namespace korvane {

// Total points, tier and the points needed for the next tier.
struct ScoreSummary {
    qint64 totalPoints = 0;
    QString tierId{};
    QString tierLabel{};
    std::optional<QString> nextTierLabel{};
    std::optional<qint64> pointsNeeded{};

    static ScoreSummary fromJson(const nlohmann::json& object);

    // The fraction of the way to the next tier, 0..1; 1 when there is no next tier.
    double progress() const;
};

// One line of the points history.
struct ScoreEntry {
    qint64 amount = 0;
    QString reason{};
    std::optional<QString> note{};
    std::optional<QDateTime> createdAt{};

    static ScoreEntry fromJson(const nlohmann::json& object);
};

// One line of the token ledger.
struct TokenEntry {
    qint64 amount = 0;
    QString reason{};
    std::optional<QDateTime> createdAt{};

    static TokenEntry fromJson(const nlohmann::json& object);
};

struct WalletData {
    qint64 balance = 0;
    QList<TokenEntry> entries{};

    static WalletData fromJson(const nlohmann::json& object);
};

}  // namespace korvane
