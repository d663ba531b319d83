#include <QTemporaryDir>
#include <QTest>

#include "main/launcher_app_state.h"

class LauncherAppStateTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The three long-lived objects come into being on first read and are never replaced.
    void rootObjectsAreCreatedOnce() {
        QTemporaryDir dir;
        korvane::LauncherAppState state(
            korvane::Prefs::openFile(dir.filePath(QStringLiteral("p.ini"))));
        auto* theme = state.theme();
        auto* session = state.session();
        auto* updater = state.updater();
        QVERIFY(theme && session && updater);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(state.theme(), theme);
            QCOMPARE(state.session(), session);
            QCOMPARE(state.updater(), updater);
        }
        QCOMPARE(state.findChildren<korvane::ThemeController*>().size(), 1);
        QCOMPARE(state.findChildren<korvane::Session*>().size(), 1);
        QCOMPARE(state.findChildren<korvane::Updater*>().size(), 1);
    }
};

QTEST_MAIN(LauncherAppStateTest)
#include "tst_launcher_app_state.moc"
