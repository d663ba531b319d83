/*
 * Checks the window title bar end to end: button clicks, layout order, tooltips, hover colours,
 * the theme menu and dragging. FakeWindow registers a handler for the window-manager channel that
 * records each method the bar sends and answers the maximised query. Bar wires the loaded
 * AppTitleBar to FakeWindow's channels and to a ThemeController built on fresh temporary
 * preferences. Each test builds its own Bar and stops at once if the QML failed to load. It then
 * drives the window with QTest mouse or key events and polls host.calls or item properties with a
 * 30 s bound.
 */
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <korvane/plugins/plugins.h>

#include <memory>

#include "../kit/qml_fixture.h"
#include "channels.h"
#include "core/channels/host_channels.h"
#include "core/prefs/prefs.h"
#include "core/theme/palette_scope.h"
#include "core/theme/theme_controller.h"
#include "visual_tree.h"

using namespace korvane;
using namespace Qt::StringLiterals;

namespace {

// A window manager that records the methods called and answers the maximised query.
struct FakeWindow {
    engine::ChannelRegistry channels;
    // Method names in arrival order; tests compare the whole list, so one extra or missing call
    // fails them.
    QStringList calls;
    // The answer to isMaximized; tests set it before clicking to pick between maximize and
    // unmaximize.
    bool maximized = false;

    FakeWindow() {
        channels.setHandler(
            QString::fromLatin1(plugins::kWindowManager),
            [this](const QString& method, const QVariant&, engine::ChannelReply* reply) {
                calls.append(method);
                // Every other method succeeds with an empty QVariant, so the bar never sees a
                // failed call from this host.
                reply->succeed(method == u"isMaximized"_s ? QVariant(maximized) : QVariant());
            });
    }
};

// The title bar across the top of a window, with the theme of temporary preferences.
struct Bar {
    // Declared before prefs because prefs is initialised from a path inside it, and members
    // initialise in declaration order.
    QTemporaryDir dir;
    std::unique_ptr<Prefs> prefs = Prefs::openFile(dir.filePath(u"prefs.ini"_s));
    // Built in the constructor so that a stored theme is written before the controller first reads
    // the preferences.
    std::unique_ptr<ThemeController> theme;
    FakeWindow host;
    // Members are destroyed in reverse order, so the QML tree goes before the host channels and
    // the theme controller it is wired to.
    QmlFixture fixture{"AppTitleBar { objectName: \"bar\"; width: parent.width }"};
    // Stays null when the fixture fails to load; every test checks fixture.ready() before any use
    // of the bar.
    PaletteScope* scope = nullptr;

    explicit Bar(const QString& storedTheme = {}) {
        if (!storedTheme.isEmpty()) {
            // For example, Bar(u"greenWhite"_s) stores that theme, so the menu opens on a light
            // palette.
            prefs->setString(u"launcher.theme"_s, storedTheme);
        }
        theme = std::make_unique<ThemeController>(*prefs);
        // With no loaded bar there is no engine to wire; the early return leaves scope null, and
        // the test's QVERIFY reports the failure.
        if (!fixture.ready()) {
            return;
        }
        QQmlEngine* engine = qmlEngine(fixture.item("bar"));
        // Routes this engine's channel calls to FakeWindow, so each button press shows up in
        // host.calls.
        setHostChannels(*engine, host.channels);
        // The palette scope is a singleton of the QML module; giving it this controller makes the
        // bar's colours follow this Bar's preferences.
        scope = engine->singletonInstance<PaletteScope*>(
            qmlTypeId("Korvane.App", 1, 0, "PaletteScope"));
        scope->setController(theme.get());
    }

    QQuickItem* item(const char* name) { return fixture.item(name); }
    // Window coordinates of the named item, or of a point inside it, for QTest mouse events.
    QPoint at(const char* name, QPointF local = {-1, -1}) { return fixture.at(item(name), local); }
    // Reads the color property of the button's child with the given object name, such as "fill" or
    // "icon".
    QColor colourOf(const char* button, const char* part) {
        return item(button)
            ->findChild<QQuickItem*>(QString::fromLatin1(part))
            ->property("color")
            .value<QColor>();
    }
    QObject* menu() { return item("bar")->findChild<QObject*>(u"themeMenu"_s); }
    // The menu's entries, in theme order.
    QList<QQuickItem*> entries() {
        // Searched from the window's content item rather than from under the bar item.
        return test::itemsNamed(fixture.window().contentItem(), u"themeEntry"_s);
    }
};

}  // namespace

