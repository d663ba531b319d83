/*
 * Tests UpdateBannerModel and the UpdateBanner QML against an UpdaterFixture that serves a
 * manifest and an installer. The model tests drive the updater through an offer, failures, a
 * stalled download, installing and repeated checks. After each step they compare the model's
 * title, notes, detail, labels and flags. BannerWindow wraps a QML body in a root Item with a
 * required `updater` property and shows it. The window tests click buttons, check the card's
 * position and opacity and the pixel beneath it, and check where a toast lands relative to the
 * banner, with noticeCard locating the toast through the visual tree.
 */
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include "features/update/update_banner_model.h"
#include "ui/toast/toast.h"
#include "updater_fixture.h"
#include "wait_for.h"

using korvane::UpdateBannerModel;
using korvane::UpdateStatus;
using korvane::test::installerBytes;
using korvane::test::kInstallerPath;
using korvane::test::sha256Hex;
using Fixture = korvane::test::UpdaterFixture;
using namespace std::chrono_literals;

namespace {

// Expected banner texts, compared exactly with what the model produces.
const QString kUpdate = QStringLiteral("به‌روزرسانی");
const QString kTryAgain = QStringLiteral("تلاش دوباره");
const QString kFailedTitle = QStringLiteral("به‌روزرسانی انجام نشد");
const QString kInvalidFile = QStringLiteral(
    "فایل به‌روزرسانی معتبر نبود و نصب نشد. بعداً دوباره "
    "امتحان "
    "کن.");
const QString kDownloadFailed = QStringLiteral(
    "دانلود به‌روزرسانی ناموفق بود. دوباره امتحان کن.");
const QString kInstalling =
    QStringLiteral("در حال نصب؛ برنامه خودش دوباره باز می‌شود");

// Offers `version` with the given notes and checks.
void offerWithNotes(Fixture& f, const QString& version, const QStringList& notes) {
    // The manifest carries the SHA-256 of this 1000-byte installer, so a later download of it
    // passes the hash check.
    const QByteArray installer = installerBytes(1000);
    nlohmann::json document = f.manifest(version, sha256Hex(installer));
    // Notes are replaced by an array even when none are given, so the "no notes" case serves an
    // empty list.
    document["notes"] = nlohmann::json::array();
    for (const QString& note : notes) {
        document["notes"].push_back(note.toStdString());
    }
    f.serveManifest(document);
    f.server.answer(kInstallerPath, {200, installer});
    // Blocks until the check has finished, so the offer exists before any model is attached.
    korvane::test::waitFor(f.updater->check());
}

// A window showing `body` (QML items under a root with an `updater` property) over the updater.
struct BannerWindow {
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QObject> root;

    BannerWindow(korvane::Updater* updater, QSize size, const QByteArray& body) {
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine);
        // The body is spliced between the root Item's header and its closing brace; the window
        // size becomes the root's width and height.
        component.setData("import QtQuick\nimport Korvane.App\nItem { width: " +
                              QByteArray::number(size.width()) +
                              "; height: " + QByteArray::number(size.height()) +
                              "; required property Updater updater\n" + body + "\n}\n",
                          QUrl(QStringLiteral("qrc:/banner_test.qml")));
        // createWithInitialProperties is needed because `updater` is a required property.
        root.reset(component.createWithInitialProperties(
            {{QStringLiteral("updater"), QVariant::fromValue(updater)}}));
        if (!root) {
            qWarning() << component.errorString();
            return;
        }
        // The cast succeeds because the wrapper's root is always an Item.
        qobject_cast<QQuickItem*>(root.get())->setParentItem(window.contentItem());
        window.resize(size);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) {
            // A null root makes the callers' QVERIFY(w.root) fail.
            root.reset();
        }
    }

    // findChild searches QObject children by objectName, so it only finds items created under
    // root.
    QQuickItem* item(const QString& name) const { return root->findChild<QQuickItem*>(name); }
};

// The notice card shown under `item`, found through the visual tree (it lives in the overlay).
QQuickItem* noticeCard(QQuickItem* item) {
    if (item->objectName() == QStringLiteral("toastMessage")) {
        // The card is taken to be the message's grandparent.
        return item->parentItem()->parentItem();
    }
    // The search is depth-first over visual children and returns the first match, or null if no
    // toast is shown.
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* card = noticeCard(child)) {
            return card;
        }
    }
    return nullptr;
}

}  // namespace

