/*
 * Checks that LauncherAppState makes its theme controller, session and updater once each, as its
 * own children, and keeps the same three objects through palette hand-overs. Each test builds the
 * state from preferences in a temporary ini file and from the services of a FakeHost, which are
 * moved in.
 */
#include <QTemporaryDir>
#include <QTest>

#include "core/theme/palette_scope.h"
#include "fake_host_services.h"
#include "main/launcher_app_state.h"
#include "manual_animation_driver.h"

class LauncherAppStateTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The three long-lived objects come into being on first read and are never replaced.
    void rootObjectsAreCreatedOnce() {
        QTemporaryDir dir;
        korvane::test::FakeHost host;
        korvane::LauncherAppState state(
            korvane::Prefs::openFile(dir.filePath(QStringLiteral("p.ini"))),
            std::move(host.services));
        auto* theme = state.theme();
        auto* session = state.session();
        auto* updater = state.updater();
        QVERIFY(theme && session && updater);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(state.theme(), theme);
            QCOMPARE(state.session(), session);
            QCOMPARE(state.updater(), updater);
        }
        // The findChildren counts show each object is parented to the state and that the repeated
        // reads made no duplicate.
        QCOMPARE(state.findChildren<korvane::ThemeController*>().size(), 1);
        QCOMPARE(state.findChildren<korvane::Session*>().size(), 1);
        QCOMPARE(state.findChildren<korvane::Updater*>().size(), 1);
    }

    // The palette changes on every frame of a hand-over; the root objects stay the same.
    void paletteChangesKeepTheRootObjects() {
        // Animation time moves only through advanceBy here, so each frame below is one 16 ms step.
        korvane::test::ManualAnimationDriver clock;
        QTemporaryDir dir;
        korvane::test::FakeHost host;
        korvane::LauncherAppState state(
            korvane::Prefs::openFile(dir.filePath(QStringLiteral("p.ini"))),
            std::move(host.services));
        korvane::PaletteScope scope;
        scope.setController(state.theme());
        const QList<QObject*> before{state.theme(), state.session(), state.updater()};
        for (const korvane::LauncherPalette& palette : korvane::palettes()) {
            state.theme()->select(palette.id);
            // 45 frames of 16 ms give each hand-over 720 ms of animation time; the scope must have
            // stopped blending by then.
            for (int frame = 0; frame < 45; ++frame) {
                clock.advanceBy(16);
                QCOMPARE((QList<QObject*>{state.theme(), state.session(), state.updater()}),
                         before);
            }
            QVERIFY(!scope.blending());
        }
        // Exactly three children remain, so the palette changes left no extra objects under the
        // state.
        QCOMPARE(state.children().size(), 3);
    }
};

QTEST_MAIN(LauncherAppStateTest)
#include "tst_launcher_app_state.moc"
