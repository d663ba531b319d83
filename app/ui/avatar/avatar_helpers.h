#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariantList>

namespace korvane {

// The first user-perceived character of a name, "؟" for an empty one.
QString avatarInitial(const QString& name);

// The photo address of a platform image value: resolved on the API endpoint, and only when it
// is an http or https address; otherwise none (the initial is shown).
QUrl avatarPhotoUrl(const QString& imageUrl);

// The ring's sweep: the tier's colours, a two-colour tier closed on its first colour.
QList<QColor> avatarRingColors(const QString& ringStyle, const QColor& accent,
                               const QColor& accent2);

// The ring's width around a photo of the given diameter.
double avatarRingWidth(double size, bool ring);

// The same rules for QML.
class AvatarHelpers : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE static QString initial(const QString& name) { return avatarInitial(name); }
    Q_INVOKABLE static QUrl photoUrl(const QString& imageUrl) { return avatarPhotoUrl(imageUrl); }
    Q_INVOKABLE static QVariantList ringColors(const QString& ringStyle, const QColor& accent,
                                               const QColor& accent2);
    Q_INVOKABLE static double ringWidth(double size, bool ring) {
        return avatarRingWidth(size, ring);
    }
};

}  // namespace korvane
