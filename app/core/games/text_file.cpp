#include "text_file.h"

#include <QFile>

namespace korvane {

std::optional<QByteArray> readUtf8File(const QString& path) {
    QFile file(path);
    // Unbuffered: the whole file goes straight into the array, not through a buffer first.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    // Checked without decoding: the readers work on the bytes and decode only what they keep.
    if (file.error() != QFileDevice::NoError || !QByteArrayView(bytes).isValidUtf8()) {
        return std::nullopt;
    }
    return bytes;
}

}  // namespace korvane
