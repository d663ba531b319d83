#pragma once

#include <QtQml/qqmlregistration.h>
#include <QDateTime>
#include <QList>
#include <QString>

#include <nlohmann/json_fwd.hpp>

#include <optional>

#include "core/records/optional_value.h"

namespace korvane {

// Total points, tier and the points needed for the next tier.
struct ScoreSummary {
    Q_GADGET
    QML_VALUE_TYPE(scoreSummary)
    Q_PROPERTY(qint64 totalPoints MEMBER totalPoints CONSTANT)
    Q_PROPERTY(QString tierId MEMBER tierId CONSTANT)
    Q_PROPERTY(QString tierLabel MEMBER tierLabel CONSTANT)
    Q_PROPERTY(QVariant nextTierLabel READ nextTierLabelValue CONSTANT)
    Q_PROPERTY(QVariant pointsNeeded READ pointsNeededValue CONSTANT)
    Q_PROPERTY(double progress READ progress CONSTANT)

public:
    qint64 totalPoints = 0;
    QString tierId{};
    QString tierLabel{};
    std::optional<QString> nextTierLabel{};
    std::optional<qint64> pointsNeeded{};

    static ScoreSummary fromJson(const nlohmann::json& object);

    // The fraction of the way to the next tier, 0..1; 1 when there is no next tier.
    double progress() const;

    QVariant nextTierLabelValue() const { return optionalValue(nextTierLabel); }
    QVariant pointsNeededValue() const { return optionalValue(pointsNeeded); }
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
