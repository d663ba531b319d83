/*
 * Compares two versions by their first three dot-separated numeric parts, after dropping anything
 * from the first "+". Missing parts count as 0.
 */
#include "update_version.h"

#include <QList>
#include <QStringView>

namespace korvane {
namespace {

// A part that is not an integer counts as 0.
qint64 parseVersionPart(QStringView part) {
    bool ok = false;
    const qint64 value = part.trimmed().toLongLong(&ok);
    return ok ? value : 0;
}

QList<qint64> versionParts(const QString& version) {
    // Without a "+", indexOf gives -1, and left() with an out-of-range length keeps the whole
    // string.
    const QStringView core = QStringView(version).left(version.indexOf(u'+'));
    QList<qint64> parts;
    for (const QStringView part : core.split(u'.')) {
        parts.append(parseVersionPart(part));
    }
    return parts;
}

}  // namespace

int compareVersions(const QString& version, const QString& current) {
    const QList<qint64> a = versionParts(version);
    const QList<qint64> b = versionParts(current);
    for (qsizetype i = 0; i < 3; ++i) {
        const qint64 left = a.value(i, 0);
        const qint64 right = b.value(i, 0);
        if (left != right) {
            return left > right ? 1 : -1;
        }
    }
    return 0;
}

}  // namespace korvane