class TstTitleBar : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each caption button sends its operation; maximise asks first and then goes the other way.
    void captionButtons_data() {
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<bool>("maximized");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("minimise") << QByteArray("minimizeButton") << false
                                  << QStringList{u"minimize"_s};
        QTest::newRow("maximise") << QByteArray("maximizeButton") << false
                                  << QStringList{u"isMaximized"_s, u"maximize"_s};
        QTest::newRow("restore") << QByteArray("maximizeButton") << true
                                 << QStringList{u"isMaximized"_s, u"unmaximize"_s};
        QTest::newRow("close") << QByteArray("closeButton") << false << QStringList{u"close"_s};
    }
    void captionButtons() {
        QFETCH(QByteArray, button);
        QFETCH(bool, maximized);
        QFETCH(QStringList, calls);
        Bar bar;
        QVERIFY(bar.fixture.ready());
        bar.host.maximized = maximized;
        // For example, the restore row sets maximized to true, so isMaximized answers true and the
        // bar follows with unmaximize.
        QTest::mouseClick(&bar.fixture.window(), Qt::LeftButton, {}, bar.at(button.constData()));
        // The calls need not arrive while the click is being handled, so the list is polled.
        QTRY_COMPARE_WITH_TIMEOUT(bar.host.calls, calls, 30000);
    }

    // The close button sits at the far left, the title at the right edge.
    void readsRightToLeft() {
        Bar bar;
        QVERIFY(bar.fixture.ready());
        // Window x positions; they must rise strictly from close to the drag area.
        const int close = bar.at("closeButton").x();
        const int maximize = bar.at("maximizeButton").x();
        const int minimize = bar.at("minimizeButton").x();
        const int theme = bar.at("themeButton").x();
        const int drag = bar.at("dragArea").x();
        QVERIFY(close < maximize && maximize < minimize && minimize < theme && theme < drag);
    }

    // Each caption button's tooltip is made on the first hover, shows the button's text above
    // the button while the pointer is on it and hides when the pointer leaves.
    void captionTooltips_data() {
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<QString>("text");
        QTest::newRow("minimise") << QByteArray("minimizeButton") << u"کوچک کردن"_s;
        QTest::newRow("maximise") << QByteArray("maximizeButton") << u"بزرگ کردن"_s;
        QTest::newRow("close") << QByteArray("closeButton") << u"بستن"_s;
        QTest::newRow("theme") << QByteArray("themeButton") << u"تغییر تم"_s;
    }
    void captionTooltips() {
        QFETCH(QByteArray, button);
        QFETCH(QString, text);
        Bar bar;
        QVERIFY(bar.fixture.ready());
        QQuickItem* owner = bar.item(button.constData());
        // Searches the button's children on every call because the tooltip exists only after the
        // first hover. Class names of QML-defined types carry a generated suffix, hence the prefix
        // match.
        const auto tip = [owner]() -> QObject* {
            for (QObject* child : owner->findChildren<QObject*>()) {
                if (QString::fromLatin1(child->metaObject()->className())
                        .startsWith("AppToolTip"_L1)) {
                    return child;
                }
            }
            return nullptr;
        };
        QVERIFY(!tip());
        QTest::mouseMove(&bar.fixture.window(), bar.at(button.constData()));
        QTRY_VERIFY_WITH_TIMEOUT(tip() && tip()->property("visible").toBool(), 30000);
        QCOMPARE(tip()->property("text").toString(), text);
        // The tooltip is parented to the button it describes.
        QCOMPARE(tip()->property("parent").value<QQuickItem*>(), owner);
        // Moving onto the drag area takes the pointer off the button without leaving the window.
        QTest::mouseMove(&bar.fixture.window(), bar.at("dragArea"));
        QTRY_VERIFY_WITH_TIMEOUT(!tip()->property("visible").toBool(), 30000);
    }

    // A double tap anywhere in the drag area, on the title or beside it, toggles maximise by
    // the state at that moment.
    void doubleTapTogglesMaximize_data() {
        QTest::addColumn<double>("fromEnd");
        QTest::addColumn<bool>("maximized");
        QTest::addColumn<QString>("expected");
        QTest::newRow("on the title, normal") << 40.0 << false << u"maximize"_s;
        QTest::newRow("empty part, maximised") << 300.0 << true << u"unmaximize"_s;
    }
    void doubleTapTogglesMaximize() {
        QFETCH(double, fromEnd);
        QFETCH(bool, maximized);
        QFETCH(QString, expected);
        Bar bar;
        QVERIFY(bar.fixture.ready());
        bar.host.maximized = maximized;
        QQuickItem* area = bar.item("dragArea");
        // The point lies fromEnd pixels in from the area's right edge and 22 px down; for example,
        // fromEnd 40 gives x = width − 40, on the title.
        const QPoint point = bar.fixture.at(area, {area->width() - fromEnd, 22});
        QTest::mouseDClick(&bar.fixture.window(), Qt::LeftButton, {}, point);
        // The double tap must produce exactly one query and one toggle; a toggle for each click
        // would lengthen the list and fail the comparison.
        QTRY_COMPARE_WITH_TIMEOUT(bar.host.calls, (QStringList{u"isMaximized"_s, expected}), 30000);
    }

    // Dragging in the drag area moves the window once per drag; the buttons start no drag.
    void dragStartsFromDragAreaOnly_data() {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<int>("moves");
        QTest::newRow("drag area") << QByteArray("dragArea") << 1;
        QTest::newRow("close button") << QByteArray("closeButton") << 0;
        QTest::newRow("theme button") << QByteArray("themeButton") << 0;
    }
    void dragStartsFromDragAreaOnly() {
        QFETCH(QByteArray, from);
        QFETCH(int, moves);
        Bar bar;
        QVERIFY(bar.fixture.ready());
        QQuickWindow& window = bar.fixture.window();
        const QPoint start = bar.at(from.constData());
        QTest::mousePress(&window, Qt::LeftButton, {}, start);
        // Six steps of 8 px left and 3 px down end at (−48, 3) from the press, the point where the
        // release lands.
        for (int step = 1; step <= 6; ++step) {
            QTest::mouseMove(&window, start + QPoint(-8 * step, 3));
        }
        QTest::mouseRelease(&window, Qt::LeftButton, {}, start + QPoint(-48, 3));
        // The host hears its calls in order: once a later button's call has come, so has any
        // move the drag asked for.
        QTest::mouseClick(&window, Qt::LeftButton, {}, bar.at("minimizeButton"));
        QTRY_VERIFY_WITH_TIMEOUT(bar.host.calls.contains(u"minimize"_s), 30000);
        // The drag area must start exactly one startDragging for the whole drag, and the buttons
        // none.
        QCOMPARE(bar.host.calls.count(u"startDragging"_s), moves);
        // A press on close followed by a release 48 px away must not count as a click.
        QVERIFY(!bar.host.calls.contains(u"close"_s));
    }

    // Hover fills close red with a white icon, the others with glassStrong and a muted icon.
    void hoverColours_data() {
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<bool>("isClose");
        QTest::newRow("close") << QByteArray("closeButton") << true;
        QTest::newRow("minimise") << QByteArray("minimizeButton") << false;
        QTest::newRow("maximise") << QByteArray("maximizeButton") << false;
    }
    void hoverColours() {
        QFETCH(QByteArray, button);
        QFETCH(bool, isClose);
        Bar bar;
        QVERIFY(bar.fixture.ready());
        const LauncherPalette& p = bar.scope->palette();
        // Before any hover the fill is fully transparent.
        QCOMPARE(bar.colourOf(button.constData(), "fill").alpha(), 0);
        QTest::mouseMove(&bar.fixture.window(), bar.at(button.constData()));
        const QColor fill = isClose ? QColor(0xE5484D) : p.glassStrong;
        const QColor icon = isClose ? QColor(Qt::white) : p.textMuted;
        // The fill is polled in case it animates towards the hover colour; the icon is read only
        // after the fill has arrived.
        QTRY_COMPARE_WITH_TIMEOUT(bar.colourOf(button.constData(), "fill").rgba(), fill.rgba(),
                                  30000);
        QCOMPARE(bar.colourOf(button.constData(), "icon").rgba(), icon.rgba());
    }

    // The menu checks only the current theme; a choice stores the theme and confirms it, also
    // when it is the current one.
    void themeMenuChoosesAndConfirms_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<ThemeId>("expected");
        QTest::newRow("another theme") << 2 << ThemeId::greenBlack;
        QTest::newRow("the current one") << 0 << ThemeId::official;
    }
    void themeMenuChoosesAndConfirms() {
        QFETCH(int, entry);
        QFETCH(ThemeId, expected);
        Bar bar;
        QVERIFY(bar.fixture.ready());
        // The preferences are fresh, so no theme has been chosen yet and entry 0 (official) is the
        // current one.
        QVERIFY(!bar.theme->chosen());
        QTest::mouseClick(&bar.fixture.window(), Qt::LeftButton, {}, bar.at("themeButton"));
        QList<QQuickItem*> entries;
        // Assigning inside the macro keeps the list from the last try for the checks that follow.
        QTRY_COMPARE_WITH_TIMEOUT((entries = bar.entries()).size(), 5, 30000);
        // The last entry being visible is taken as the sign that the menu is shown.
        QTRY_VERIFY_WITH_TIMEOUT(entries[4]->isVisible(), 30000);
        int checked = 0;
        // Counts the visible check marks over all five entries; exactly one must show, and it must
        // be on entry 0.
        for (int i = 0; i < 5; ++i) {
            auto* check = entries[i]->findChild<QQuickItem*>(u"check"_s);
            checked += check->isVisible() ? 1 : 0;
        }
        QCOMPARE(checked, 1);
        QVERIFY(entries[0]->findChild<QQuickItem*>(u"check"_s)->isVisible());
        QTest::mouseClick(&bar.fixture.window(), Qt::LeftButton, {},
                          bar.fixture.at(entries[entry]));
        // Compared straight after the click without polling, so the choice must take effect while
        // the click is handled. The "current one" row clicks entry 0 and must still set
        // themeChosen.
        QCOMPARE(bar.theme->id(), expected);
        QVERIFY(bar.theme->chosen());
        QCOMPARE(bar.prefs->boolean(u"launcher.themeChosen"_s), std::optional<bool>(true));
    }

    // Each entry reads from the right: swatch, 12 px, name; the check ends the current one at
    // the left, clear of the name.
    void themeMenuEntriesReadRightToLeft() {
        Bar bar;
        QVERIFY(bar.fixture.ready());
        QTest::mouseClick(&bar.fixture.window(), Qt::LeftButton, {}, bar.at("themeButton"));
        QList<QQuickItem*> entries;
        QTRY_COMPARE_WITH_TIMEOUT((entries = bar.entries()).size(), 5, 30000);
        QTRY_VERIFY_WITH_TIMEOUT(bar.menu()->property("opened").toBool(), 30000);
        for (QQuickItem* entry : entries) {
            // The part's rectangle in the entry's coordinates, or a null rectangle when the entry
            // has no such child.
            const auto span = [entry](const char* name) {
                auto* part = entry->findChild<QQuickItem*>(QString::fromLatin1(name));
                return part
                           ? part->mapRectToItem(entry, QRectF(0, 0, part->width(), part->height()))
                           : QRectF();
            };
            const QRectF swatch = span("swatch");
            const QRectF name = span("name");
            QVERIFY(!swatch.isNull() && !name.isNull());
            // The swatch ends 10 px from the entry's right edge and leaves a 12 px gap before the
            // name; the check starts 10 px from the left edge.
            QCOMPARE(swatch.right(), entry->width() - 10);
            QCOMPARE(swatch.left() - name.right(), 12.0);
            QVERIFY(name.left() > 0);
            const QRectF check = span("check");
            QCOMPARE(check.left(), 10.0);
            QVERIFY2(check.right() < name.left(), "the check overlaps the name");
        }
    }

    // Escape closes the open menu.
    void escapeClosesThemeMenu() {
        Bar bar;
        QVERIFY(bar.fixture.ready());
        QTest::mouseClick(&bar.fixture.window(), Qt::LeftButton, {}, bar.at("themeButton"));
        QObject* menu = bar.menu();
        // Waiting for opened makes Escape reach a menu that is fully open rather than one still
        // opening.
        QTRY_VERIFY_WITH_TIMEOUT(menu->property("opened").toBool(), 30000);
        QTest::keyClick(&bar.fixture.window(), Qt::Key_Escape);
        // Visible rather than opened is checked, so the menu must have gone completely.
        QTRY_VERIFY_WITH_TIMEOUT(!menu->property("visible").toBool(), 30000);
    }

    // The menu is white on a light palette and deep blue on a dark one.
    void menuBackgroundFollowsPalette_data() {
        QTest::addColumn<QString>("theme");
        QTest::addColumn<QColor>("background");
        QTest::newRow("dark") << u"official"_s << QColor(0x111826);
        QTest::newRow("light") << u"greenWhite"_s << QColor(Qt::white);
    }
    void menuBackgroundFollowsPalette() {
        QFETCH(QString, theme);
        QFETCH(QColor, background);
        // The stored theme is written before the controller is built, so the menu opens in that
        // palette.
        Bar bar(theme);
        QVERIFY(bar.fixture.ready());
        QTest::mouseClick(&bar.fixture.window(), Qt::LeftButton, {}, bar.at("themeButton"));
        QQuickItem* fill = nullptr;
        // The background item exists only once the menu has been built, so it is polled.
        QTRY_VERIFY_WITH_TIMEOUT((fill = bar.item("menuBackground")) != nullptr, 30000);
        QCOMPARE(fill->property("color").value<QColor>().rgba(), background.rgba());
    }
};

QTEST_MAIN(TstTitleBar)
#include "tst_title_bar.moc"
