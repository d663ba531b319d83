#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <fake_host_services.h>
#include <platform.h>
#include <platform_session.h>

#include <algorithm>

#include "core/theme/palette_scope.h"
#include "core/theme/theme_controller.h"
#include "features/app_flow/app_flow_model.h"
#include "ui/toast/toast.h"

using namespace korvane;
using namespace korvane::test;
using namespace Qt::StringLiterals;

namespace {

// The launcher's window at a size, with the demo account of the stand-in platform stored as
// the last run's session: the boot signs it in and shows the dashboard. The toasts shown are
// kept.
struct SignedInWindow : PlatformSession {
    fake::Platform platform{server.baseUrl(), u"https://korvane.example"_s};
    // The palette was chosen on an earlier run.
    const bool chosen = [this] {
        prefs->setBoolean(u"launcher.themeChosen"_s, true);
        return true;
    }();
    ThemeController theme{*prefs};
    FakeHost host;
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> flow;
    QStringList toasts;

    explicit SignedInWindow(QSize size) {
        server.setHandler([this](const RecordedRequest& r) { return platform.handle(r); });
        const TokenPair tokens = test::waitFor(api.login(u"demo@korvane.gg"_s, u"korvane-demo"_s));
        secrets.entries.insert(u"launcher.accessToken"_s, tokens.accessToken);
        secrets.entries.insert(u"launcher.refreshToken"_s, tokens.refreshToken);
        server.clearRequests();

        engine.addImportPath(u"qrc:/qt/qml"_s);
        QQmlComponent component(&engine,
                                QUrl(u"qrc:/qt/qml/Korvane/App/features/app_flow/AppFlow.qml"_s));
        engine.singletonInstance<PaletteScope*>(qmlTypeId("Korvane.App", 1, 0, "PaletteScope"))
            ->setController(&theme);
        auto* toast = engine.singletonInstance<Toast*>(qmlTypeId("Korvane.App", 1, 0, "Toast"));
        QObject::connect(toast, &Toast::changed, &window, [this, toast, shown = 0]() mutable {
            if (toast->generation() != shown) {
                shown = toast->generation();
                toasts.append(toast->message());
            }
        });
        flow.reset(qobject_cast<QQuickItem*>(component.createWithInitialProperties(
            {{u"theme"_s, QVariant::fromValue(&theme)},
             {u"session"_s, QVariant::fromValue(&session)},
             {u"updater"_s, QVariant::fromValue<QObject*>(nullptr)},
             {u"services"_s, QVariant::fromValue(host.services.get())}})));
        if (flow == nullptr) {
            qWarning() << component.errorString();
            return;
        }
        flow->setSize(size);
        flow->setParentItem(window.contentItem());
        window.resize(size);
        window.show();
    }

    ~SignedInWindow() { flow.reset(); }

    // The requests sent for the dashboard's cards, sorted: method and path.
    QList<QByteArray> cardRequests() const {
        static const QList<QByteArray> others = {"/auth/refresh", "/profile/me", "/wallet/me",
                                                 "/score/me", "/notifications/mine/unseen-count"};
        QList<QByteArray> lines;
        for (const RecordedRequest& request : server.requests()) {
            if (!others.contains(request.path())) {
                lines.append(request.method + ' ' + request.path());
            }
        }
        std::sort(lines.begin(), lines.end());
        return lines;
    }
};

}  // namespace

class DashboardSignInTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void eachCardLoadsOnceAndTheCheckInShows_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("launcher's size") << QSize(1240, 790);
        QTest::newRow("smallest window") << QSize(980, 680);
    }

    // After a sign-in each card sends its load once (the stats and the friends card each ask
    // for the friends) and the day's check-in goes once; its new check-in reloads the missions
    // and is shown as a toast.
    void eachCardLoadsOnceAndTheCheckInShows() {
        QFETCH(QSize, size);
        SignedInWindow w(size);
        QVERIFY(w.flow);
        auto* flow = w.flow->property("flowModel").value<AppFlowModel*>();
        QTRY_COMPARE_WITH_TIMEOUT(flow->stage(), AppFlowModel::Stage::Home, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(w.requestsTo("/missions/today"), 2, 30000);
        finishOpenRequests(w.http);

        QCOMPARE(w.cardRequests(),
                 (QList<QByteArray>{"GET /follow/demo/counts", "GET /friends", "GET /friends",
                                    "GET /friends/requests/incoming", "GET /me/steam",
                                    "GET /missions/today", "GET /missions/today",
                                    "GET /referrals/me", "GET /score/me/history",
                                    "GET /score/me/rank", "POST /streak/check-in"}));
        QTRY_VERIFY_WITH_TIMEOUT(!w.toasts.filter(u"حضور امروز"_s).isEmpty(), 30000);
    }
};

QTEST_MAIN(DashboardSignInTest)
#include "tst_dashboard_sign_in.moc"
