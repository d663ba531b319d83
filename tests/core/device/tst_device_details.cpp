/*
 * Checks how DeviceSpecs are built. deviceSpecsFrom turns the optional JSON printed by a hardware
 * query, plus RuntimeFacts, into specs; loadOrCreateDeviceId keeps or creates an id in a Prefs
 * file; and collectDeviceSpecs joins both through a FakeProcessRunner. Expected specs start from
 * fallback(), the result when nothing in the output is usable, and with() changes only the fields
 * a row reads successfully.
 */
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "core/device/device_details.h"
#include "core/device/device_id.h"
#include "fake_process_runner.h"
#include "wait_for.h"

using namespace Qt::StringLiterals;
using korvane::DeviceSpecs;

namespace {

// The fields are device id, host name, OS version and a number; that 8 reappears as the fallback
// core count.
const korvane::RuntimeFacts kFacts{u"0123456789abcdef0123456789abcdef"_s, u"host"_s,
                                   u"Debian GNU/Linux 12 (bookworm)"_s, 8};

// The start values, with the fields a row changes given.
DeviceSpecs fallback() {
    // The field order is device id, device name, OS, CPU, cores, RAM and GPU. The CPU gets a fixed
    // placeholder text, RAM is 0 and there is no GPU.
    return {kFacts.deviceId, kFacts.hostName, kFacts.osVersion, u"نامشخص"_s, 8, 0, std::nullopt};
}

// This copies fallback() and applies one row's edits to it.
DeviceSpecs with(std::function<void(DeviceSpecs&)> change) {
    DeviceSpecs specs = fallback();
    change(specs);
    return specs;
}

}  // namespace

class DeviceDetailsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsTheQueryOutput_data() {
        QTest::addColumn<std::optional<QByteArray>>("output");
        QTest::addColumn<DeviceSpecs>("expected");
        // The CRLF around the JSON is tolerated and the CPU text is trimmed. The device name comes
        // from the host name, never from the output, and RAM keeps its fraction.
        QTest::newRow("full answer")
            << std::optional<QByteArray>(
                   "\r\n{\"cpu\":\" Intel(R) Core(TM) i7-10700K CPU @ 3.80GHz \",\"cores\":16,"
                   "\"gpu\":\"NVIDIA GeForce RTX 3070\",\"ram\":31.9,"
                   "\"os\":\"Microsoft Windows 11 Pro\"}\r\n")
            << DeviceSpecs{kFacts.deviceId,
                           u"host"_s,
                           u"Microsoft Windows 11 Pro"_s,
                           u"Intel(R) Core(TM) i7-10700K CPU @ 3.80GHz"_s,
                           16,
                           31.9,
                           u"NVIDIA GeForce RTX 3070"_s};
        // Missing output, non-JSON text, a top-level array and an empty output all give the plain
        // fallback.
        QTest::newRow("no answer") << std::optional<QByteArray>() << fallback();
        QTest::newRow("not JSON") << std::optional<QByteArray>("Get-CimInstance : Access denied")
                                  << fallback();
        QTest::newRow("a list") << std::optional<QByteArray>("[{\"cores\":4}]") << fallback();
        QTest::newRow("empty") << std::optional<QByteArray>("") << fallback();
        // A field of the wrong type stops the reading. Fields read before it are kept and later
        // ones stay at fallback; the rows show the order os, cpu, cores.
        QTest::newRow("cpu a number ends the reading")
            << std::optional<QByteArray>(
                   "{\"os\":\"Windows 10 Home\",\"cpu\":5,\"cores\":4,\"ram\":8,\"gpu\":\"X\"}")
            << with([](DeviceSpecs& s) { s.os = u"Windows 10 Home"_s; });
        QTest::newRow("cores a text ends the reading")
            << std::optional<QByteArray>(
                   "{\"cpu\":\"AMD\",\"cores\":\"4\",\"ram\":8,\"gpu\":\"X\"}")
            << with([](DeviceSpecs& s) { s.cpu = u"AMD"_s; });
        // Null or whitespace-only values keep their fallback.
        QTest::newRow("nulls and blanks fall back")
            << std::optional<QByteArray>(
                   "{\"os\":\"  \",\"cpu\":null,\"cores\":null,\"ram\":null,\"gpu\":\"   \"}")
            << fallback();
        // Cores are clamped to 1..256 and RAM is capped at 4096.
        QTest::newRow("cores 0, ram 5000")
            << std::optional<QByteArray>("{\"cores\":0,\"ram\":5000}") << with([](DeviceSpecs& s) {
                   s.cpuCores = 1;
                   s.ramGb = 4096;
               });
        // Negative RAM keeps the fallback 0.
        QTest::newRow("cores 300, ram below 0")
            << std::optional<QByteArray>("{\"cores\":300,\"ram\":-2}")
            << with([](DeviceSpecs& s) { s.cpuCores = 256; });
        // A huge real clamps to 256 rather than overflowing an int.
        QTest::newRow("cores a real, far out of range")
            << std::optional<QByteArray>("{\"cores\":1e30,\"ram\":15.6}")
            << with([](DeviceSpecs& s) {
                   s.cpuCores = 256;
                   s.ramGb = 15.6;
               });
        // A fractional core count is truncated, not rounded: 6.9 gives 6.
        QTest::newRow("cores truncated") << std::optional<QByteArray>("{\"cores\":6.9}")
                                         << with([](DeviceSpecs& s) { s.cpuCores = 6; });
    }

    void readsTheQueryOutput() {
        QFETCH(std::optional<QByteArray>, output);
        QFETCH(DeviceSpecs, expected);
        QCOMPARE(korvane::deviceSpecsFrom(output, kFacts), expected);
    }

    void textsAreCut_data() {
        QTest::addColumn<QString>("hostName");
        QTest::addColumn<QString>("expected");
        // A surrogate pair counts as two UTF-16 units toward the limit.
        const QString pair = u"\U0001F3AE"_s;  // two UTF-16 units
        // An empty host name is replaced by a fixed default name.
        QTest::newRow("empty host name") << QString() << u"کامپیوتر من"_s;
        // Texts are cut to 200 UTF-16 units.
        QTest::newRow("250 units") << QString(250, u'a') << QString(200, u'a');
        QTest::newRow("200 units stay") << QString(200, u'a') << QString(200, u'a');
        // A pair occupying units 200 and 201 is dropped whole, leaving 199 units instead of a lone
        // surrogate.
        QTest::newRow("pair across the cut")
            << QString(199, u'a') + pair + u"tail"_s << QString(199, u'a');
        // A pair ending exactly at unit 200 fits and is kept.
        QTest::newRow("pair before the cut")
            << QString(198, u'a') + pair + u"tail"_s << QString(198, u'a') + pair;
    }

    void textsAreCut() {
        QFETCH(QString, hostName);
        QFETCH(QString, expected);
        korvane::RuntimeFacts facts = kFacts;
        facts.hostName = hostName;
        // The OS, CPU and GPU texts, each 250 long, are cut the same way as the device name.
        const QByteArray long250 = QByteArray(250, 'c');
        const DeviceSpecs specs = korvane::deviceSpecsFrom(
            "{\"os\":\"" + long250 + "\",\"cpu\":\"" + long250 + "\",\"gpu\":\"" + long250 + "\"}",
            facts);
        QCOMPARE(specs.deviceName, expected);
        QCOMPARE(specs.os, QString(200, u'c'));
        QCOMPARE(specs.cpu, QString(200, u'c'));
        QCOMPARE(specs.gpu, QString(200, u'c'));
    }

    // Any non-empty stored id is kept, even one not in the generated hex form; a missing or empty
    // id is replaced.
    void deviceIdIsKept_data() {
        QTest::addColumn<std::optional<QString>>("stored");
        QTest::addColumn<bool>("keeps");
        QTest::newRow("none stored") << std::optional<QString>() << false;
        QTest::newRow("empty stored") << std::optional<QString>(u""_s) << false;
        QTest::newRow("any other form stays") << std::optional<QString>(u"xyz"_s) << true;
    }

    void deviceIdIsKept() {
        QFETCH(std::optional<QString>, stored);
        QFETCH(bool, keeps);
        QTemporaryDir dir;
        const QString file = dir.filePath(u"prefs.ini"_s);
        const auto prefs = korvane::Prefs::openFile(file);
        if (stored) {
            prefs->setString(u"launcher.deviceId"_s, *stored);
        }
        const QString id = korvane::loadOrCreateDeviceId(*prefs);
        if (keeps) {
            QCOMPARE(id, *stored);
            return;
        }
        // A new id is 32 lowercase hex digits. It is written to the file, so reopening reads it
        // back; a second call returns it; and a fresh file gets a different id.
        QVERIFY2(QRegularExpression(u"^[0-9a-f]{32}$"_s).match(id).hasMatch(), qPrintable(id));
        QCOMPARE(korvane::Prefs::openFile(file)->string(u"launcher.deviceId"_s), id);
        QCOMPARE(korvane::loadOrCreateDeviceId(*prefs), id);
        QVERIFY(korvane::loadOrCreateDeviceId(
                    *korvane::Prefs::openFile(dir.filePath(u"other.ini"_s))) != id);
    }

    // This machine answers through its own query.
    void collectsThisMachine() {
        QTemporaryDir dir;
        const auto prefs = korvane::Prefs::openFile(dir.filePath(u"prefs.ini"_s));
        prefs->setString(u"launcher.deviceId"_s, u"stored-id"_s);
        // The runner answers with fixed output. The RAM of 4 and null GPU go through the same
        // reading, and the id comes from the prefs.
        korvane::test::FakeProcessRunner runner(korvane::test::finishedWith(
            "{\"cpu\":\"Fake CPU\",\"cores\":2,\"gpu\":null,\"ram\":4,\"os\":\"Fake OS\"}"));
        const DeviceSpecs specs =
            korvane::test::waitFor(korvane::collectDeviceSpecs(*prefs, runner));
        QCOMPARE(specs.deviceId, u"stored-id"_s);
        QVERIFY(!specs.os.isEmpty());
        QVERIFY(!specs.deviceName.isEmpty());
        // These checks test only the bounds that the reading rules guarantee.
        QVERIFY(specs.cpuCores >= 1 && specs.cpuCores <= 256);
        QVERIFY(specs.ramGb > 0);
    }
};

QTEST_GUILESS_MAIN(DeviceDetailsTest)
#include "tst_device_details.moc"
