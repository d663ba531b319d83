#pragma once

#include <QString>

namespace korvane {

// 64 characters drawn uniformly, from a secure source, out of A-Z a-z 0-9 - . _ ~
QString generateVerifier();

// The lower-case hexadecimal SHA-256 of the verifier's UTF-8 bytes.
QString challengeFor(const QString& verifier);

}  // namespace korvane
