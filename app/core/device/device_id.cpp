/*
 * Gives the machine a stable random identifier, kept in preferences under launcher.deviceId and
 * created on first use.
 */
#include "device_id.h"

#include <QByteArray>
#include <QRandomGenerator>

#include <array>

using namespace Qt::StringLiterals;

namespace korvane {

QString loadOrCreateDeviceId(Prefs& prefs) {
    const QString key = u"launcher.deviceId"_s;
    const std::optional<QString> stored = prefs.string(key);
    if (stored && !stored->isEmpty()) {
        return *stored;
    }
    // Sixteen bytes from the system generator, hex-encoded into 32 characters; a stored empty
    // value counts as absent.
    std::array<quint32, 4> random{};
    QRandomGenerator::system()->fillRange(random.data(), random.size());
    const QString id = QString::fromLatin1(
        QByteArray(reinterpret_cast<const char*>(random.data()), sizeof(random)).toHex());
    prefs.setString(key, id);
    return id;
}

}  // namespace korvane
