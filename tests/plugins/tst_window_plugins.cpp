/*
 * Runs the launcher's window steps and several window-channel calls against the real
 * window-manager and screen-info plugins on a QQuickWindow rather than a fake. ManagedWindow
 * bundles a window, QML engine, registry, registrar and WindowChannel in the order they depend on
 * each other, and registers only the window-manager plugin. Tests check that the start-up steps
 * bring a window up from any state with the expected size, flags, colour, title and centred
 * position, that maximise and minimise change what the queries report, and that a drag moves the
 * window until release.
 */
#include <QQuickWindow>
#include <QTest>

#include <korvane/plugins/plugins.h>

#include "main/window_setup.h"
#include "plugin_registrar.h"
#include "wait_for.h"

using namespace Qt::StringLiterals;
using korvane::engine::ChannelRegistry;
using korvane::engine::PluginRegistrar;

namespace {

// A window under the window-manager plugin, and the channel to it.
struct ManagedWindow {
    QQuickWindow window;
    QQmlEngine qmlEngine;
    ChannelRegistry channels;
    PluginRegistrar registrar{u"wm"_s, channels, window, qmlEngine};
    korvane::WindowChannel channel{channels};

    ManagedWindow() { korvane::plugins::registerWindowManagerPlugin(&registrar); }
};

}  // namespace

// The entry's window steps against the real window and screen plugins.
class WindowPluginsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aWindowLeftInAnyStateComesUpRestored_data() {
        QTest::addColumn<int>("states");
        // Window states go into the data as int and are turned back into Qt::WindowStates when
        // fetched.
        QTest::newRow("maximised") << int(Qt::WindowMaximized);
        QTest::newRow("minimised") << int(Qt::WindowMinimized);
        QTest::newRow("full screen") << int(Qt::WindowFullScreen);
    }

    void aWindowLeftInAnyStateComesUpRestored() {
        QFETCH(int, states);
        QQuickWindow window;
        window.setWindowStates(Qt::WindowStates(states));
        QQmlEngine qmlEngine;
        ChannelRegistry channels;
        PluginRegistrar windowRegistrar(u"wm"_s, channels, window, qmlEngine);
        // The screen-info plugin gets its own registrar; applyWindowOptions needs it to find where
        // to centre.
        PluginRegistrar screenRegistrar(u"screen"_s, channels, window, qmlEngine);
        korvane::plugins::registerWindowManagerPlugin(&windowRegistrar);
        korvane::plugins::registerScreenInfoPlugin(&screenRegistrar);

        korvane::WindowChannel windowChannel(channels);
        korvane::ScreenChannel screenChannel(channels);
        // Applied in sequence, each awaited: options, restore, then show and focus.
        korvane::test::waitFor(korvane::applyWindowOptions(windowChannel, screenChannel));
        korvane::test::waitFor(korvane::restoreIfMinimized(windowChannel));
        korvane::test::waitFor(korvane::showAndFocus(windowChannel));

        QCOMPARE(window.windowStates(), Qt::WindowStates(Qt::WindowNoState));
        QVERIFY(window.isVisible());
        QCOMPARE(window.size(), QSize(1240, 790));
        QCOMPARE(window.minimumSize(), QSize(980, 680));
        QVERIFY(window.flags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(window.color(), QColor::fromRgba(0xFF060912));
        QCOMPARE(window.title(), u"لانچر کوروان"_s);
        const QRect area = window.screen()->availableGeometry();
        // Centred on the available area of the screen the window is on; e.g. a 1920×1040 area at
        // (0, 0) gives (340, 125).
        QCOMPARE(window.position(), QPoint(area.x() + (area.width() - 1240) / 2,
                                           area.y() + (area.height() - 790) / 2));
    }

    void maximiseAndMinimiseAreAnswered() {
        ManagedWindow managed;
        korvane::WindowChannel& channel = managed.channel;

        // Each command is awaited before the query, so the state read back already reflects it.
        korvane::test::waitFor(channel.maximize());
        QVERIFY(korvane::test::waitFor(channel.isMaximized()));
        korvane::test::waitFor(channel.unmaximize());
        QVERIFY(!korvane::test::waitFor(channel.isMaximized()));
        korvane::test::waitFor(channel.minimize());
        QVERIFY(korvane::test::waitFor(channel.isMinimized()));
        korvane::test::waitFor(channel.restore());
        QVERIFY(!korvane::test::waitFor(channel.isMinimized()));
    }

    // A drag moves the window with the pointer, the point first pressed staying under it, and
    // ends on release; asked for once the button is up, it moves nothing.
    void dragFollowsThePointerUntilRelease() {
        ManagedWindow managed;
        QQuickWindow& window = managed.window;
        korvane::WindowChannel& channel = managed.channel;
        window.setGeometry(200, 150, 400, 300);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QPoint start = window.position();
        // Turns a global point into window coordinates from the current position, which changes
        // while dragging, so it is worked out again for each move.
        const auto pointerTo = [&window](QPoint global) {
            QTest::mouseMove(&window, global - window.position());
        };

        // The press at (100, 20) inside the window is the point that must stay under the pointer.
        QTest::mousePress(&window, Qt::LeftButton, {}, QPoint(100, 20));
        // The title bar asks once the pointer has passed its drag threshold.
        pointerTo(start + QPoint(112, 20));
        korvane::test::waitFor(channel.startDragging());
        // Pointer at start + (112, 20) less the pressed (100, 20) puts the window at start + (12,
        // 0); likewise (160, 50) gives (60, 30).
        QCOMPARE(window.position(), start + QPoint(12, 0));
        pointerTo(start + QPoint(160, 50));
        QCOMPARE(window.position(), start + QPoint(60, 30));
        QTest::mouseRelease(&window, Qt::LeftButton, {},
                            start + QPoint(170, 55) - window.position());
        // The release point still moves the window, to start + (70, 35); moves after the release
        // leave it there.
        QCOMPARE(window.position(), start + QPoint(70, 35));
        pointerTo(start + QPoint(300, 200));
        QCOMPARE(window.position(), start + QPoint(70, 35));

        // Asked for again with no button down, the drag moves nothing.
        korvane::test::waitFor(channel.startDragging());
        pointerTo(start + QPoint(20, 20));
        QCOMPARE(window.position(), start + QPoint(70, 35));
    }
};

QTEST_MAIN(WindowPluginsTest)
#include "tst_window_plugins.moc"
