/*
 * Tests the avatar helpers as pure functions from tables, then two UserAvatar items created from
 * QML. The helpers give the displayed initial, the photo URL to load, the ring's gradient colours
 * and its width. One QML test points the photo at an address that cannot load and expects the
 * initial instead. The other drives animations with a manual clock to check that only the
 * legendary ring turns and that it keeps its angle across style changes.
 */
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTest>
#include <QVariantAnimation>

#include "manual_animation_driver.h"

#include <memory>

#include "core/api/api_client.h"
#include "ui/avatar/avatar_helpers.h"

using namespace Qt::StringLiterals;

class TestUserAvatar : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The initial is the first character as displayed: an emoji with its skin-tone modifier and a
    // letter with its combining accent stay whole, and an empty name gives a fixed placeholder.
    void initialIsTheFirstCharacterAsSeen_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("initial");
        QTest::newRow("empty") << QString() << u"؟"_s;
        QTest::newRow("persian") << u"علی"_s << u"ع"_s;
        QTest::newRow("emoji with a skin tone") << u"👍🏽 شاد"_s << u"👍🏽"_s;
        QTest::newRow("letter with a combining mark") << u"e\u0301lan"_s << u"e\u0301"_s;
        QTest::newRow("latin") << u"Kian"_s << u"K"_s;
    }

    void initialIsTheFirstCharacterAsSeen() {
        QFETCH(QString, name);
        QFETCH(QString, initial);
        QCOMPARE(korvane::avatarInitial(name), initial);
    }

    // A path starting with a slash is joined to the default API base; an empty result means no
    // photo is loaded.
    void onlyWebAddressesLoad_data() {
        const QString base = korvane::defaultApiBaseUrl();
        QTest::addColumn<QString>("imageUrl");
        QTest::addColumn<QString>("loaded");
        QTest::newRow("none") << QString() << QString();
        QTest::newRow("stored path") << u"/media/a.png"_s << base + u"/media/a.png"_s;
        QTest::newRow("https") << u"https://cdn.example/a.png"_s << u"https://cdn.example/a.png"_s;
        QTest::newRow("http") << u"http://cdn.example/a.png"_s << u"http://cdn.example/a.png"_s;
        // The scheme is matched as a whole word, not as a prefix.
        QTest::newRow("another scheme starting with http")
            << u"httpfs://cdn.example/a.png"_s << QString();
        // An http URL with no host is refused.
        QTest::newRow("http without a host") << u"http:/a.png"_s << QString();
    }

    void onlyWebAddressesLoad() {
        QFETCH(QString, imageUrl);
        QFETCH(QString, loaded);
        QCOMPARE(korvane::avatarPhotoUrl(imageUrl).toString(), loaded);
    }

    // The last colour repeats the first, so the circular sweep meets itself without a seam.
    void ringColoursCloseTheSweep_data() {
        QTest::addColumn<QString>("ringStyle");
        QTest::addColumn<QList<QColor>>("colors");
        const QColor a(0xFF112233);
        const QColor b(0xFF445566);
        QTest::newRow("gold") << u"gold"_s
                              << QList<QColor>{QColor(0xFFFFE08A), QColor(0xFFE0A21B),
                                               QColor(0xFFFFE08A)};
        QTest::newRow("default") << u"default"_s << QList<QColor>{a, b, a};
        // Style names are case-sensitive: "Gold" falls back to the passed pair as a, b, a.
        QTest::newRow("case matters") << u"Gold"_s << QList<QColor>{a, b, a};
        QTest::newRow("legendary")
            << u"legendary"_s
            << QList<QColor>{QColor(0xFFFF5F8F), QColor(0xFFFFC857), QColor(0xFF5CE1E6),
                             QColor(0xFFB66BFF), QColor(0xFFFF5F8F)};
    }

    void ringColoursCloseTheSweep() {
        QFETCH(QString, ringStyle);
        QFETCH(QList<QColor>, colors);
        // These two colours are the fallback pair and match a and b in the data.
        QCOMPARE(korvane::avatarRingColors(ringStyle, QColor(0xFF112233), QColor(0xFF445566)),
                 colors);
    }

    void ringWidth() {
        // At 36 the width is 2.0, not 0.045 × 36 = 1.62; at 104 it is 4.68.
        QCOMPARE(korvane::avatarRingWidth(36, true), 2.0);
        QCOMPARE(korvane::avatarRingWidth(104, true), 0.045 * 104);
        QCOMPARE(korvane::avatarRingWidth(104, false), 0.0);
    }

    // Port 1 on the loopback address gives a failed load.
    void aBrokenPhotoShowsTheInitial() {
        QQmlEngine engine;
        engine.addImportPath(u"qrc:/qt/qml"_s);
        QQmlComponent component(&engine);
        component.setData(R"(
import QtQuick
import Korvane.App
UserAvatar { size: 48; name: "مینا"; imageUrl: "http://127.0.0.1:1/missing.png" })",
                          QUrl());
        std::unique_ptr<QObject> avatar(component.create());
        QVERIFY2(avatar, qPrintable(component.errorString()));
        // With size 48 and no ring set, the implicit width is 52.
        QCOMPARE(avatar->property("implicitWidth").toDouble(), 52.0);
        auto* image = avatar->findChild<QQuickItem*>(u"photo"_s);
        QVERIFY(image);
        QTRY_COMPARE_WITH_TIMEOUT(image->property("status").toInt(), 3, 30000);  // Image.Error
        auto* initial = avatar->findChild<QQuickItem*>(u"initial"_s);
        // Once the photo fails, the initial is shown in its place.
        QVERIFY(initial->isVisible());
    }

    void onlyTheTopTierTurnsAndKeepsItsAngle() {
        // Animation time moves only when advanceBy is called.
        korvane::test::ManualAnimationDriver driver;
        // Keeps the clock of all animations ticking while the ring stands still.
        QVariantAnimation clock;
        clock.setDuration(1000);
        clock.setLoopCount(-1);
        clock.start();
        QQmlEngine engine;
        engine.addImportPath(u"qrc:/qt/qml"_s);
        QQmlComponent component(&engine);
        component.setData(R"(
import QtQuick
import Korvane.App
UserAvatar { size: 84; name: "آرش"; ring: true; ringStyle: "legendary" })",
                          QUrl());
        std::unique_ptr<QObject> avatar(component.create());
        QVERIFY2(avatar, qPrintable(component.errorString()));
        auto* ring = avatar->findChild<QQuickItem*>(u"ring"_s);
        QVERIFY(ring);

        driver.advanceBy(1500);
        const double turned = ring->rotation();
        // After 1500 ms of driven time the ring is within 2 degrees of 90.
        QVERIFY(std::abs(turned - 90) < 2);

        avatar->setProperty("ringStyle", u"gold"_s);
        driver.advanceBy(1500);
        // Switching to gold stops the turn and keeps the angle it had.
        QCOMPARE(ring->rotation(), turned);

        avatar->setProperty("ringStyle", u"legendary"_s);
        // Returning to legendary does not reset the angle.
        QCOMPARE(ring->rotation(), turned);
        driver.advanceBy(1500);
        // The turn resumes from the kept angle, from about 90 to 180 over another 1500 ms.
        QVERIFY(std::abs(ring->rotation() - 180) < 2);
    }
};

QTEST_MAIN(TestUserAvatar)
#include "tst_user_avatar.moc"
