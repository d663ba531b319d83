/*
 * Checks ApiClient::uploadImage against a FakePlatformServer that answers POST /uploads/<kind>
 * with one routed reply. Each test builds a client on the shared QNetworkAccessManager, with
 * either kGenerousBounds or the short kBound, and blocks on the returned task through
 * test::waitFor. It then inspects either the returned URL and the single recorded request, or the
 * ApiException the task throws. The tests cover the multipart encoding of the file part, how
 * statuses and bodies become messages, transport failures, and a bound that covers the reply body
 * as well as its head.
 */
#include <QNetworkAccessManager>
#include <QTest>

#include <fake_platform_server.h>
#include <generous_bounds.h>
#include <wait_for.h>

#include "core/api/api_client.h"
#include "core/api/api_exception.h"

using namespace korvane;
using namespace korvane::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using Fault = FakeReply::Fault;

namespace {

// These are the exact user-facing texts ApiClient must produce, compared verbatim;
// transportFailures also uses kUploadTimedOut to decide which bounds a row gets.
const QString kUploadFailed = u"آپلود ناموفق بود"_s;
const QString kUploadTimedOut = u"آپلود طول کشید؛ دوباره تلاش کن"_s;
const QString kNoConnection = u"اتصال به سرور برقرار نشد؛ اینترنتت را بررسی کن"_s;

// For the cases that run into the bound: their answers come twice as late, or never.
constexpr auto kBound = 300ms;

}  // namespace

class ImageUploadTest : public QObject {
    Q_OBJECT

private:
    // Every test's client uses this one manager, while each test creates its own server and
    // client.
    QNetworkAccessManager http_;

private Q_SLOTS:
    // Content-Type follows the extension case-insensitively (JPG gives image/jpeg, WebP gives
    // image/webp). An unlisted extension such as bmp, or no dot at all, falls back to image/png.
    // The filename is sent as given, in raw UTF-8.
    void sendsOneFilePart_data() {
        QTest::addColumn<QString>("filename");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("sentFilename");

        QTest::newRow("upper-case JPG")
            << u"Cover.JPG"_s << QByteArray("image/jpeg") << QByteArray("Cover.JPG");
        QTest::newRow("jpeg") << u"a.jpeg"_s << QByteArray("image/jpeg") << QByteArray("a.jpeg");
        QTest::newRow("no dot") << u"photo"_s << QByteArray("image/png") << QByteArray("photo");
        QTest::newRow("bmp") << u"a.b.bmp"_s << QByteArray("image/png") << QByteArray("a.b.bmp");
        QTest::newRow("gif") << u"a.gif"_s << QByteArray("image/gif") << QByteArray("a.gif");
        QTest::newRow("webp") << u"a.WebP"_s << QByteArray("image/webp") << QByteArray("a.WebP");
        QTest::newRow("Persian name")
            << u"عکس.png"_s << QByteArray("image/png") << u"عکس.png"_s.toUtf8();
        // Quote, CR and LF are percent-encoded, so a"b\r\n.png goes out as a%22b%0D%0A.png and the
        // name cannot close the quoted value or break the header line.
        QTest::newRow("quote and line break")
            << u"a\"b\r\n.png"_s << QByteArray("image/png") << QByteArray("a%22b%0D%0A.png");
    }

    void sendsOneFilePart() {
        QFETCH(QString, filename);
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, sentFilename);
        FakePlatformServer server;
        server.route("POST", "/uploads/banner", FakeReply::json(201, R"({"url":"/u/b.png"})"));
        ApiClient client(http_, server.baseUrl(), kGenerousBounds);
        // The explicit length 8 keeps the embedded NUL and the 0xff byte, so the body check at 75
        // proves the bytes travel raw.
        const QByteArray bytes("\x89PNG\r\n\x00\xff", 8);

        const QString url =
            test::waitFor(client.uploadImage(u"tok"_s, u"banner"_s, bytes, filename));

