#pragma once

#include <QByteArray>
#include <QString>

namespace korvane {

// The text an update is signed over: the tag, the version, "|" and the lower-cased digest.
QByteArray signedUpdateMessage(const QByteArray& tag, const QString& version,
                               const QString& digest);

// Ed25519 check of a Base64 signature with a Base64 public key. Any error, a missing crypto
// library included, gives false.
bool verifyEd25519(const QString& publicKeyBase64, const QByteArray& message,
                   const QString& signatureBase64);

}  // namespace korvane
