#pragma once

#include <QString>

#include "crypto_library/update_crypto_library.h"

namespace korvane {

// The functions of the update's crypto library: all of them, or none when it is missing.
struct UpdateCrypto {
    update_crypto_library::Sha256New sha256New = nullptr;
    update_crypto_library::Sha256Add sha256Add = nullptr;
    update_crypto_library::Sha256Finish sha256Finish = nullptr;
    update_crypto_library::Sha256Free sha256Free = nullptr;
    update_crypto_library::Ed25519Verify ed25519Verify = nullptr;
};

// Where the library is looked for: the module's folder. Until set, data/ beside the program.
void setUpdateCryptoFolder(const QString& folder);

// Opened at the first call and kept loaded; null while it cannot be opened whole, and looked for
// again at the next call.
const UpdateCrypto* updateCrypto();

}  // namespace korvane
