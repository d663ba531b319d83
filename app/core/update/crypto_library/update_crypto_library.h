#pragma once

#include <cstddef>

// The update's SHA-256 and Ed25519 check live in a library of their own, opened at first use:
// the crypto library they link then stays out of the launcher's start-up.
namespace korvane::update_crypto_library {

// Its file in the module's folder, without the system's prefix and suffix.
inline constexpr char kBaseName[] = "korvane_update_crypto";

// A SHA-256 context, or null when none could be made.
inline constexpr char kSha256NewSymbol[] = "korvane_sha256_new";
using Sha256New = void* (*)();
inline constexpr char kSha256AddSymbol[] = "korvane_sha256_add";
using Sha256Add = void (*)(void* context, const unsigned char* data, std::size_t size);
// Writes the 32-byte digest and frees the context; 1 on success, else 0.
inline constexpr char kSha256FinishSymbol[] = "korvane_sha256_finish";
using Sha256Finish = int (*)(void* context, unsigned char* digest);
inline constexpr char kSha256FreeSymbol[] = "korvane_sha256_free";
using Sha256Free = void (*)(void* context);

// 1 when `signature` (64 bytes) is the signature of `key` (32 bytes) over the message, else 0.
inline constexpr char kVerifySymbol[] = "korvane_ed25519_verify";
using Ed25519Verify = int (*)(const unsigned char* key, const unsigned char* signature,
                              const unsigned char* message, std::size_t messageSize);

}  // namespace korvane::update_crypto_library
