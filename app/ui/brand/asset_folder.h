#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QUrl>

class QJSEngine;
class QQmlEngine;

namespace korvane {

// The module's asset images (data/assets beside the program). From QML:
//   source: Assets.url("brand/logo_mark.png")
class Assets : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // Made once per engine; gives that engine the image provider the asset URLs name. (Qt
    // would construct a default-constructible singleton itself, bypassing this.)
    static Assets* create(QQmlEngine* engine, QJSEngine* script);

    // The entry sets the folder it was given; until then data/assets beside the program.
    static void setDataFolder(const QString& dataFolder);

    // Not static: QML then makes the singleton, and with it the provider, before the first URL.
    Q_INVOKABLE QUrl url(const QString& relativePath) const;

private:
    Assets() = default;
};

}  // namespace korvane
