/*
 * Makes a random verifier from the system's secure generator and derives the challenge that goes
 * to the browser as the verifier's hex SHA-256, so the verifier itself stays local.
 */
#include "steam_verifier.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

#include <random>
#include <string_view>

namespace korvane {
namespace {

// 66 symbols; each of the 64 draws picks one of them.
constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
constexpr int kVerifierLength = 64;

}  // namespace

QString generateVerifier() {
    // The distribution rejects out-of-range draws, so every character is equally likely.
    std::uniform_int_distribution<int> pick(0, int(kAlphabet.size()) - 1);
    // QRandomGenerator works as a standard uniform random bit generator, so the std distribution
    // can draw from it.
    QRandomGenerator& source = *QRandomGenerator::system();
    QString verifier;
    verifier.reserve(kVerifierLength);
    for (int i = 0; i < kVerifierLength; ++i) {
        verifier.append(QLatin1Char(kAlphabet[pick(source)]));
    }
    return verifier;
}

QString challengeFor(const QString& verifier) {
    // toHex gives lower-case digits: 32 hash bytes become 64 characters.
    return QString::fromLatin1(
        QCryptographicHash::hash(verifier.toUtf8(), QCryptographicHash::Sha256).toHex());
}

}  // namespace korvane
