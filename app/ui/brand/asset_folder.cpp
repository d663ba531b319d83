#include "asset_folder.h"

#include <QCoreApplication>
#include <QDir>

namespace korvane {

using namespace Qt::StringLiterals;

namespace {

QString& dataFolderSetting() {
    static QString folder;
    return folder;
}

}  // namespace

void Assets::setDataFolder(const QString& dataFolder) {
    dataFolderSetting() = dataFolder;
}

QUrl Assets::url(const QString& relativePath) {
    const QString data = dataFolderSetting().isEmpty()
                             ? QCoreApplication::applicationDirPath() + u"/data"_s
                             : dataFolderSetting();
    return QUrl::fromLocalFile(QDir(data).filePath(u"assets/"_s + relativePath));
}

}  // namespace korvane
