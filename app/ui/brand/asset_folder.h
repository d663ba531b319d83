#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QUrl>

namespace korvane {

// The module's asset files (data/assets beside the program). From QML:
//   source: Assets.url("brand/logo_mark.png")
class Assets : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // The entry sets the folder it was given; until then data/assets beside the program.
    static void setDataFolder(const QString& dataFolder);

    Q_INVOKABLE static QUrl url(const QString& relativePath);
};

}  // namespace korvane
