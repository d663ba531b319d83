#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include "main/texture_atlas.h"

namespace {

constexpr char kLimit[] = "QSG_ATLAS_SIZE_LIMIT";

}  // namespace

class TextureAtlasTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The limit is there for the scene graph's start only: programs the launcher starts later
    // (games, installers) must not inherit it, and a limit the user set stays as it is.
    void limitLastsUntilTheSceneGraphStarts_data() {
        QTest::addColumn<QByteArray>("users");
        QTest::addColumn<QByteArray>("atStart");
        QTest::addColumn<QByteArray>("afterwards");
        QTest::newRow("ours") << QByteArray() << QByteArray("0") << QByteArray();
        QTest::newRow("the user's") << QByteArray("64") << QByteArray("64") << QByteArray("64");
    }

    void limitLastsUntilTheSceneGraphStarts() {
        QFETCH(QByteArray, users);
        QFETCH(QByteArray, atStart);
        QFETCH(QByteArray, afterwards);
        if (users.isEmpty()) {
            qunsetenv(kLimit);
        } else {
            qputenv(kLimit, users);
        }

        QQuickWindow window;
        window.resize(64, 64);
        korvane::keepImagesOutOfTextureAtlas(window);
        QCOMPARE(qgetenv(kLimit), atStart);

        QSignalSpy drawn(&window, &QQuickWindow::frameSwapped);
        window.show();
        QTRY_VERIFY(drawn.count() > 0);
        QCOMPARE(qgetenv(kLimit), afterwards);
        QCOMPARE(qEnvironmentVariableIsSet(kLimit), !afterwards.isEmpty());
    }
};

QTEST_MAIN(TextureAtlasTest)
#include "tst_texture_atlas.moc"
