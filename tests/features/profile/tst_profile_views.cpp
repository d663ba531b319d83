#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>

#include <visual_tree.h>

#include "core/theme/palette_scope.h"
#include "core/theme/theme_controller.h"
#include "features/profile/edit_tab_model.h"
#include "profile_fixture.h"

using namespace korvane;
using namespace korvane::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The profile page as the shell shows it, over a session on the fake platform.
struct PageFixture : ProfileFixture {
    ThemeController theme{*prefs};
    QQmlEngine engine;
    std::unique_ptr<ProfilePageModel> model;
    std::unique_ptr<QQuickItem> page;

    explicit PageFixture(std::optional<UserProfile> held) : ProfileFixture(std::move(held)) {
        engine.addImportPath(u"qrc:/qt/qml"_s);
        model = std::make_unique<ProfilePageModel>(services());
        QQmlComponent component(
            &engine, QUrl(u"qrc:/qt/qml/Korvane/App/features/profile/ProfilePage.qml"_s));
        if (component.isError()) {
            qFatal("%s", qPrintable(component.errorString()));
        }
        page.reset(qobject_cast<QQuickItem*>(component.createWithInitialProperties(
            {{u"shell"_s, QVariant::fromValue<QObject*>(nullptr)},
             {u"pageModel"_s, QVariant::fromValue(model.get())}})));
        if (page == nullptr) {
            qFatal("%s", qPrintable(component.errorString()));
        }
        engine.singletonInstance<PaletteScope*>(qmlTypeId("Korvane.App", 1, 0, "PaletteScope"))
            ->setController(&theme);
        page->setSize(QSizeF(960, 760));
    }

    QQuickItem* named(const QString& name) const {
        const QList<QQuickItem*> found = itemsNamed(page.get(), name);
        return found.isEmpty() ? nullptr : found.first();
    }
};

}  // namespace

class ProfileViewsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Without a profile the placeholder shows, then the error view once the load failed.
    void placeholderThenError() {
        PageFixture f(std::nullopt);
        f.server.route("GET", "/profile/me",
                       FakeReply::json(500, R"({"message":"سرور در دسترس نیست"})"));
        QVERIFY(f.named(u"placeholder"_s)->isVisible());
        QVERIFY(!f.named(u"content"_s)->isVisible());
        test::waitFor(f.model->loadTask());
        QVERIFY(!f.named(u"placeholder"_s)->isVisible());
        QVERIFY(f.named(u"errorView"_s)->isVisible());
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
