#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariantList>

namespace korvane {

class DashboardModel;

// The quick-links card: four pages of the platform website, opened in the system browser.
class QuickLinksModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the dashboard")
    // Each link's `icon` and `label`, in order.
    Q_PROPERTY(QVariantList links READ links CONSTANT)

public:
    QuickLinksModel(DashboardModel* page, QObject* parent = nullptr);

    static QVariantList links();
    // The website address of the link at `index`.
    static QUrl address(int index);

    Q_INVOKABLE void open(int index);

private:
    QPointer<DashboardModel> page_;
};

}  // namespace korvane
