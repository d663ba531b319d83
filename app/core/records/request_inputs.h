#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace korvane {

// What a registration by e-mail sends; an empty referral code is left out.
struct EmailRegistration {
    QString email{};
    QString password{};
    QString referralCode{};
    QString username{};
};

// What a registration by phone sends; an empty referral code is left out.
struct PhoneRegistration {
    QString otpCode{};
    QString phone{};
    QString referralCode{};
    QString username{};
};

// What completing a pending Steam sign-up sends.
struct SteamRegistration {
    QString code{};
    QString otpCode{};
    QString phone{};
};

// A change of the own profile: only the given values are sent.
struct ProfileChanges {
    std::optional<QString> displayName{};
    std::optional<QString> bio{};
    std::optional<QString> avatarUrl{};
    std::optional<QString> bannerUrl{};
    std::optional<QString> onlineVisibility{};
    std::optional<QString> friendsVisibility{};
    std::optional<QString> locationVisibility{};
    std::optional<bool> discoverableByContacts{};
};

// This machine and its games, as reported to the platform.
struct DeviceReport {
    QString cpu{};
    int cpuCores = 0;
    QString deviceId{};
    QString deviceName{};
    QStringList epicTitles{};
    std::optional<QString> gpu{};
    QString os{};
    double ramGb = 0;
    QStringList steamAppIds{};
};

}  // namespace korvane
