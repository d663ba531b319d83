/*
 * Tests AsyncLoader by finishing each load by hand. The fixture's source makes a PendingLoad on
 * every call and returns a coroutine that waits for it. The test then finishes loads in a chosen
 * order, with data, an ApiException or another exception. Each test starts the first load through
 * show() and checks phase, data, errorMessage or the changed signal as the answers arrive. The
 * cases are a first load, failure and retry, a reload over shown data, a stale answer, the reload
 * key, the QML AsyncPanel, and a loader destroyed before its answers.
 */
#include <QCoroSignal>
#include <QCoroTask>
#include <QJSValue>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTest>

#include "wait_for.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include "core/api/api_exception.h"
#include "ui/async_panel/async_loader.h"

using namespace Qt::StringLiterals;
using korvane::AsyncLoader;

namespace {

// One load the test finishes by hand, with data, an ApiException or another failure.
class PendingLoad : public QObject {
    Q_OBJECT
public:
    // Chooses what wait() ends with: the text as data, an ApiException carrying the text with
    // status 500, or a std::runtime_error whose message ignores the text.
    enum Outcome { Data, ApiFailure, OtherFailure };

    bool done() const { return done_; }

    // Outcome and text are stored before the signal, so a coroutine resumed by finished() reads
    // the final values.
    void finish(Outcome outcome, const QString& text) {
        outcome_ = outcome;
        text_ = text;
        done_ = true;
        Q_EMIT finished();
    }

    // The shared_ptr is taken by value, so the coroutine frame keeps the PendingLoad alive while
    // it waits, even one that no other code holds.
    static QCoro::Task<QVariant> wait(std::shared_ptr<PendingLoad> load) {
        // A load already finished must not wait for finished(), which has fired and would never
        // fire again.
        if (!load->done_) {
            co_await qCoro(load.get(), &PendingLoad::finished);
        }
        if (load->outcome_ == ApiFailure) {
            throw korvane::ApiException(load->text_, 500);
        }
        if (load->outcome_ == OtherFailure) {
            throw std::runtime_error("socket closed");
        }
        co_return QVariant(load->text_);
    }

Q_SIGNALS:
    void finished();

private:
    Outcome outcome_ = Data;
    QString text_;
    bool done_ = false;
};

// Sets `ended` once `run` has ended without throwing.
QCoro::Task<> noteEnd(QCoro::Task<> run, bool& ended) {
    co_await std::move(run);
    ended = true;
}

// A loader whose every load waits for the test.
struct Fixture {
    // Loads are appended in the order the loader asks for them, so loads[n] is the n-th load it
    // started, and the size tells whether a run began.
    std::vector<std::shared_ptr<PendingLoad>> loads;
    // Declared after loads and before loader: loads exists before any call, and loader, destroyed
    // first, never outlives the source it points to.
    korvane::AsyncSource source{[this] {
        auto load = std::make_shared<PendingLoad>();
        loads.push_back(load);
        return PendingLoad::wait(load);
    }};
    // Held by pointer so a test can destroy the loader while the source and its pending loads
    // remain.
    std::unique_ptr<AsyncLoader> loader = std::make_unique<AsyncLoader>();

    // Only sets the source; no load starts until show().
    Fixture() { loader->setLoad(&source); }

    // A load left waiting would keep its coroutines, and what they hold, past the test.
    ~Fixture() {
        for (const auto& load : loads) {
            if (!load->done()) {
                // Finishing with data lets every waiting coroutine resume and end.
                load->finish(PendingLoad::Data, QString());
            }
        }
        // Runs the queued resumptions before the members holding their state are destroyed.
        QCoreApplication::processEvents();
    }

    // Follows the order QML uses when creating an object; the first load starts here, so loads
    // holds one entry afterwards.
    void show() {
        loader->classBegin();
        loader->componentComplete();
    }
};

}  // namespace

class TestAsyncLoader : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void firstLoadShowsPlaceholderThenData() {
        Fixture f;
        f.show();
        QCOMPARE(f.loads.size(), 1u);
        QCOMPARE(f.loader->phase(), AsyncLoader::Loading);

