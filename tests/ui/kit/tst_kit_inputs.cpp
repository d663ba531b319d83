#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

#include "qml_fixture.h"
#include "visual_tree.h"

using namespace Qt::StringLiterals;

namespace {

const QByteArray kPhoneField =
    "AppField { objectName: \"field\"; width: 400; label: \"x\"; icon: \"phone_iphone_rounded\"; "
    "ltr: true; maxLength: 14; filter: InputFilter { allowed: \"0123456789۰۱۲۳۴۵۶۷۸۹+\" } }";

QString text(QQuickItem* item) {
    return item->property("text").toString();
}

}  // namespace

class TestKitInputs : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fieldFiltersTypingAndPastingBeforeTheLimit() {
        QmlFixture fixture(kPhoneField);
        QVERIFY(fixture.ready());
        QQuickItem* field = fixture.item("field");
        QQuickItem* input = fixture.item("input");

        QTest::mouseClick(&fixture.window(), Qt::LeftButton, {}, fixture.at(input));
        QTRY_VERIFY_WITH_TIMEOUT(field->property("focused").toBool(), 30000);
        fixture.type(u"+98 9a۱-٢"_s);
        QCOMPARE(text(field), u"+989۱"_s);

        // A paste is cleaned first and cut after: the blanks do not count against the limit.
        QGuiApplication::clipboard()->setText(u"12 34 56 78 90 12"_s);
        QTest::keySequence(&fixture.window(), QKeySequence::Paste);
        QCOMPARE(text(field), u"+989۱123456789"_s);
        fixture.type(u"5"_s);
        QCOMPARE(text(field), u"+989۱123456789"_s);
        // Typed at the start of a full field, a digit is refused rather than pushing one out.
        QTest::keyClick(&fixture.window(), Qt::Key_Home);
        fixture.type(u"7"_s);
        QCOMPARE(text(field), u"+989۱123456789"_s);
    }

    void fieldWithoutFilterStopsAtItsLimit() {
        QmlFixture fixture("AppField { objectName: \"field\"; width: 400; maxLength: 5 }");
        QVERIFY(fixture.ready());
        QTest::mouseClick(&fixture.window(), Qt::LeftButton, {}, fixture.at(fixture.item("input")));
        fixture.type(u"abcdefg"_s);
        QCOMPARE(text(fixture.item("field")), u"abcde"_s);
    }

    void passwordToggle() {
        QmlFixture fixture(
            "Column { AppField { objectName: \"secret\"; width: 400; obscure: true }"
            "  AppField { objectName: \"plain\"; width: 400 } }");
        QVERIFY(fixture.ready());
        QQuickItem* secret = fixture.item("secret");
        QQuickItem* input = secret->findChild<QQuickItem*>(u"input"_s);
        QQuickItem* toggle = secret->findChild<QQuickItem*>(u"revealToggle"_s);
        const int password = 2;  // TextInput.Password
        QCOMPARE(input->property("echoMode").toInt(), password);
        QVERIFY(toggle->isVisible());

        QTest::mouseClick(&fixture.window(), Qt::LeftButton, {}, fixture.at(toggle));
        QVERIFY(secret->property("revealed").toBool());
        QCOMPARE(input->property("echoMode").toInt(), 0);
        QTest::mouseClick(&fixture.window(), Qt::LeftButton, {}, fixture.at(toggle));
        QCOMPARE(input->property("echoMode").toInt(), password);

        QQuickItem* plain = fixture.item("plain");
        QVERIFY(!plain->findChild<QQuickItem*>(u"revealToggle"_s)->isVisible());
        QCOMPARE(plain->findChild<QQuickItem*>(u"input"_s)->property("echoMode").toInt(), 0);
    }

    // A text longer than the box scrolls inside the 14 px padding on both sides, clear of the
    // icon and the rounded border.
    void longTextStaysInsideThePadding() {
        QmlFixture fixture(
            "AppField { objectName: \"field\"; width: 300; icon: \"mail_rounded\"; ltr: true }");
        QVERIFY(fixture.ready());
        QQuickItem* field = fixture.item("field");
        QQuickItem* input = fixture.item("input");
        const auto span = [](QQuickItem* item) {
            return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        };
        QTest::mouseClick(&fixture.window(), Qt::LeftButton, {}, fixture.at(input));
        fixture.type(u"a.very.long.address.that.runs.past.the.box@example.com"_s);
        QVERIFY(input->property("contentWidth").toReal() > input->width());

        QQuickItem* clipper = input;
        while (clipper != nullptr && !clipper->clip()) {
            clipper = clipper->parentItem();
        }
        QVERIFY(clipper != nullptr);
        const QRectF area = span(clipper);
        const QRectF box = span(field->findChild<QQuickItem*>(u"box"_s));
        const QRectF icon = span(field->findChild<QQuickItem*>(u"leadingIcon"_s));
        // Right to left: the icon at the right, the text's area to its left.
        QCOMPARE(area.left(), box.left() + 14);
        QCOMPARE(area.right(), icon.left() - 14);
        QVERIFY(span(input).left() >= area.left() && span(input).right() <= area.right());
    }

    // The show/hide toggle explains itself in the application's tooltip, by the state. The tip
    // is made at the first hover and hides when the pointer leaves.
    void passwordToggleTooltip() {
        QmlFixture fixture("AppField { objectName: \"secret\"; width: 400; obscure: true }");
        QVERIFY(fixture.ready());
        QQuickItem* toggle = fixture.item("revealToggle");
        const auto tip = [toggle] { return toggle->findChild<QObject*>(u"revealTip"_s); };
        QVERIFY(!tip());
        QTest::mouseMove(&fixture.window(), fixture.at(toggle));
        QTRY_VERIFY_WITH_TIMEOUT(tip() && tip()->property("visible").toBool(), 30000);
        QVERIFY(QString::fromLatin1(tip()->metaObject()->className()).startsWith("AppToolTip"_L1));
        QCOMPARE(tip()->property("parent").value<QQuickItem*>(), toggle);
        QCOMPARE(tip()->property("text").toString(), u"نمایش رمز"_s);
        QTest::mouseClick(&fixture.window(), Qt::LeftButton, {}, fixture.at(toggle));
        QCOMPARE(tip()->property("text").toString(), u"مخفی کردن رمز"_s);
        QTest::mouseMove(&fixture.window(), QPoint(2, 2));
        QTRY_VERIFY_WITH_TIMEOUT(!tip()->property("visible").toBool(), 30000);
    }

    void fieldBorderFollowsHoverAndFocus() {
        QmlFixture fixture(kPhoneField);
        QVERIFY(fixture.ready());
        QQuickItem* field = fixture.item("field");
        QObject* border = fixture.item("box")->property("border").value<QObject*>();
        const auto borderAlpha = [&] { return border->property("color").value<QColor>().alphaF(); };
        const auto borderWidth = [&] { return border->property("width").toReal(); };
        QCOMPARE(borderWidth(), 1.0);

        QTest::mouseMove(&fixture.window(), fixture.at(fixture.item("input")));
        QTRY_VERIFY_WITH_TIMEOUT(field->property("hovered").toBool(), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(borderAlpha() - 0.35) < 0.01, 30000);
        QCOMPARE(borderWidth(), 1.0);

        // Focused, the border is the full accent and thicker, hovered or not.
        QTest::mouseClick(&fixture.window(), Qt::LeftButton, {}, fixture.at(fixture.item("input")));
        QTRY_COMPARE_WITH_TIMEOUT(borderWidth(), 1.6, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(borderAlpha(), 1.0, 30000);
        QTest::mouseMove(&fixture.window(), QPoint(5, 5));
        QTRY_VERIFY_WITH_TIMEOUT(!field->property("hovered").toBool(), 30000);
        QCOMPARE(borderAlpha(), 1.0);
    }

    void tabsReportEveryTap() {
        QmlFixture fixture(
            "SlidingTabs { objectName: \"tabs\"; width: 300; labels: [\"a\", \"b\", \"c\"]; "
            "index: 0 }");
        QVERIFY(fixture.ready());
        QQuickItem* tabs = fixture.item("tabs");
        QQuickItem* pill = fixture.item("pill");
        QSignalSpy changed(tabs, SIGNAL(changed(int)));

        // The first tab sits at the start edge, the right one.
        const qreal inner = tabs->width() - 8;
        QTRY_COMPARE_WITH_TIMEOUT(pill->x(), inner - inner / 3, 30000);
        const auto tabAt = [&](int i) {
            return fixture.at(tabs, QPointF(4 + inner - (i + 0.5) * inner / 3, 24));
        };
        QTest::mouseClick(&fixture.window(), Qt::LeftButton, {}, tabAt(0));
        QTest::mouseClick(&fixture.window(), Qt::LeftButton, {}, tabAt(2));
        QCOMPARE(changed.size(), 2);
        QCOMPARE(changed.at(0).at(0).toInt(), 0);
        QCOMPARE(changed.at(1).at(0).toInt(), 2);

        tabs->setProperty("index", 2);
        QTRY_COMPARE_WITH_TIMEOUT(pill->x(), 0.0, 30000);
    }

    void codeFieldTypingCompletesOnce() {
        QmlFixture fixture(
            "Column { OtpField { objectName: \"code\"; width: 400 }"
            "  AppField { objectName: \"other\"; width: 400 } }");
        QVERIFY(fixture.ready());
        QQuickItem* code = fixture.item("code");
        QSignalSpy changed(code, SIGNAL(changed(QString)));
        QSignalSpy completed(code, SIGNAL(completed(QString)));
        QTRY_VERIFY_WITH_TIMEOUT(code->property("focused").toBool(), 30000);

        fixture.type(u"۱۲a۳۴۵"_s);
        QCOMPARE(code->property("text").toString(), u"12345"_s);
        QCOMPARE(changed.size(), 5);
        QCOMPARE(changed.at(1).at(0).toString(), u"12"_s);
        QCOMPARE(completed.size(), 1);
        QCOMPARE(completed.at(0).at(0).toString(), u"12345"_s);

        // A sixth digit and a caret move report nothing.
        fixture.type(u"6"_s);
        QTest::keyClick(&fixture.window(), Qt::Key_Left);
        QCOMPARE(code->property("text").toString(), u"12345"_s);
        QCOMPARE(changed.size(), 5);
        QCOMPARE(completed.size(), 1);

        QTest::keyClick(&fixture.window(), Qt::Key_Backspace);
        QCOMPARE(changed.last().at(0).toString(), u"1234"_s);

        QVERIFY(QMetaObject::invokeMethod(code, "clear"));
        QCOMPARE(code->property("text").toString(), QString());
        QCOMPARE(changed.last().at(0).toString(), QString());
        QVERIFY(code->property("focused").toBool());
        fixture.type(u"7"_s);
        QCOMPARE(code->property("text").toString(), u"7"_s);

        // Focus elsewhere, then a tap anywhere on the field brings it back.
        QTest::mouseClick(&fixture.window(), Qt::LeftButton, {},
                          fixture.at(fixture.item("other")->findChild<QQuickItem*>(u"input"_s)));
        QTRY_VERIFY_WITH_TIMEOUT(!code->property("focused").toBool(), 30000);
        QTest::mouseClick(&fixture.window(), Qt::LeftButton, {}, fixture.at(code, {390, 30}));
        QTRY_VERIFY_WITH_TIMEOUT(code->property("focused").toBool(), 30000);
    }

    // A blinking caret goes dark but never to nothing, and bright but never to full: either
    // crossing makes the scene graph rebuild every batch of the window, twice a blink.
    void caretBlinksWithoutLeavingTheScene_data() {
        QTest::addColumn<QByteArray>("qml");
        QTest::newRow("field") << QByteArray("AppField { objectName: \"field\"; width: 400 }");
        QTest::newRow("code") << QByteArray("OtpField { objectName: \"field\"; width: 400 }");
    }

    void caretBlinksWithoutLeavingTheScene() {
        QFETCH(QByteArray, qml);
        QmlFixture fixture(qml);
        QVERIFY(fixture.ready());
        QQuickItem* field = fixture.item("field");
        QTest::mouseClick(&fixture.window(), Qt::LeftButton, {}, fixture.at(field));
        QTRY_VERIFY_WITH_TIMEOUT(field->property("focused").toBool(), 30000);

        QQuickItem* caret = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((caret = shownCaret(field)) != nullptr, 30000);
        qreal darkest = caret->opacity();
        qreal brightest = darkest;
        connect(caret, &QQuickItem::opacityChanged, this, [&] {
            darkest = std::min(darkest, caret->opacity());
            brightest = std::max(brightest, caret->opacity());
        });
        // A whole blink of the caret, however long the frames take to come.
        QTRY_VERIFY_WITH_TIMEOUT(brightest > 0.99 && darkest < 0.01, 30000);
        // Qt's scene graph leaves out what is drawn at less than a thousandth, and takes what is
        // drawn at more than 0.999 for opaque: crossing either rebuilds every batch.
        QVERIFY2(brightest > 0.99 && brightest <= 0.999, qPrintable(QString::number(brightest)));
        QVERIFY2(darkest < 0.01 && darkest >= 0.001, qPrintable(QString::number(darkest)));
    }

    // A focused field in a window that is not shown (minimised, or covered where the platform
    // tells) stops blinking, and takes it up again once shown.
    void caretRestsWhileNotShown_data() { caretBlinksWithoutLeavingTheScene_data(); }
    void caretRestsWhileNotShown() {
        QFETCH(QByteArray, qml);
        QmlFixture fixture(qml);
        QVERIFY(fixture.ready());
        QQuickItem* field = fixture.item("field");
        QTest::mouseClick(&fixture.window(), Qt::LeftButton, {}, fixture.at(field));
        QQuickItem* caret = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT((caret = shownCaret(field)) != nullptr, 30000);
        int changes = 0;
        QElapsedTimer sinceChange;
        sinceChange.start();
        connect(caret, &QQuickItem::opacityChanged, this, [&] {
            ++changes;
            sinceChange.restart();
        });
        QTRY_VERIFY_WITH_TIMEOUT(changes >= 2, 30000);

        fixture.window().showMinimized();
        // Quiet for longer than a whole blink.
        QTRY_VERIFY_WITH_TIMEOUT(sinceChange.elapsed() > 2000, 30000);
        changes = 0;
        fixture.window().showNormal();
        QTRY_VERIFY_WITH_TIMEOUT(changes >= 2, 30000);
    }

private:
    static QQuickItem* shownCaret(QQuickItem* field) {
        const auto carets = korvane::test::itemsNamed(field, u"caret"_s);
        const auto shown = std::find_if(carets.cbegin(), carets.cend(),
                                        [](QQuickItem* caret) { return caret->isVisible(); });
        return shown != carets.cend() ? *shown : nullptr;
    }
};

QTEST_MAIN(TestKitInputs)
#include "tst_kit_inputs.moc"
