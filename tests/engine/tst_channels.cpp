/*
 * Tests a registry in which a handler set under a channel name answers calls through a
 * ChannelReply, while callChannel turns that reply into an awaitable whose value or ChannelError
 * the tests collect with waitFor. The cases cover an answer given at once and one given from a
 * timer, a failure carrying its code and channel, a channel with no handler, and a reply told to
 * finish twice.
 */
#include <QCoroTask>

#include <QTest>
#include <QTimer>
#include "wait_for.h"

#include "channels.h"
#include "core/channels/channel_call.h"

using namespace Qt::StringLiterals;
using korvane::callChannel;
using korvane::ChannelError;
using korvane::engine::ChannelRegistry;
using korvane::engine::ChannelReply;

class ChannelsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void answersReachTheCaller_data() {
        QTest::addColumn<bool>("answerLater");
        QTest::newRow("answered at once") << false;
        QTest::newRow("answered later") << true;
    }

    void answersReachTheCaller() {
        QFETCH(bool, answerLater);
        ChannelRegistry channels;
        channels.setHandler(
            u"echo"_s,
            [answerLater](const QString& method, const QVariant& arguments, ChannelReply* reply) {
                // The answer joins method and argument, so method "say" with argument "hello"
                // gives "say:hello", the value compared below.
                const QVariant value = method + QLatin1Char(':') + arguments.toString();
                if (answerLater) {
                    // The reply is the timer's context object, so Qt drops the functor if the
                    // reply is destroyed before the 10 ms pass.
                    QTimer::singleShot(10, reply, [reply, value] { reply->succeed(value); });
                } else {
                    reply->succeed(value);
                }
            });
        const QVariant answer =
            korvane::test::waitFor(callChannel(channels, u"echo"_s, u"say"_s, u"hello"_s));
        QCOMPARE(answer.toString(), u"say:hello"_s);
    }

    void anErrorIsThrownWithItsCode() {
        ChannelRegistry channels;
        channels.setHandler(u"broken"_s, [](const QString&, const QVariant&, ChannelReply* reply) {
            reply->fail(u"denied"_s, u"no"_s);
        });
        try {
            korvane::test::waitFor(callChannel(channels, u"broken"_s, u"any"_s));
            // Reached only if the awaited call returned instead of throwing a ChannelError.
            QFAIL("no error");
        } catch (const ChannelError& error) {
            QCOMPARE(error.code(), u"denied"_s);
            QCOMPARE(error.channel(), u"broken"_s);
        }
    }

    void aChannelNobodyServesFails() {
        ChannelRegistry channels;
        try {
            korvane::test::waitFor(callChannel(channels, u"nobody"_s, u"any"_s));
            QFAIL("no error");
        } catch (const ChannelError& error) {
            // With no handler set for the name, the error code is the registry's kNotImplemented.
            QCOMPARE(error.code(), ChannelRegistry::kNotImplemented);
        }
    }

    void aReplyFinishesOnce() {
        ChannelReply reply;
        int finished = 0;
        connect(&reply, &ChannelReply::finished, this, [&finished] { ++finished; });
        reply.succeed(1);
        // A fail after a succeed must change nothing: one finished signal, no error, and the first
        // value kept.
        reply.fail(u"late"_s);
        // QTRY_COMPARE spins the event loop, so a queued second emission would still be counted
        // here.
        QTRY_COMPARE(finished, 1);
        QVERIFY(!reply.isError());
        QCOMPARE(reply.value().toInt(), 1);
    }
};

QTEST_GUILESS_MAIN(ChannelsTest)
#include "tst_channels.moc"
