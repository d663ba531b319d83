#include <QClipboard>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>

#include <visual_tree.h>

#include <algorithm>

#include "core/records/score_records.h"
#include "core/theme/palette_scope.h"
#include "core/theme/theme_controller.h"
#include "features/profile/edit_tab_model.h"
#include "profile_fixture.h"
#include "ui/text/text_helpers.h"

using namespace korvane;
using namespace korvane::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The profile page as the shell shows it (right to left, its size known when it is made) in a
// window, over a session on the fake platform.
struct PageFixture : ProfileFixture {
    ThemeController theme{*prefs};
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<ProfilePageModel> model;
    std::unique_ptr<QQuickItem> page;

    explicit PageFixture(std::optional<UserProfile> held) : ProfileFixture(std::move(held)) {
        server.route("GET", "/score/me",
                     FakeReply::json(200, R"({"tier":{"id":"gold","label":"طلایی"}})"));
        engine.addImportPath(u"qrc:/qt/qml"_s);
        model = std::make_unique<ProfilePageModel>(services());
        QQmlComponent component(&engine);
        component.setData(
            "import QtQuick\nimport Korvane.App\n"
            "Item { required property QtObject pageModel; width: 960; height: 760\n"
            "  LayoutMirroring.enabled: true; LayoutMirroring.childrenInherit: true\n"
            "  ProfilePage { anchors.fill: parent; shell: null;"
            " pageModel: parent.pageModel } }\n",
            QUrl(u"qrc:/profile_page_test.qml"_s));
        page.reset(qobject_cast<QQuickItem*>(component.createWithInitialProperties(
            {{u"pageModel"_s, QVariant::fromValue(model.get())}})));
        if (page == nullptr) {
            qFatal("%s", qPrintable(component.errorString()));
        }
        engine.singletonInstance<PaletteScope*>(qmlTypeId("Korvane.App", 1, 0, "PaletteScope"))
            ->setController(&theme);
        page->setParentItem(window.contentItem());
        window.resize(960, 760);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) {
            qFatal("the window was not shown");
        }
    }

    QQuickItem* named(const QString& name) const {
        const QList<QQuickItem*> found = itemsNamed(page.get(), name);
        return found.isEmpty() ? nullptr : found.first();
    }

    // The item's box in the page's coordinates (a text's bounding rectangle is its text's).
    QRectF box(const QString& name) const {
        QQuickItem* item = named(name);
        return item == nullptr
                   ? QRectF()
                   : item->mapRectToItem(page.get(), QRectF(0, 0, item->width(), item->height()));
    }

    qsizetype scoreLoads() const {
        return std::ranges::count_if(server.requests(), [](const RecordedRequest& request) {
            return request.path() == "/score/me";
        });
    }
};

}  // namespace

class ProfileViewsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Without a profile the placeholder shows, then the error view with its retry once the
    // load failed, whatever the failure.
    void placeholderThenError_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("message");

        QTest::newRow("refused") << 500 << QByteArray(R"({"message":"سرور در دسترس نیست"})")
                                 << u"سرور در دسترس نیست"_s;
        QTest::newRow("wrong shape") << 200 << QByteArray("[]") << u"بارگذاری ناموفق بود"_s;
    }

    void placeholderThenError() {
        QFETCH(int, status);
        QFETCH(QByteArray, answer);
        PageFixture f(std::nullopt);
        f.server.route("GET", "/profile/me", FakeReply::json(status, answer));
        QVERIFY(f.named(u"placeholder"_s)->isVisible());
        QVERIFY(!f.named(u"content"_s)->isVisible());
        test::waitFor(f.model->loadTask());
        QVERIFY(!f.named(u"placeholder"_s)->isVisible());
        QVERIFY(f.named(u"errorView"_s)->isVisible());
        QTEST(f.model->errorMessage(), "message");
    }

    // "@user" and the tier pill stand right under the name, from its start edge.
    void handleRowUnderTheName() {
        PageFixture f(profileNamed("Ali"));
        f.model->setScore(ScoreSummary::fromJson(
            nlohmann::json::parse(R"({"tier":{"id":"gold","label":"طلایی"},"totalPoints":10})")));
        QTRY_VERIFY(f.named(u"tierPill"_s)->isVisible());
        const QRectF name = f.box(u"name"_s);
        const QRectF row = f.box(u"handleRow"_s);
        QCOMPARE(row.top(), name.bottom() + 2);
        QCOMPARE(row.right(), name.right());
        QCOMPARE(f.box(u"handle"_s).right(), name.right());
        QTRY_COMPARE(f.box(u"tierPill"_s).right(), f.box(u"handle"_s).left() - 10);
    }

    // Buttons aligned to the start stand at the right edge of their column.
    void startAlignedButtons_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("column");
        QTest::addColumn<qreal>("width");

        QTest::newRow("change banner") << 1 << u"changeBanner"_s << u"bannerPreview"_s << 170.0;
        QTest::newRow("account settings") << 6 << u"openSecurity"_s << u"securityItem"_s << 260.0;
    }

    void startAlignedButtons() {
        QFETCH(int, tab);
        QFETCH(QString, button);
        QFETCH(QString, column);
        PageFixture f(profileNamed("Ali"));
        f.model->selectTab(tab);
        QTRY_VERIFY(f.named(button) != nullptr && f.named(column) != nullptr);
        QTRY_COMPARE(f.box(button).right(), f.box(column).right());
        QTEST(f.box(button).width(), "width");
    }

    // A paste beyond 300 characters loses its own excess at the caret, never half of a
    // surrogate pair, and keeps what was written after the caret; the model follows the box,
    // and a reset still reaches the box.
    void bioPaste_data() {
        QTest::addColumn<int>("at");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");

        QTest::newRow("end") << 295 << u"ABCDEFGHIJ"_s << u"ABCDE"_s;
        QTest::newRow("middle") << 150 << u"ABCDEFGHIJ"_s << u"ABCDE"_s;
        QTest::newRow("start") << 0 << u"ABCDEFGHIJ"_s << u"ABCDE"_s;
        QTest::newRow("emoji at the cut") << 150 << u"ABCD\U0001F600XYZ"_s << u"ABCD"_s;
    }

    void bioPaste() {
        QFETCH(int, at);
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        QString stored;
        for (int i = 0; i < 295; ++i) {
            stored.append(QChar(u'a' + i % 26));
        }
        PageFixture f(profileNamed("Ali", "ali", stored.toUtf8()));
        f.model->selectTab(1);
        QTRY_VERIFY(f.named(u"bioInput"_s) != nullptr);
        QQuickItem* input = f.named(u"bioInput"_s);
        QCOMPARE(input->property("text").toString(), stored);

        QGuiApplication::clipboard()->setText(pasted);
        input->setProperty("cursorPosition", at);
        QMetaObject::invokeMethod(input, "paste");
        const QString expected = stored.left(at) + kept + stored.mid(at);
        QCOMPARE(input->property("text").toString(), expected);
        QCOMPARE(input->property("cursorPosition").toInt(), at + int(kept.size()));
        QCOMPARE(f.named(u"bioCounter"_s)->property("text").toString(),
                 toPersianDigits(expected.size()) + u" / ۳۰۰"_s);
        QTRY_VERIFY(f.named(u"resetButton"_s)->property("hasAction").toBool());

        QMetaObject::invokeMethod(f.named(u"resetButton"_s), "tap");
        QCOMPARE(input->property("text").toString(), stored);
        QVERIFY(!f.named(u"saveButton"_s)->property("hasAction").toBool());
    }

    // The tier card asks for the score once each time the overview tab is built.
    void scoreOncePerOverviewBuild() {
        PageFixture f(profileNamed("Ali"));
        QTRY_VERIFY(f.named(u"tierCard"_s) != nullptr);
        f.model->selectTab(6);
        QTRY_VERIFY(f.named(u"tierCard"_s) == nullptr);
        f.model->selectTab(0);
        QTRY_VERIFY(f.named(u"tierCard"_s) != nullptr);
        finishOpenRequests(f.http);
        QCOMPARE(f.scoreLoads(), 2);
    }

    // The header shows the held profile; a profile without a user name has no handle line
    // and no website action. The edit button leads to the edit tab, whose fields are seeded.
    void headerAndEditTab() {
        PageFixture f(profileNamed("Ali", ""));
        QVERIFY(f.named(u"content"_s)->isVisible());
        QCOMPARE(f.named(u"name"_s)->property("text").toString(), u"Ali"_s);
        QVERIFY(!f.named(u"handle"_s)->isVisible());
        QVERIFY(!f.named(u"tierPill"_s)->isVisible());
        QCOMPARE(f.named(u"showOnSite"_s)->property("hasAction").toBool(), false);
        QCOMPARE(f.named(u"avatar"_s)->property("ringStyle").toString(), u"default"_s);
        QVERIFY(f.named(u"bannerArt"_s)->isVisible());

        f.model->selectTab(1);
        QTRY_VERIFY(f.named(u"nameField"_s) != nullptr);
        QQuickItem* nameField = f.named(u"nameField"_s);
        QCOMPARE(nameField->property("text").toString(), u"Ali"_s);
        QVERIFY(!f.named(u"saveButton"_s)->property("hasAction").toBool());
        nameField->setProperty("text", u"Alia"_s);
        QVERIFY(f.named(u"saveButton"_s)->property("hasAction").toBool());
        QTRY_VERIFY(f.named(u"unsavedNote"_s)->height() > 0);
    }

    // Every tab builds without a warning at both widths, and a tab that is left goes away.
    void everyTab_data() {
        QTest::addColumn<qreal>("width");
        QTest::newRow("two columns") << qreal(960);
        QTest::newRow("one column") << qreal(700);
    }

    void everyTab() {
        QFETCH(qreal, width);
        QTest::failOnWarning(QRegularExpression(u"qrc:/"_s));
        PageFixture f(profileNamed("Ali"));
        f.page->setWidth(width);
        const QList<std::pair<int, QString>> shown = {
            {1, u"nameField"_s},      {2, u"handleField"_s}, {3, u"handleField"_s},
            {4, u"contactsSwitch"_s}, {5, u"content"_s},     {6, u"securityItem"_s},
            {0, u"editIcon"_s}};
        for (const auto& [tab, name] : shown) {
            f.model->selectTab(tab);
            QTRY_VERIFY(f.named(name) != nullptr);
        }
        QTRY_VERIFY(f.named(u"securityItem"_s) == nullptr);
    }
};

QTEST_MAIN(ProfileViewsTest)
#include "tst_profile_views.moc"