class TestUpdateBanner : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void offerShowsVersionNotesAndActions_data() {
        QTest::addColumn<int>("notesGiven");
        QTest::addColumn<int>("notesShown");
        // Given five notes, the model shows only the first three.
        QTest::newRow("five notes") << 5 << 3;
        QTest::newRow("no notes") << 0 << 0;
    }
    void offerShowsVersionNotesAndActions() {
        QFETCH(int, notesGiven);
        QFETCH(int, notesShown);
        Fixture f;
        QStringList notes;
        for (int i = 1; i <= notesGiven; ++i) {
            notes.append(QStringLiteral("note %1").arg(i));
        }
        offerWithNotes(f, QStringLiteral("0.3.4"), notes);
        UpdateBannerModel model;
        model.setUpdater(f.updater.get());
        QVERIFY(model.shown());
        QVERIFY(!model.failed());
        // The title is expected with the version written in Persian digits.
        QCOMPARE(model.title(), QStringLiteral("نسخه‌ی ۰.۳.۴ آماده است"));
        QCOMPARE(model.notes(), notes.mid(0, notesShown));
        QVERIFY(model.showsActions());
        QCOMPARE(model.actionLabel(), kUpdate);
        QCOMPARE(model.laterLabel(), QStringLiteral("بعداً"));
        QVERIFY(!model.showsProgress());
        QVERIFY(model.detail().isEmpty());
    }

    void failureShowsItsDetailAndTryAgain_data() {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("detail");
        // Hash and signature failures share one detail; a 404 and an installer that fails to start
        // share another.
        QTest::newRow("bad hash") << QStringLiteral("bad-hash") << kInvalidFile;
        QTest::newRow("bad signature") << QStringLiteral("bad-signature") << kInvalidFile;
        QTest::newRow("http 404") << QStringLiteral("http 404") << kDownloadFailed;
        QTest::newRow("installer did not start") << QStringLiteral("no start") << kDownloadFailed;
    }
    void failureShowsItsDetailAndTryAgain() {
        QFETCH(QString, failure);
        QFETCH(QString, detail);
        Fixture f;
        f.offerAndCheck(installerBytes());
        if (failure == u"bad-hash") {
            // A 10-byte body no longer matches the hash published for the default installer.
            f.server.answer(kInstallerPath, {200, installerBytes(10)});
        } else if (failure == u"bad-signature") {
            nlohmann::json document =
                f.manifest(QStringLiteral("0.3.1"), sha256Hex(installerBytes()));
            // A 64-byte junk signature replaces the valid one; the check is rerun so the updater
            // picks up the altered manifest.
            document["signature"] = QByteArray(64, 'x').toBase64().toStdString();
            f.serveManifest(document);
            korvane::test::waitFor(f.updater->check());
        } else if (failure == u"http 404") {
            f.server.answer(kInstallerPath, {404, {}});
        } else {
            f.launcher->starts = false;
        }
        UpdateBannerModel model;
        model.setUpdater(f.updater.get());
        // updateNow is awaited to completion before the error state is read.
        korvane::test::waitFor(f.updater->updateNow());
        QCOMPARE(f.updater->status(), UpdateStatus::error);
        QVERIFY(model.shown());
        QVERIFY(model.failed());
        QCOMPARE(model.title(), kFailedTitle);
        QCOMPARE(model.detail(), detail);
        QVERIFY(model.notes().isEmpty());
        QVERIFY(model.showsActions());
        QCOMPARE(model.actionLabel(), kTryAgain);
    }

    void downloadShowsRoundedPercent_data() {
        QTest::addColumn<qint64>("received");
        QTest::addColumn<QString>("percent");
        // 456 of 1000 bytes is 45.6%, shown as 46; 125 is exactly 12.5%, which rounds up to 13.
        QTest::newRow("45.6") << qint64(456) << QStringLiteral("۴۶٪");
        QTest::newRow("12.5 rounds up") << qint64(125) << QStringLiteral("۱۳٪");
    }
    void downloadShowsRoundedPercent() {
        QFETCH(qint64, received);
        QFETCH(QString, percent);
        Fixture f(korvane::test::ShortBound::installerStall);
        const QByteArray installer = installerBytes(1000);
        f.offerAndCheck(installer);
        // Only `received` of the 1000 bytes arrive, which leaves the download in progress long
        // enough for the percentage to be read.
        f.server.answer(kInstallerPath, {200, installer, true, received});
        UpdateBannerModel model;
        model.setUpdater(f.updater.get());
        auto download = f.updater->download();
        // Progress arrives asynchronously, hence the QTRY.
        QTRY_COMPARE(model.percentText(), percent);
        QVERIFY(model.shown());
        QVERIFY(model.showsProgress());
        QCOMPARE(model.title(),
                 QStringLiteral("در حال دانلود نسخه‌ی ۰.۳.۱…"));
        QVERIFY(!model.showsActions());
        QVERIFY(model.notes().isEmpty());
        // The stalled download is expected to end unsuccessfully.
        QVERIFY(!korvane::test::waitFor(std::move(download)));
    }

    void installingShowsOnlyTheNotice() {
        Fixture f(300ms);
        f.offerAndCheck(installerBytes());
        UpdateBannerModel model;
        model.setUpdater(f.updater.get());
        auto update = f.updater->updateNow();
        // The status is polled while updateNow is still running, because installing is only a
        // passing state.
        QTRY_COMPARE(f.updater->status(), UpdateStatus::installing);
        QVERIFY(model.shown());
        QCOMPARE(model.title(), kInstalling);
        QVERIFY(model.notes().isEmpty());
        QVERIFY(!model.showsProgress());
        QVERIFY(!model.showsActions());
        QVERIFY(model.detail().isEmpty());
        korvane::test::waitFor(std::move(update));
    }

    void followsTheOfferAcrossChecks() {
        Fixture f;
        offerWithNotes(f, QStringLiteral("0.3.1"), {QStringLiteral("n")});
        UpdateBannerModel model;
        model.setUpdater(f.updater.get());
        QVERIFY(model.shown());

        // Hidden while a check runs, back when it finds the build again.
        auto check = f.updater->check();
        // The banner hides as soon as the check starts, before it completes.
        QVERIFY(!model.shown());
        korvane::test::waitFor(std::move(check));
        QVERIFY(model.shown());

        model.dismiss();
        // dismiss hides the banner only until a later check finds the build again.
        QVERIFY(!model.shown());
        korvane::test::waitFor(f.updater->check());
        QVERIFY(model.shown());

        // A failed manual check withdraws the offer; the card leaves as it was.
        f.server.answer(korvane::test::kManifestPath, {500, {}});
        // check(true) is a manual check; its failure withdraws the offer.
        korvane::test::waitFor(f.updater->check(true));
        QCOMPARE(f.updater->error(), QStringLiteral("check-failed"));
        QVERIFY(!model.shown());
        // The title keeps its last text while hidden, so the card fades out unchanged.
        QCOMPARE(model.title(), QStringLiteral("نسخه‌ی ۰.۳.۱ آماده است"));
    }

    void cardSlidesInAndTheLaterButtonPutsItOff() {
        Fixture f;
        BannerWindow w(
            f.updater.get(), QSize(1240, 790),
            "  Item { anchors.fill: parent; LayoutMirroring.enabled: true;"
            " LayoutMirroring.childrenInherit: true\n"
            "    UpdateBanner { anchors.fill: parent; updater: parent.parent.updater } }");
        QVERIFY(w.root);
        QQuickWindow& window = w.window;
        const auto& root = w.root;

        auto* card = root->findChild<QQuickItem*>(QStringLiteral("updateBannerCard"));
        QVERIFY(card);
        QVERIFY(!card->isVisible());

        f.offerAndCheck(installerBytes());
        QTRY_VERIFY(card->isVisible());
        QTRY_COMPARE(card->opacity(), 1.0);
        // The card's bottom-left corner settles 20 px from the window's left and bottom edges.
        QTRY_COMPARE(card->mapToScene(QPointF(0, card->height())),
                     QPointF(20, window.height() - 20));
        QCOMPARE(card->width(), 340.0);

        auto* later = root->findChild<QQuickItem*>(QStringLiteral("laterAction"));
        QVERIFY(later && later->isVisible());
        QTest::mouseClick(
            &window, Qt::LeftButton, {},
            later->mapToScene(QPointF(later->width() / 2, later->height() / 2)).toPoint());
        // Clicking later dismisses the offer on the updater itself, synchronously.
        QVERIFY(f.updater->dismissed());
        QTRY_VERIFY(!card->isVisible());

        korvane::test::waitFor(f.updater->check());
        QTRY_VERIFY(card->isVisible());
        auto* update = root->findChild<QQuickItem*>(QStringLiteral("updateAction"));
        QTRY_COMPARE(card->opacity(), 1.0);
        QTest::mouseClick(
            &window, Qt::LeftButton, {},
            update->mapToScene(QPointF(update->width() / 2, update->height() / 2)).toPoint());
        // Clicking update leads the launcher stub to record a single exit code of 0.
        QTRY_COMPARE(f.launcher->exitCodes, QList<int>({0}));
    }

    // In the smallest window a notice at the bottom centre would lie over the update button.
    void aNoticeLeavesTheBannersButtonsInSight() {
        Fixture f;
        // 980×680 is the smallest window size this test uses.
        BannerWindow w(f.updater.get(), QSize(980, 680),
                       "  UpdateBanner { anchors.fill: parent; updater: parent.updater }\n"
                       "  ToastLayer { anchors.fill: parent }");
        QVERIFY(w.root);
        auto* toast =
            w.engine.singletonInstance<korvane::Toast*>(qmlTypeId("Korvane.App", 1, 0, "Toast"));
        QVERIFY(toast);
        const auto toastCard = [&w] { return noticeCard(w.window.contentItem()); };
        const auto sceneRect = [](QQuickItem* item) {
            return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        };
        const QString message = QStringLiteral(
            "بخش «هم‌بازی‌ها» به‌زودی در لانچر کوروان فعال "
            "می‌شود");

        f.offerAndCheck(installerBytes());
        auto* card = w.item(QStringLiteral("updateBannerCard"));
        auto* update = w.item(QStringLiteral("updateAction"));
        auto* later = w.item(QStringLiteral("laterAction"));
        QVERIFY(card && update && later);
        QTRY_COMPARE(card->opacity(), 1.0);
        toast->show(message, korvane::ToastKind::info);
        QTRY_VERIFY(toastCard());
        // The toast is wider than the 260 px left between two 360 px side margins (a 340 px card
        // plus 20), so a centred toast could not avoid the card.
        QVERIFY(toastCard()->width() > 980 - 2 * 360);
        QVERIFY(!sceneRect(toastCard()).intersects(sceneRect(card)));

        // Once the banner is put off, notices return to the bottom centre.
        QTest::mouseClick(
            &w.window, Qt::LeftButton, {},
            later->mapToScene(QPointF(later->width() / 2, later->height() / 2)).toPoint());
        QTRY_VERIFY(!card->isVisible());
        // With the banner gone, Toast's keep-clear rectangle is empty again.
        QCOMPARE(toast->keepClear(), QRectF());
        toast->show(message, korvane::ToastKind::info);
        QTRY_VERIFY(toastCard());
        const QRectF centred = sceneRect(toastCard());
        // 490 is half of the 980 px window width.
        QCOMPARE(centred.center().x(), 490.0);
    }

    // Whatever the stage draws beneath the card, the card hides it.
    void cardCoversTheStageBeneath() {
        Fixture f;
        // A solid red stage lies under the banner.
        BannerWindow w(f.updater.get(), QSize(600, 400),
                       "  Rectangle { anchors.fill: parent; color: \"#ff0000\" }\n"
                       "  UpdateBanner { anchors.fill: parent; updater: parent.updater }");
        QVERIFY(w.root);

        f.offerAndCheck(installerBytes());
        auto* card = w.item(QStringLiteral("updateBannerCard"));
        QVERIFY(card);
        QTRY_COMPARE(card->opacity(), 1.0);
        // 380 is the 400 px window height minus the 20 px margin.
        QTRY_COMPARE(card->mapToScene(QPointF(0, card->height())), QPointF(20, 380));
        // A point of the card's padding, beside the title.
        const QPoint inside = card->mapToScene(QPointF(card->width() - 6, 30)).toPoint();
        const QColor seen = w.window.grabWindow().pixelColor(inside);
        // A red channel under 128 shows that the red stage does not show through the card.
        QVERIFY2(seen.red() < 128, qPrintable(seen.name()));
    }
};

QTEST_MAIN(TestUpdateBanner)
#include "tst_update_banner.moc"
