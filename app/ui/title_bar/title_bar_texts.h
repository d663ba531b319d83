/*
 * Exposes the title bar's fixed strings to QML as constant properties of one singleton. The title
 * is copied from the shared application texts, while the window-button and theme-menu labels are
 * Persian literals held here.
 */
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

#include "ui/text/app_texts.h"

namespace korvane {

// The title bar's texts, for QML.
class TitleBarTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString title MEMBER title_ CONSTANT)
    Q_PROPERTY(QString minimize MEMBER minimize_ CONSTANT)
    Q_PROPERTY(QString maximize MEMBER maximize_ CONSTANT)
    Q_PROPERTY(QString close MEMBER close_ CONSTANT)
    Q_PROPERTY(QString themeMenu MEMBER themeMenu_ CONSTANT)

public:
    using QObject::QObject;

private:
    QString title_ = texts::kAppTitle;
    QString minimize_ = QStringLiteral("کوچک کردن");
    QString maximize_ = QStringLiteral("بزرگ کردن");
    QString close_ = QStringLiteral("بستن");
    QString themeMenu_ = QStringLiteral("تغییر تم");
};

}  // namespace korvane
