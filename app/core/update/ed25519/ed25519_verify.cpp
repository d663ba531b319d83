/*
 * Exports one C function that checks an Ed25519 signature with OpenSSL, from a raw 32-byte public
 * key, a 64-byte signature and the message. The static_assert keeps its type equal to the alias
 * the loader casts it to.
 */
#include <openssl/evp.h>

#include <memory>
#include <type_traits>

#include "ed25519_library.h"

#if defined(_WIN32)
#define KORVANE_ED25519_EXPORT __declspec(dllexport)
#else
#define KORVANE_ED25519_EXPORT __attribute__((visibility("default")))
#endif

extern "C" KORVANE_ED25519_EXPORT int korvane_ed25519_verify(const unsigned char* key,
                                                             const unsigned char* signature,
                                                             const unsigned char* message,
                                                             std::size_t messageSize) {
    // Both handles are released by their unique_ptrs on every return, the early failure included.
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> pkey(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, key, 32), &EVP_PKEY_free);
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                          &EVP_MD_CTX_free);
    if (!pkey || !context ||
        EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, pkey.get()) != 1) {
        return 0;
    }
    // Ed25519 takes no separate digest, so the whole message is verified in one call.
    return EVP_DigestVerify(context.get(), signature, 64, message, messageSize) == 1 ? 1 : 0;
}

static_assert(
    std::is_same_v<decltype(&korvane_ed25519_verify), korvane::ed25519_library::VerifyFunction>);