        QCOMPARE(url, u"/u/b.png"_s);
        QCOMPARE(server.requests().size(), 1);
        const RecordedRequest& sent = server.requests().first();
        // The token is sent after "Bearer " exactly as given.
        QCOMPARE(sent.header("Authorization"), std::optional(QByteArray("Bearer tok")));
        QVERIFY(sent.header("Content-Type")->startsWith("multipart/form-data; boundary="));
        // No Accept header is sent at all, not even an empty one.
        QCOMPARE(sent.header("Accept"), std::nullopt);
        QVERIFY(sent.body.contains("Content-Type: " + contentType + "\r\n"));
        QVERIFY(
            sent.body.contains("form-data; name=\"file\"; filename=\"" + sentFilename + "\"\r\n"));
        // The file bytes sit between the part header's blank line and the next boundary delimiter,
        // with nothing added.
        QVERIFY(sent.body.contains("\r\n\r\n" + bytes + "\r\n--"));
    }

    // A 200 without a string "url", even with an empty body, becomes kUploadFailed. A "message"
    // list is joined with "، ", so ["a","b"] gives "a، b". A message string is kept as it is, and
    // a non-JSON error page falls back to kUploadFailed.
    void outcomes_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expectedMessage");

        QTest::newRow("200 without url") << 200 << QByteArray(R"({"id":1})") << kUploadFailed;
        QTest::newRow("200 url not a string") << 200 << QByteArray(R"({"url":5})") << kUploadFailed;
        QTest::newRow("200 empty body") << 200 << QByteArray() << kUploadFailed;
        QTest::newRow("400 message list")
            << 400 << QByteArray(R"({"message":["a","b"]})") << u"a، b"_s;
        QTest::newRow("429 keeps the platform's message")
            << 429 << QByteArray(R"({"message":"x"})") << u"x"_s;
        QTest::newRow("413 html page")
            << 413 << QByteArray("<html>too large</html>") << kUploadFailed;
    }

    void outcomes() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, expectedMessage);
        FakePlatformServer server;
        server.route("POST", "/uploads/avatar", FakeReply::json(status, body));
        ApiClient client(http_, server.baseUrl(), kGenerousBounds);

        try {
            test::waitFor(client.uploadImage(u"t"_s, u"avatar"_s, "x", u"a.png"_s));
            QFAIL("the upload should have failed");
        } catch (const ApiException& failure) {
            QCOMPARE(failure.message(), expectedMessage);
            // The status is carried even for a 200 that was rejected for lacking a url.
            QCOMPARE(failure.statusCode(), std::optional(status));
        }
    }

    // A 200 whose body is not JSON at all surfaces nlohmann's parse_error rather than an
    // ApiException.
    void successWithoutJsonPropagates() {
        FakePlatformServer server;
        server.route("POST", "/uploads/avatar", FakeReply::json(200, "<html>"));
        ApiClient client(http_, server.baseUrl(), kGenerousBounds);
        QVERIFY_THROWS_EXCEPTION(
            nlohmann::json::parse_error,
            test::waitFor(client.uploadImage(u"t"_s, u"avatar"_s, "x", u"a.png"_s)));
    }

    // The fault is carried as an int and cast back to Fault at 136. A 600 ms delay is twice
    // kBound.
    void transportFailures_data() {
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("delayMs");
        QTest::addColumn<QString>("expectedMessage");

        QTest::newRow("headers after the bound") << int(Fault::none) << 600 << kUploadTimedOut;
        QTest::newRow("no answer") << int(Fault::neverAnswer) << 0 << kUploadTimedOut;
        QTest::newRow("connection dropped") << int(Fault::dropConnection) << 0 << kNoConnection;
    }

    void transportFailures() {
        QFETCH(int, fault);
        QFETCH(int, delayMs);
        QFETCH(QString, expectedMessage);
        FakePlatformServer server;
        FakeReply reply = FakeReply::json(200, R"({"url":"/late.png"})");
        reply.fault = Fault(fault);
        reply.delay = std::chrono::milliseconds(delayMs);
        server.route("POST", "/uploads/avatar", reply);
        // Only the rows expecting a timeout get the 300 ms bounds; the dropped connection keeps
        // generous bounds, so its failure comes from the fault alone.
        const bool timesOut = expectedMessage == kUploadTimedOut;
        ApiClient client(http_, server.baseUrl(),
                         timesOut ? ApiBounds{kBound, kBound} : kGenerousBounds);

        try {
            test::waitFor(client.uploadImage(u"t"_s, u"avatar"_s, "x", u"a.png"_s));
            QFAIL("the upload should have failed");
        } catch (const ApiException& failure) {
            QCOMPARE(failure.message(), expectedMessage);
            // Transport failures carry no HTTP status.
            QCOMPARE(failure.statusCode(), std::nullopt);
        }
    }

    // The bound covers the body too: a head in time does not buy the body more time.
    void bodyPastTheBoundTimesOut() {
        FakePlatformServer server;
        FakeReply reply = FakeReply::json(200, R"({"url":"/slow.png"})");
        // The head arrives within the bound, but the body comes 600 ms later, past the 300 ms
        // bound.
        reply.bodyDelay = 2 * kBound;
        server.route("POST", "/uploads/avatar", reply);
        ApiClient client(http_, server.baseUrl(), ApiBounds{kBound, kBound});

        try {
            test::waitFor(client.uploadImage(u"t"_s, u"avatar"_s, "x", u"a.png"_s));
            QFAIL("the upload should have timed out");
        } catch (const ApiException& failure) {
            QCOMPARE(failure.message(), kUploadTimedOut);
        }
    }
};

QTEST_GUILESS_MAIN(ImageUploadTest)
#include "tst_image_upload.moc"
