#include "update_signature.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include <optional>

#include "ed25519/ed25519_library.h"

namespace korvane {
namespace {

using ed25519_library::VerifyFunction;

struct CheckLibrary {
    QString folder;
    VerifyFunction verify = nullptr;
};

CheckLibrary& checkLibrary() {
    static CheckLibrary library;
    return library;
}

// Opened at the first check and kept loaded (a QLibrary leaves it loaded when it goes); a
// library not found is looked for again at the next check.
VerifyFunction verifyFunction() {
    CheckLibrary& library = checkLibrary();
    if (library.verify == nullptr) {
        const QString folder = library.folder.isEmpty() ? QCoreApplication::applicationDirPath() +
                                                              QStringLiteral("/data")
                                                        : library.folder;
        QLibrary file(QDir(folder).filePath(QLatin1String(ed25519_library::kBaseName)));
        library.verify =
            reinterpret_cast<VerifyFunction>(file.resolve(ed25519_library::kVerifySymbol));
    }
    return library.verify;
}

std::optional<QByteArray> decodeBase64(const QString& text, qsizetype expectedSize) {
    const auto decoded = QByteArray::fromBase64Encoding(
        text.toLatin1(), QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != expectedSize) {
        return std::nullopt;
    }
    return decoded.decoded;
}

const unsigned char* bytes(const QByteArray& data) {
    return reinterpret_cast<const unsigned char*>(data.constData());
}

}  // namespace

QByteArray signedUpdateMessage(const QByteArray& tag, const QString& version,
                               const QString& digest) {
    return tag + version.toUtf8() + '|' + digest.toLower().toUtf8();
}

void setSignatureLibraryFolder(const QString& folder) {
    checkLibrary() = CheckLibrary{folder, nullptr};
}

bool verifyEd25519(const QString& publicKeyBase64, const QByteArray& message,
                   const QString& signatureBase64) {
    const auto key = decodeBase64(publicKeyBase64, 32);
    const auto signature = decodeBase64(signatureBase64, 64);
    if (!key || !signature) {
        return false;
    }
    const VerifyFunction verify = verifyFunction();
    return verify != nullptr && verify(bytes(*key), bytes(*signature), bytes(message),
                                       static_cast<std::size_t>(message.size())) == 1;
}

}  // namespace korvane
