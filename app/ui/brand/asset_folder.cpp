#include "asset_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QQmlEngine>
#include <QQuickImageProvider>

namespace korvane {

using namespace Qt::StringLiterals;

namespace {

const QString kProviderId = u"korvane-assets"_s;

QString& dataFolderSetting() {
    static QString folder;
    return folder;
}

QString assetPath(const QString& relativePath) {
    const QString data = dataFolderSetting().isEmpty()
                             ? QCoreApplication::applicationDirPath() + u"/data"_s
                             : dataFolderSetting();
    return QDir(data).filePath(u"assets/"_s + relativePath);
}

// The size an image of `original` pixels is read at for `requested` (either side 0: free),
// keeping its aspect and never larger than it is, as Qt reads image files.
QSize readSize(const QSize& original, const QSize& requested) {
    if (!original.isValid() || (requested.width() <= 0 && requested.height() <= 0)) {
        return original;
    }
    const QSize bound(requested.width() > 0 ? requested.width() : original.width(),
                      requested.height() > 0 ? requested.height() : original.height());
    const QSize fitted = original.scaled(bound, Qt::KeepAspectRatio);
    return fitted.width() < original.width() ? fitted : original;
}

// Reads an asset in the format its suffix names. Left to guess, Qt's image reader first loads
// every image-format plugin it has (with their libraries), at the first screen's first frame.
class AssetImageProvider : public QQuickImageProvider {
public:
    AssetImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}

    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override {
        QImageReader reader(assetPath(id), QFileInfo(id).suffix().toLatin1());
        reader.setAutoDetectImageFormat(false);
        const QSize original = reader.size();
        reader.setScaledSize(readSize(original, requestedSize));
        if (size != nullptr) {
            *size = original;
        }
        return reader.read();
    }
};

}  // namespace

Assets* Assets::create(QQmlEngine* engine, QJSEngine*) {
    if (engine->imageProvider(kProviderId) == nullptr) {
        engine->addImageProvider(kProviderId, new AssetImageProvider);
    }
    return new Assets;
}

void Assets::setDataFolder(const QString& dataFolder) {
    dataFolderSetting() = dataFolder;
}

QUrl Assets::url(const QString& relativePath) const {
    return QUrl(u"image://"_s + kProviderId + u'/' + relativePath);
}

}  // namespace korvane
