/*
 * Opens the update crypto library and keeps its five function pointers in one function-local
 * static. A failed load is retried at the next call. setUpdateCryptoFolder resets that state, so
 * the next lookup searches its folder.
 */
#include "update_crypto.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace korvane {
namespace {

namespace library = update_crypto_library;

struct LoadedCrypto {
    QString folder;
    UpdateCrypto functions;
    bool loaded = false;
};

LoadedCrypto& loadedCrypto() {
    static LoadedCrypto crypto;
    return crypto;
}

template <typename Function>
bool resolve(QLibrary& file, const char* symbol, Function& function) {
    function = reinterpret_cast<Function>(file.resolve(symbol));
    return function != nullptr;
}

}  // namespace

void setUpdateCryptoFolder(const QString& folder) {
    // Clearing loaded makes the next updateCrypto() open the library from the new folder, even
    // after an earlier successful load.
    loadedCrypto() = LoadedCrypto{folder, {}, false};
}

const UpdateCrypto* updateCrypto() {
    LoadedCrypto& crypto = loadedCrypto();
    if (!crypto.loaded) {
        const QString folder = crypto.folder.isEmpty() ? QCoreApplication::applicationDirPath() +
                                                             QStringLiteral("/data")
                                                       : crypto.folder;
        // A QLibrary leaves the library loaded when it goes.
        QLibrary file(QDir(folder).filePath(QLatin1String(library::kBaseName)));
        UpdateCrypto& f = crypto.functions;
        // The && chain stops at the first missing symbol and loaded stays false, so the next call
        // tries the whole library again. Pointers resolved so far stay in functions but are not
        // returned.
        crypto.loaded = resolve(file, library::kSha256NewSymbol, f.sha256New) &&
                        resolve(file, library::kSha256AddSymbol, f.sha256Add) &&
                        resolve(file, library::kSha256FinishSymbol, f.sha256Finish) &&
                        resolve(file, library::kSha256FreeSymbol, f.sha256Free) &&
                        resolve(file, library::kVerifySymbol, f.ed25519Verify);
    }
    return crypto.loaded ? &crypto.functions : nullptr;
}

}  // namespace korvane
