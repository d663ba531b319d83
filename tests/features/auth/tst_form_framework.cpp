/*
 * Tests the form helpers used by the sign-in forms: phone normalization, AsyncFormState's busy
 * flag, error banner and error tick around each run, and ResendCountdown's wait, link and resend
 * cycle. The coroutines here stand in for requests; each bumps a counter on entry so a test can
 * tell whether an action was started at all. Runs are driven to their end with test::waitFor,
 * countdowns with QTRY waits on short ticks.
 */
#include <QCoroTimer>
#include <QSignalSpy>
#include <QTest>

#include <wait_for.h>

#include "core/api/api_exception.h"
#include "features/auth/async_form_state.h"
#include "features/auth/phone_number.h"
#include "features/auth/resend_countdown.h"

using namespace korvane;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// The text a form shows when a run fails with something other than an ApiException.
const QString kGeneric = u"مشکلی پیش آمد؛ دوباره تلاش کن"_s;

// Waits a little, then ends as told: normally, with the platform's message or otherwise.
QCoro::Task<> request(int* calls, QString apiMessage, bool otherFailure) {
    // Counted before the first suspension, so a refused run leaves the count unchanged.
    ++*calls;
    QTimer timer;
    timer.start(20ms);
    co_await timer;
    if (!apiMessage.isEmpty()) {
        throw ApiException(apiMessage, 400);
    }
    if (otherFailure) {
        throw std::runtime_error("shape");
    }
}

AsyncFormState::Action action(int* calls, QString apiMessage = {}, bool otherFailure = false) {
    // The lambda captures by value, so the task it starts does not depend on the caller's
    // arguments still existing.
    return [=] { return request(calls, apiMessage, otherFailure); };
}

QCoro::Task<> failingResend(int* calls) {
    ++*calls;
    // The co_return below makes this a coroutine, so the throw ends the task rather than the call
    // that creates it.
    throw ApiException(u"x"_s);
    co_return;
}

QCoro::Task<> resend(int* calls) {
    ++*calls;
    co_return;
}

}  // namespace

class FormFrameworkTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void normalizePhone_data() {
        QTest::addColumn<QString>("text");
        // normalizePhone returns no value here; value_or below turns that into an empty string.
        QTest::addColumn<QString>("expected");  // empty: none
        const QString number = u"09121234567"_s;
        QTest::newRow("as hinted") << u"09121234567"_s << number;
        QTest::newRow("spaces") << u"0912 123 4567"_s << number;
        QTest::newRow("+98") << u"+98 912 123 4567"_s << number;
        QTest::newRow("0098") << u"00989121234567"_s << number;
        QTest::newRow("98 and ten digits") << u"989121234567"_s << number;
        QTest::newRow("ten digits") << u"9121234567"_s << number;
        QTest::newRow("persian") << u"۰۹۱۲ ۱۲۳ ۴۵۶۷"_s << number;
        QTest::newRow("persian +98") << u"+۹۸۹۱۲۱۲۳۴۵۶۷"_s << number;
        QTest::newRow("arabic-indic") << u"٠٩١٢١٢٣٤٥٦٧"_s << number;
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("98 and nine digits") << u"98912123456"_s << QString();
        QTest::newRow("plus inside") << u"0912+1234567"_s << QString();
        QTest::newRow("two plus") << u"++989121234567"_s << QString();
        QTest::newRow("other country") << u"+12025550100"_s << QString();
        QTest::newRow("too short") << u"091212345"_s << QString();
        QTest::newRow("too long") << u"091212345678"_s << QString();
        QTest::newRow("landline") << u"02112345678"_s << QString();
    }

    void normalizePhone() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // Every accepted form normalizes to the same eleven-digit number starting with 09.
        QCOMPARE(korvane::normalizePhone(text).value_or(QString()), expected);
    }

    void runShowsTheFailureAndRefusesOverlap() {
        AsyncFormState form;
        int calls = 0;
        form.setError(u"old"_s);
        // One setError makes the tick 1; starting a run later clears the text without raising the
        // tick.
        QCOMPARE(form.errorTick(), 1);

        auto first = form.run(action(&calls, u"رمز اشتباه است"_s));
        QVERIFY(form.busy());
        QVERIFY(form.error().isEmpty());
        // A second request while one runs is refused and touches nothing.
        QCOMPARE(test::waitFor(form.run(action(&calls))), false);
        QVERIFY(form.busy());
        QCOMPARE(form.errorTick(), 1);

        QCOMPARE(test::waitFor(std::move(first)), false);
        QCOMPARE(calls, 1);
        QVERIFY(!form.busy());
        QCOMPARE(form.error(), u"رمز اشتباه است"_s);
        // The tick rises once per failed run, so the view can shake even when the message repeats.
        QCOMPARE(form.errorTick(), 2);

        // The same message again does not change the banner but shakes again.
        QSignalSpy banner(&form, &AsyncFormState::errorChanged);
        QCOMPARE(test::waitFor(form.run(action(&calls, u"رمز اشتباه است"_s))), false);
        QCOMPARE(form.errorTick(), 3);
        QCOMPARE(banner.size(), 2);  // cleared at the start, set at the end

        QCOMPARE(test::waitFor(form.run(action(&calls, {}, true))), false);
        // A plain std::runtime_error has no platform message, so the generic text is shown.
        QCOMPARE(form.error(), kGeneric);

        QCOMPARE(test::waitFor(form.run(action(&calls))), true);
        QVERIFY(form.error().isEmpty());
        // Only failures raise the tick: the generic failure made it 4, and the success leaves it
        // there.
        QCOMPARE(form.errorTick(), 4);
    }

    void disposedFormStillHearsTheResult() {
        auto* form = new AsyncFormState;
        int calls = 0;
        auto running = form->run(action(&calls, u"x"_s));
        form->dispose();
        // dispose does not end the pending run, and deleting the form before it ends still lets
        // the task finish with false.
        QVERIFY(form->busy());
        delete form;
        QCOMPARE(test::waitFor(std::move(running)), false);
    }

    void countdownReachesTheLinkAfterItsTicks() {
        int calls = 0;
        // Sixty ticks of 5 ms: the link shows after about 300 ms, with one changed signal per
        // tick.
        ResendCountdown countdown([&calls] { return resend(&calls); }, {60, 5ms});
        QCOMPARE(countdown.phase(), u"wait"_s);
        QCOMPARE(countdown.waitText(),
                 u"ارسال دوباره‌ی کد تا ۶۰ ثانیه دیگر"_s);
        QSignalSpy ticks(&countdown, &ResendCountdown::changed);
        QTRY_COMPARE_WITH_TIMEOUT(countdown.phase(), u"go"_s, 30000);
        QCOMPARE(ticks.size(), 60);
        QCOMPARE(countdown.secondsLeft(), 0);

        countdown.resend();
        // A resend calls the action once and restarts the wait at the full count.
        QTRY_COMPARE(countdown.secondsLeft(), 60);
        QCOMPARE(calls, 1);
        QCOMPARE(countdown.phase(), u"wait"_s);
    }

    void failedResendOffersTheLinkAgain() {
        int calls = 0;
        ResendCountdown countdown([&calls] { return failingResend(&calls); }, {1, 5ms});
        QTRY_COMPARE(countdown.phase(), u"go"_s);
        countdown.resend();
        QTRY_COMPARE(calls, 1);
        // A failed resend goes back to the link instead of staying in the sending state.
        QCOMPARE(countdown.phase(), u"go"_s);
        QVERIFY(!countdown.sending());

        countdown.stop();
        // After stop, resend starts nothing: the count stays at 1.
        countdown.resend();
        QCOMPARE(calls, 1);
    }

    void defaultsArePinned() {
        const ResendTiming timing;
        QCOMPARE(timing.seconds, 60);
        QCOMPARE(timing.tick, 1000ms);
    }
};

QTEST_GUILESS_MAIN(FormFrameworkTest)
#include "tst_form_framework.moc"