        f.loads[0]->finish(PendingLoad::Data, u"a"_s);
        // The loader applies the answer after a later turn of the event loop, hence the retrying
        // compare.
        QTRY_COMPARE_WITH_TIMEOUT(f.loader->phase(), AsyncLoader::Loaded, 30000);
        QCOMPARE(f.loader->data(), QVariant(u"a"_s));
    }

    void failureShowsItsMessage_data() {
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("message");
        // An ApiException shows its own text; any other exception shows a fixed message instead of
        // its own.
        QTest::newRow("api failure") << int(PendingLoad::ApiFailure) << u"سرور در دسترس نیست"_s;
        QTest::newRow("other failure")
            << int(PendingLoad::OtherFailure) << u"بارگذاری ناموفق بود"_s;
    }

    void failureShowsItsMessage() {
        QFETCH(int, outcome);
        QFETCH(QString, message);
        Fixture f;
        f.show();
        // Both rows finish with the same text, so only the api row expects that text back as the
        // message.
        f.loads[0]->finish(PendingLoad::Outcome(outcome), u"سرور در دسترس نیست"_s);
        QTRY_COMPARE_WITH_TIMEOUT(f.loader->phase(), AsyncLoader::Failed, 30000);
        QCOMPARE(f.loader->errorMessage(), message);
        QCOMPARE(AsyncLoader::retryLabel(), u"تلاش دوباره"_s);

        // Retry clears the error at once and shows the placeholder until the answer.
        f.loader->reload();
        // The second load starts inside reload(), before any answer.
        QCOMPARE(f.loader->phase(), AsyncLoader::Loading);
        QCOMPARE(f.loads.size(), 2u);
        f.loads[1]->finish(PendingLoad::Data, u"b"_s);
        QTRY_COMPARE_WITH_TIMEOUT(f.loader->phase(), AsyncLoader::Loaded, 30000);
        QCOMPARE(f.loader->data(), QVariant(u"b"_s));
    }

    void reloadKeepsDataOnScreenAndFinishesAfterApplying() {
        Fixture f;
        f.show();
        f.loads[0]->finish(PendingLoad::Data, u"a"_s);
        QTRY_COMPARE_WITH_TIMEOUT(f.loader->phase(), AsyncLoader::Loaded, 30000);

        QSignalSpy changes(f.loader.get(), &AsyncLoader::changed);
        auto reloaded = f.loader->run();
        // A run over shown data keeps the Loaded phase instead of returning to Loading.
        QCOMPARE(f.loader->phase(), AsyncLoader::Loaded);
        f.loads[1]->finish(PendingLoad::Data, u"b"_s);
        korvane::test::waitFor(std::move(reloaded));
        QCOMPARE(f.loader->data(), QVariant(u"b"_s));
        // Data is already applied when the run's task ends, and changed fires once for it.
        QCOMPARE(changes.count(), 1);

        // A failed reload changes nothing on screen.
        auto failed = f.loader->run();
        f.loads[2]->finish(PendingLoad::ApiFailure, u"x"_s);
        korvane::test::waitFor(std::move(failed));
        QCOMPARE(f.loader->phase(), AsyncLoader::Loaded);
        QCOMPARE(f.loader->data(), QVariant(u"b"_s));
    }

    void aLateOlderAnswerIsDropped_data() {
        QTest::addColumn<int>("newer");
        QTest::addColumn<int>("older");
        QTest::addColumn<int>("phase");
        QTest::addColumn<QString>("shown");
        // The older answer always arrives after the newer one was applied; shown is the data text
        // when Loaded, else the message, which in the failure row is the newer load's text.
        QTest::newRow("newer data, older data") << int(PendingLoad::Data) << int(PendingLoad::Data)
                                                << int(AsyncLoader::Loaded) << u"new"_s;
        QTest::newRow("newer data, older failure")
            << int(PendingLoad::Data) << int(PendingLoad::ApiFailure) << int(AsyncLoader::Loaded)
            << u"new"_s;
        QTest::newRow("newer failure, older data")
            << int(PendingLoad::ApiFailure) << int(PendingLoad::Data) << int(AsyncLoader::Failed)
            << u"new"_s;
    }

    void aLateOlderAnswerIsDropped() {
        QFETCH(int, newer);
        QFETCH(int, older);
        QFETCH(int, phase);
        QFETCH(QString, shown);
        Fixture f;
        f.show();
        // Starts a second run while the first is pending: loads[0] is the older, loads[1] the
        // newer.
        f.loader->reload();
        QCOMPARE(f.loads.size(), 2u);

        f.loads[1]->finish(PendingLoad::Outcome(newer), u"new"_s);
        // The newer answer must be applied before the older one arrives.
        QTRY_VERIFY_WITH_TIMEOUT(f.loader->phase() != AsyncLoader::Loading, 30000);
        f.loads[0]->finish(PendingLoad::Outcome(older), u"old"_s);
        // The older run resumes through a queued call: once a call queued after it has run,
        // its answer has been dropped.
        bool settled = false;
        QMetaObject::invokeMethod(
            f.loader.get(), [&settled] { settled = true; }, Qt::QueuedConnection);
        QTRY_VERIFY_WITH_TIMEOUT(settled, 30000);
        QCOMPARE(int(f.loader->phase()), phase);
        QCOMPARE(
            phase == AsyncLoader::Loaded ? f.loader->data().toString() : f.loader->errorMessage(),
            shown);
    }

    void onlyAChangedReloadKeyReloads() {
        Fixture f;
        // Set before show(), the key starts nothing by itself; only the one load from show()
        // follows.
        f.loader->setReloadKey(3);
        f.show();
        QCOMPARE(f.loads.size(), 1u);
        f.loader->setReloadKey(3);
        QCOMPARE(f.loads.size(), 1u);
        // A different key starts a load at once.
        f.loader->setReloadKey(4);
        QCOMPARE(f.loads.size(), 2u);

        // A new load function alone waits for the next run.
        korvane::AsyncSource other(
            [] { return PendingLoad::wait(std::make_shared<PendingLoad>()); });
        f.loader->setLoad(&other);
        QCOMPARE(f.loads.size(), 2u);
    }

    void thePanelShowsEachStateAndKeepsItsDataView() {
        Fixture f;
        QQuickView view;
        view.engine()->addImportPath(u"qrc:/qt/qml"_s);
        QQmlComponent component(view.engine());
        component.setData(R"(
import QtQuick
import Korvane.App
AsyncPanel {
    width: 600
    builder: Text { property var value; property var reload; text: value }
})",
                          QUrl());
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        auto* panel = qobject_cast<QQuickItem*>(
            component.createWithInitialProperties({{u"load"_s, QVariant::fromValue(&f.source)}}));
        QVERIFY2(panel, qPrintable(component.errorString()));
        view.setContent(QUrl(), nullptr, panel);
        view.resize(600, 200);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Reads the named child's item property; a null item means that view is not instantiated.
        const auto shown = [panel](const char* name) {
            return panel->findChild<QQuickItem*>(QString::fromLatin1(name))
                ->property("item")
                .value<QQuickItem*>();
        };
        QVERIFY(shown("loadingView"));
        QVERIFY(!shown("errorView"));

        f.loads[0]->finish(PendingLoad::ApiFailure, u"سرور در دسترس نیست"_s);
        QTRY_VERIFY_WITH_TIMEOUT(shown("errorView"), 30000);
        QCOMPARE(shown("errorView")->property("message").toString(), u"سرور در دسترس نیست"_s);

        // The retry button loads again; the placeholder returns until the answer.
        auto* retry = shown("errorView")->findChild<QQuickItem*>(u"retryButton"_s);
        QVERIFY(retry);
        // Clicks the button's centre, mapped into scene coordinates as the window expects.
        QTest::mouseClick(
            &view, Qt::LeftButton, {},
            retry->mapToScene(QPointF(retry->width() / 2, retry->height() / 2)).toPoint());
        QTRY_COMPARE_WITH_TIMEOUT(f.loads.size(), 2u, 30000);
        QVERIFY(shown("loadingView"));

        f.loads[1]->finish(PendingLoad::Data, u"a"_s);
        QTRY_VERIFY_WITH_TIMEOUT(shown("dataView"), 30000);
        // A QPointer becomes null if the view is deleted, so the later comparison shows the same
        // object was kept.
        QPointer<QQuickItem> dataView = shown("dataView");
        QCOMPARE(dataView->property("text").toString(), u"a"_s);
        // The placeholder may leave after the data view appears, so this waits.
        QTRY_VERIFY_WITH_TIMEOUT(!shown("loadingView"), 30000);

        // The builder's reload keeps the same view, without the placeholder, and updates it.
        dataView->property("reload").value<QJSValue>().call();
        QCOMPARE(f.loads.size(), 3u);
        QVERIFY(!shown("loadingView"));
        f.loads[2]->finish(PendingLoad::Data, u"b"_s);
        QTRY_COMPARE_WITH_TIMEOUT(dataView->property("text").toString(), u"b"_s, 30000);
        QCOMPARE(shown("dataView"), dataView.data());
        QVERIFY(!shown("loadingView"));
    }

    // The runs of a loader gone before their answers end without it.
    void aPanelGoneBeforeItsAnswerIgnoresIt() {
        Fixture f;
        f.show();
        bool ended = false;
        // This run is loads[1]; the first run from show() still waits on loads[0].
        auto watching = noteEnd(f.loader->run(), ended);
        f.loader.reset();
        f.loads[1]->finish(PendingLoad::Data, u"late"_s);
        // Both answers arrive after the loader is gone, newer first, one as data and one as an
        // ApiException, and the watched run still ends without throwing.
        f.loads[0]->finish(PendingLoad::ApiFailure, u"late"_s);
        QTRY_VERIFY_WITH_TIMEOUT(ended, 30000);
    }
};

QTEST_MAIN(TestAsyncLoader)
#include "tst_async_loader.moc"
