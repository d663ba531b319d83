/*
 * Exports C functions from the update crypto library that the launcher looks up by name: a
 * streaming SHA-256 over an OpenSSL EVP digest context, and an Ed25519 check against a raw 32-byte
 * key. The SHA-256 context reaches the caller as an opaque pointer. It is made by new and fed by
 * add, then released by finish or by free. The static_asserts at the end bind each export's type
 * to the alias the loader casts it to.
 */
#include <openssl/evp.h>

#include <memory>
#include <type_traits>

#include "update_crypto_library.h"

#if defined(_WIN32)
// extern "C" keeps the names unmangled, so a lookup by the plain symbol strings finds them.
#define KORVANE_UPDATE_CRYPTO_EXPORT extern "C" __declspec(dllexport)
#else
#define KORVANE_UPDATE_CRYPTO_EXPORT extern "C" __attribute__((visibility("default")))
#endif

namespace library = korvane::update_crypto_library;

KORVANE_UPDATE_CRYPTO_EXPORT void* korvane_sha256_new() {
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    // A context that was allocated but failed to initialise is freed here, so the caller gets null
    // in both failure cases.
    if (context != nullptr && EVP_DigestInit_ex(context, EVP_sha256(), nullptr) != 1) {
        EVP_MD_CTX_free(context);
        return nullptr;
    }
    return context;
}

KORVANE_UPDATE_CRYPTO_EXPORT void korvane_sha256_add(void* context, const unsigned char* data,
                                                     std::size_t size) {
    EVP_DigestUpdate(static_cast<EVP_MD_CTX*>(context), data, size);
}

// The context is freed whatever the outcome, so the caller must not pass it to free afterwards. A
// digest length other than 32 also counts as failure.
KORVANE_UPDATE_CRYPTO_EXPORT int korvane_sha256_finish(void* context, unsigned char* digest) {
    unsigned int length = 0;
    const bool done =
        EVP_DigestFinal_ex(static_cast<EVP_MD_CTX*>(context), digest, &length) == 1 && length == 32;
    EVP_MD_CTX_free(static_cast<EVP_MD_CTX*>(context));
    return done ? 1 : 0;
}

KORVANE_UPDATE_CRYPTO_EXPORT void korvane_sha256_free(void* context) {
    EVP_MD_CTX_free(static_cast<EVP_MD_CTX*>(context));
}

KORVANE_UPDATE_CRYPTO_EXPORT int korvane_ed25519_verify(const unsigned char* key,
                                                        const unsigned char* signature,
                                                        const unsigned char* message,
                                                        std::size_t messageSize) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> pkey(
        EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, key, 32), &EVP_PKEY_free);
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(),
                                                                          &EVP_MD_CTX_free);
    if (!pkey || !context ||
        EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, pkey.get()) != 1) {
        return 0;
    }
    // Ed25519 hashes the message itself, so no digest was named at init and the check runs in one
    // call, with the signature length fixed at 64.
    return EVP_DigestVerify(context.get(), signature, 64, message, messageSize) == 1 ? 1 : 0;
}

static_assert(std::is_same_v<decltype(&korvane_sha256_new), library::Sha256New>);
static_assert(std::is_same_v<decltype(&korvane_sha256_add), library::Sha256Add>);
static_assert(std::is_same_v<decltype(&korvane_sha256_finish), library::Sha256Finish>);
static_assert(std::is_same_v<decltype(&korvane_sha256_free), library::Sha256Free>);
static_assert(std::is_same_v<decltype(&korvane_ed25519_verify), library::Ed25519Verify>);
