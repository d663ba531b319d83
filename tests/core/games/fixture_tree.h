#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace korvane::test {

inline void copyFixtureFile(const QString& file, const QString& copy, const QString& root) {
    QDir().mkpath(QFileInfo(copy).path());
    QFile in(file);
    in.open(QIODevice::ReadOnly);
    QByteArray bytes = in.readAll();
    if (file.endsWith(QLatin1String(".vdf"))) {
        bytes.replace("@ROOT@", root.toUtf8());
    }
    QFile out(copy);
    out.open(QIODevice::WriteOnly);
    out.write(bytes);
}

// A copy of fixtures/<part> (a file or a folder) at root/<target>, with @ROOT@ in .vdf files
// replaced by `root`.
inline void copyFixture(const QString& part, const QString& root, const QString& target = {}) {
    const QString source = QStringLiteral(KORVANE_TEST_SOURCE_DIR "/fixtures/") + part;
    const QString destination = root + u'/' + (target.isEmpty() ? part : target);
    if (QFileInfo(source).isFile()) {
        copyFixtureFile(source, destination, root);
        return;
    }
    QDirIterator files(source, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        copyFixtureFile(file, destination + file.mid(source.size()), root);
    }
}

// One library-folders file of fixtures/libraryfolders as the Steam folder's list.
inline void useLibraryFolders(const QString& shape, const QString& root) {
    QFile::remove(root + QStringLiteral("/steam/steamapps/libraryfolders.vdf"));
    copyFixture(QStringLiteral("libraryfolders/") + shape + QStringLiteral(".vdf"), root,
                QStringLiteral("steam/steamapps/libraryfolders.vdf"));
}

}  // namespace korvane::test
