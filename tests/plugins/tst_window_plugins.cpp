#include <QQuickWindow>
#include <QTest>

#include <korvane/plugins/plugins.h>

#include "main/window_setup.h"
#include "plugin_registrar.h"
#include "wait_for.h"

using namespace Qt::StringLiterals;
using korvane::engine::ChannelRegistry;
using korvane::engine::PluginRegistrar;

// The entry's window steps against the real window and screen plugins.
class WindowPluginsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aWindowLeftInAnyStateComesUpRestored_data() {
        QTest::addColumn<int>("states");
        QTest::newRow("maximised") << int(Qt::WindowMaximized);
        QTest::newRow("minimised") << int(Qt::WindowMinimized);
        QTest::newRow("full screen") << int(Qt::WindowFullScreen);
    }

    void aWindowLeftInAnyStateComesUpRestored() {
        QFETCH(int, states);
        QQuickWindow window;
        window.setWindowStates(Qt::WindowStates(states));
        ChannelRegistry channels;
        PluginRegistrar windowRegistrar(u"wm"_s, channels, window);
        PluginRegistrar screenRegistrar(u"screen"_s, channels, window);
        korvane::plugins::registerWindowManagerPlugin(&windowRegistrar);
        korvane::plugins::registerScreenInfoPlugin(&screenRegistrar);

        korvane::WindowChannel windowChannel(channels);
        korvane::ScreenChannel screenChannel(channels);
        korvane::test::waitFor(korvane::applyWindowOptions(windowChannel, screenChannel));
        korvane::test::waitFor(korvane::showAndFocus(windowChannel));

        QCOMPARE(window.windowStates(), Qt::WindowStates(Qt::WindowNoState));
        QVERIFY(window.isVisible());
        QCOMPARE(window.size(), QSize(1240, 790));
        QCOMPARE(window.minimumSize(), QSize(980, 680));
        QVERIFY(window.flags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(window.color(), QColor::fromRgba(0xFF060912));
        QCOMPARE(window.title(), u"لانچر کوروان"_s);
        const QRect area = window.screen()->availableGeometry();
        QCOMPARE(window.position(), QPoint(area.x() + (area.width() - 1240) / 2,
                                           area.y() + (area.height() - 790) / 2));
    }

    void maximiseAndMinimiseAreAnswered() {
        QQuickWindow window;
        ChannelRegistry channels;
        PluginRegistrar registrar(u"wm"_s, channels, window);
        korvane::plugins::registerWindowManagerPlugin(&registrar);
        korvane::WindowChannel channel(channels);

        korvane::test::waitFor(channel.maximize());
        QVERIFY(korvane::test::waitFor(channel.isMaximized()));
        korvane::test::waitFor(channel.unmaximize());
        QVERIFY(!korvane::test::waitFor(channel.isMaximized()));
        korvane::test::waitFor(channel.minimize());
        QVERIFY(korvane::test::waitFor(channel.isMinimized()));
        korvane::test::waitFor(channel.restore());
        QVERIFY(!korvane::test::waitFor(channel.isMinimized()));
    }
};

QTEST_MAIN(WindowPluginsTest)
#include "tst_window_plugins.moc"
