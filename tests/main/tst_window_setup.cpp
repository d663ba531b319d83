/*
 * Drives the window start-up steps applyWindowOptions, restoreIfMinimized and showAndFocus over a
 * ChannelRegistry whose window-manager and screen-info handlers are answered by FakeWindow instead
 * of a real window. FakeWindow logs each command with its arguments and keeps three state flags,
 * so each test compares the log with the exact sequence of calls expected. The screen handler puts
 * the pointer on a second display, which fixes the computed window position.
 * centredOnDisplayUnderPointer is also checked directly against a display list.
 */
#include <QCoroTask>

#include <QTest>
#include "wait_for.h"

#include <korvane/plugins/plugins.h>

#include "channels.h"
#include "main/window_setup.h"

using namespace Qt::StringLiterals;
using korvane::engine::ChannelRegistry;
using korvane::engine::ChannelReply;

namespace {

// A window as the window-management channel shows it, logging every call.
struct FakeWindow {
    // These flags answer the isFullScreen, isMaximized and isMinimized queries; the commands that
    // leave each state update them.
    bool fullScreen = false;
    bool maximized = false;
    bool minimized = false;
    QStringList log;

    // The window handler captures this, so the FakeWindow must outlive any call made through the
    // registry.
    void install(ChannelRegistry& channels) {
        channels.setHandler(
            QString::fromLatin1(korvane::plugins::kWindowManager),
            [this](const QString& method, const QVariant& arguments, ChannelReply* reply) {
                // Every call succeeds at once: queries answer with a flag, commands with an empty
                // QVariant.
                reply->succeed(answer(method, arguments.toMap()));
            });
        channels.setHandler(
            QString::fromLatin1(korvane::plugins::kScreenInfo),
            [](const QString& method, const QVariant&, ChannelReply* reply) {
                const auto rect = [](int x, int y, int w, int h) {
                    return QVariantMap{{u"x"_s, x}, {u"y"_s, y}, {u"width"_s, w}, {u"height"_s, h}};
                };
                // The cursor at (2500, 300) lies inside the second display's bounds (x from 1920
                // to 4480), so that display is chosen; any other method gets the list of displays.
                if (method == u"getCursorPosition"_s) {
                    reply->succeed(QVariantMap{{u"x"_s, 2500}, {u"y"_s, 300}});
                    return;
                }
                // The pointer is on the second display, whose work area leaves room for a panel.
                reply->succeed(
                    QVariantList{QVariantMap{{u"primary"_s, true},
                                             {u"bounds"_s, rect(0, 0, 1920, 1080)},
                                             {u"workArea"_s, rect(0, 0, 1920, 1040)}},
                                 QVariantMap{{u"primary"_s, false},
                                             {u"bounds"_s, rect(1920, 0, 2560, 1440)},
                                             {u"workArea"_s, rect(1920, 40, 2560, 1400)}}});
            });
    }

    QVariant answer(const QString& method, const QVariantMap& arguments) {
        if (method == u"isFullScreen"_s)
            return fullScreen;
        if (method == u"isMaximized"_s)
            return maximized;
        if (method == u"isMinimized"_s)
            return minimized;
        // Queries returned above, so the log holds commands only; each entry is the method
        // followed by key=value for every argument in the map's key order, which is why the size
        // reads height before width.
        QString entry = method;
        for (auto it = arguments.cbegin(); it != arguments.cend(); ++it) {
            entry += u' ' + it.key() + u'=' + it.value().toString();
        }
        log.append(entry);
        // State changes after logging, so a later query sees the command's effect.
        if (method == u"setFullScreen"_s)
            fullScreen = arguments.value(u"value"_s).toBool();
        if (method == u"unmaximize"_s)
            maximized = false;
        if (method == u"restore"_s)
            minimized = false;
        return {};
    }
};

}  // namespace

class WindowSetupTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void optionsAreAppliedInOrder_data() {
        QTest::addColumn<bool>("fullScreen");
        QTest::addColumn<bool>("maximized");
        QTest::addColumn<bool>("minimized");
        QTest::addColumn<QStringList>("leaving");
        // leaving lists the commands expected to take the window out of each starting state, in
        // the order full screen, maximised, minimised.
        QTest::newRow("normal") << false << false << false << QStringList{};
        QTest::newRow("full screen")
            << true << false << false << QStringList{u"setFullScreen value=false"_s};
        QTest::newRow("maximised") << false << true << false << QStringList{u"unmaximize"_s};
        QTest::newRow("minimised") << false << false << true << QStringList{u"restore"_s};
        QTest::newRow("all three")
            << true << true << true
            << QStringList{u"setFullScreen value=false"_s, u"unmaximize"_s, u"restore"_s};
    }

    void optionsAreAppliedInOrder() {
        QFETCH(bool, fullScreen);
        QFETCH(bool, maximized);
        QFETCH(bool, minimized);
        QFETCH(QStringList, leaving);

        ChannelRegistry channels;
        // Aggregate initialisation in field order: the three starting flags, then an empty log.
        FakeWindow window{fullScreen, maximized, minimized, {}};
        window.install(channels);
        korvane::WindowChannel windowChannel(channels);
        korvane::ScreenChannel screenChannel(channels);
        korvane::test::waitFor(korvane::applyWindowOptions(windowChannel, screenChannel));

        // Centred on the second display's work area: (1920 + (2560-1240)/2, 40 + (1400-790)/2).
        const QStringList expected =
            QStringList{u"setTitleBarStyle style=hidden windowButtonVisibility=true"_s} + leaving +
            QStringList{u"setSize height=790 width=1240"_s, u"setPosition x=2580 y=345"_s,
                        u"setMinimumSize height=680 width=980"_s,
                        u"setBackgroundColor argb=4278585618"_s, u"setTitle title=لانچر کوروان"_s};
        QCOMPARE(window.log, expected);
    }

    void restoresOnlyAMinimizedWindow_data() {
        QTest::addColumn<bool>("minimized");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("minimized") << true << QStringList{u"restore"_s};
        // A window that is not minimised gets no command at all, not even a restore.
        QTest::newRow("not minimized") << false << QStringList{};
    }

    void restoresOnlyAMinimizedWindow() {
        QFETCH(bool, minimized);
        QFETCH(QStringList, expected);
        ChannelRegistry channels;
        FakeWindow window{false, false, minimized, {}};
        window.install(channels);
        korvane::WindowChannel windowChannel(channels);
        korvane::test::waitFor(korvane::restoreIfMinimized(windowChannel));
        QCOMPARE(window.log, expected);
    }

    // The root is made right after the show is asked for, in the same turn of the loop, so
    // that the window is mapped meanwhile: the show must not wait for anything.
    void showAndFocusAsksForTheShowAtOnce() {
        ChannelRegistry channels;
        FakeWindow window;
        window.install(channels);
        korvane::WindowChannel windowChannel(channels);
        // shown has not been awaited yet the log already holds show, so the show is sent during
        // the call itself; focus follows only once the task is waited on.
        auto shown = korvane::showAndFocus(windowChannel);
        QCOMPARE(window.log, QStringList{u"show"_s});
        korvane::test::waitFor(std::move(shown));
        QCOMPARE(window.log, (QStringList{u"show"_s, u"focus"_s}));
    }

    void centringFallsBackToThePrimaryDisplay_data() {
        QTest::addColumn<QPoint>("pointer");
        QTest::addColumn<QPoint>("topLeft");
        // Pointer (2000, 10) falls in the second display's bounds, giving (2580, 345); (-50, -50)
        // lies in neither, so the primary work area is used: (0 + (1920-1240)/2, 0 + (1040-790)/2)
        // = (340, 125).
        QTest::newRow("pointer on the second") << QPoint(2000, 10) << QPoint(2580, 345);
        QTest::newRow("pointer on none") << QPoint(-50, -50) << QPoint(340, 125);
    }

    void centringFallsBackToThePrimaryDisplay() {
        QFETCH(QPoint, pointer);
        QFETCH(QPoint, topLeft);
        // The primary display is listed second, so the fallback must be picked by its primary
        // flag, not by its place in the list.
        const QList<korvane::Display> displays{
            {QRect(1920, 0, 2560, 1440), QRect(1920, 40, 2560, 1400), false},
            {QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040), true}};
        QCOMPARE(korvane::centredOnDisplayUnderPointer(displays, pointer, QSize(1240, 790)),
                 topLeft);
    }
};

QTEST_GUILESS_MAIN(WindowSetupTest)
#include "tst_window_setup.moc"
