#pragma once

#include <cstddef>

// The Ed25519 check lives in a library of its own, opened at the first check: the crypto
// library it links then stays out of the launcher's start-up.
namespace korvane::ed25519_library {

// Its file in the module's folder, without the system's prefix and suffix.
inline constexpr char kBaseName[] = "korvane_ed25519";
inline constexpr char kVerifySymbol[] = "korvane_ed25519_verify";

// 1 when `signature` (64 bytes) is the signature of `key` (32 bytes) over the message, else 0.
using VerifyFunction = int (*)(const unsigned char* key, const unsigned char* signature,
                               const unsigned char* message, std::size_t messageSize);

}  // namespace korvane::ed25519_library
