/*
 * Wraps a QML snippet in a 640 by 360 Item. Inside it sits a mirrored Item with 40-pixel margins,
 * which keeps the snippet clear of the window edge. The fixture builds the component, puts its
 * root into its own window and waits for the window to be shown. On a build error or a window that
 * never shows, root_ stays empty, so ready() is false and item() returns null.
 */
#include "qml_fixture.h"

#include <QQmlComponent>
#include <QTest>

#include "ui/input/otp_code.h"

using namespace Qt::StringLiterals;

QmlFixture::QmlFixture(const QByteArray& snippet) {
    // A use of the module makes the test load it, with its QML types.
    (void)korvane::OtpCode::staticMetaObject.className();
    engine_.addImportPath(u"qrc:/qt/qml"_s);
    QQmlComponent component(&engine_);
    component.setData(
        "import QtQuick\nimport Korvane.App\n"
        "Item { width: 640; height: 360\n"
        "  Item { anchors.fill: parent; anchors.margins: 40\n"
        "    LayoutMirroring.enabled: true; LayoutMirroring.childrenInherit: true\n" +
            snippet + "\n  }\n}\n",
        QUrl(u"qrc:/kit_test.qml"_s));
    root_.reset(qobject_cast<QQuickItem*>(component.create()));
    if (!root_) {
        qWarning() << component.errorString();
        return;
    }
    // The root is parented to the window's content item so that it is drawn and gets input.
    root_->setParentItem(window_.contentItem());
    window_.resize(640, 360);
    window_.show();
    // If the window is never exposed, the root is dropped and the test sees ready() false.
    if (!QTest::qWaitForWindowExposed(&window_)) {
        root_.reset();
    }
}

QmlFixture::~QmlFixture() {
    root_.reset();
}

QQuickItem* QmlFixture::item(const char* objectName) const {
    return root_ ? root_->findChild<QQuickItem*>(QString::fromLatin1(objectName)) : nullptr;
}

QPoint QmlFixture::at(QQuickItem* item, QPointF local) const {
    // (-1, -1) is the default argument, and it means the item's centre.
    if (local == QPointF(-1, -1)) {
        local = QPointF(item->width() / 2, item->height() / 2);
    }
    return item->mapToScene(local).toPoint();
}

void QmlFixture::type(const QString& text) {
    for (const QChar c : text) {
        // Letters are sent with their upper-case key code, since Qt's letter keys use those codes.
        // Non-ASCII characters go as Key_unknown, with the character carried only in the event
        // text.
        const auto key = c.unicode() < 0x80 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, &window_, key, QString(c), Qt::NoModifier);
    }
}
