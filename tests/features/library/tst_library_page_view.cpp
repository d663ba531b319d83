/*
 * Puts the library page's QML on an offscreen window over a real LibraryController and
 * LibraryPageModel, with three Steam manifests written into a temporary home. initTestCase writes
 * the manifests, points HOME at the temporary directory and removes ProgramData; cleanupTestCase
 * puts HOME back. The one test goes from the consent card through the scan, search filtering and a
 * launch. At each step it checks which named QML items are visible, reads the grid's count and the
 * controller's status, and looks at the toasts and addresses the fake host recorded.
 */
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <fake_host_services.h>

#include "core/theme/palette_scope.h"
#include "core/theme/theme_controller.h"
#include "features/library/library_page_model.h"
#include "features/library/system_collaborators.h"
#include "standin_account.h"

using namespace korvane;
using namespace korvane::test;
using namespace Qt::StringLiterals;

// The library page on screen (offscreen), over the controller on this machine's scanner with a
// Steam folder in a temporary home, against the stand-in platform.
class LibraryPageViewTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir home_;
    // HOME as it was before initTestCase replaced it, kept so cleanupTestCase can restore it.
    QByteArray oldHome_;

private Q_SLOTS:
    void initTestCase() {
        // The manifests go under the temporary home's .steam/steam/steamapps, so once HOME points
        // there the scan is expected to find exactly these three games.
        const QString steamapps = home_.path() + u"/.steam/steam/steamapps"_s;
        writeSteamManifest(steamapps, u"620"_s, u"Portal 2"_s);
        writeSteamManifest(steamapps, u"570"_s, u"Dota 2"_s);
        writeSteamManifest(steamapps, u"440"_s, u"Team Fortress 2"_s);
        oldHome_ = qgetenv("HOME");
        qputenv("HOME", home_.path().toLocal8Bit());
        qunsetenv("ProgramData");
    }

    void cleanupTestCase() { qputenv("HOME", oldHome_); }

    void fromConsentToATrackedGame() {
        // Any message logged during this test fails it, so a QML binding or type error on the page
        // cannot pass unnoticed.
        QTest::failOnWarning(QRegularExpression(u".*"_s));
        StandInAccount account(home_.path());
        Session& session = *account.session;
        FakeHost host;
        RecordingToasts toasts;
        ThemeController theme(*account.prefs);
        LibraryController controller(session, systemCollaborators(session, [&host](QUrl uri) {
                                         return host.services->urls().open(std::move(uri));
                                     }));
        LibraryPageModel model(controller, *host.services, toasts, account.api.baseUrl());

        QQmlEngine engine;
        engine.addImportPath(u"qrc:/qt/qml"_s);
        QQmlComponent component(
            &engine, QUrl(u"qrc:/qt/qml/Korvane/App/features/library/LibraryPage.qml"_s));
        QQuickWindow window;
        // The page is created with shell set to null and pageModel already set, so its bindings
        // see the model from the start; a failed creation or a root that is not a QQuickItem gives
        // null, which the next check reports with the component's errors.
        std::unique_ptr<QQuickItem> page(
            qobject_cast<QQuickItem*>(component.createWithInitialProperties(
                {{u"shell"_s, QVariant::fromValue<QObject*>(nullptr)},
                 {u"pageModel"_s, QVariant::fromValue(&model)}})));
        QVERIFY2(page, qPrintable(component.errorString()));
        // The theme controller is handed to the engine's PaletteScope singleton, looked up by its
        // QML module, name and version.
        engine.singletonInstance<PaletteScope*>(qmlTypeId("Korvane.App", 1, 0, "PaletteScope"))
            ->setController(&theme);
        // Window and page share one fixed 960 by 700 size, so the grid always lays out at the same
        // size.
        window.resize(960, 700);
        page->setParentItem(window.contentItem());
        page->setSize(QSizeF(960, 700));
        window.show();

        // An item that does not exist yet counts as not shown, so QTRY keeps polling until the
        // item is created and visible.
        auto shown = [&](const QString& name) {
            auto* item = page->findChild<QQuickItem*>(name);
            return item != nullptr && item->isVisible();
        };
        QTRY_VERIFY(shown(u"consentCard"_s));
        QVERIFY(!shown(u"rescanButton"_s));

        // Consent starts the scan, which finishes later; status and grid count are therefore
        // polled rather than read at once.
        model.agree();

        QTRY_COMPARE(controller.status(), LibraryStatus::ready);
        auto* grid = page->findChild<QQuickItem*>(u"libraryGrid"_s);
        // One grid cell for each of the three manifests.
        QTRY_COMPARE(grid->property("count").toInt(), 3);
        QTRY_VERIFY(shown(u"storeTabs"_s));
        QVERIFY(shown(u"searchField"_s));
        QVERIFY(!shown(u"consentCard"_s));

        // "zzz" matches none of the three names, so the grid is empty and the empty state appears.
        model.setSearch(u"zzz"_s);
        QTRY_VERIFY(shown(u"emptyState"_s));
        QCOMPARE(grid->property("count").toInt(), 0);
        // The search is cleared before the launch so that row 1 refers to the full list.
        model.setSearch(QString());

        // The expected address shows that row 1 is Portal 2's entry (app id 620).
        model.launch(1);
        QTRY_VERIFY(shown(u"playingBar"_s));
        QCOMPARE(toasts.shown.size(), 1);
        QCOMPARE(host.urls->opened, QList<QUrl>{QUrl(u"steam://rungameid/620"_s)});
    }
};

QTEST_MAIN(LibraryPageViewTest)
#include "tst_library_page_view.moc"
