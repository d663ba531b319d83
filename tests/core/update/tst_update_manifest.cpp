/*
 * Exercises UpdateManifest::tryParse on JSON documents and korvane::compareVersions on version
 * strings. Each parse test starts from validManifest, the smallest document the tests expect to be
 * accepted, then adds, replaces or removes one field. It then checks the fields read back, an
 * empty result, or a thrown ManifestSizeError. Data-driven slots pair a _data function that fills
 * the rows with a body that fetches them by column name, as QtTest requires.
 */
#include <QtTest>

#include "core/update/update_manifest.h"
#include "core/update/update_version.h"

using korvane::UpdateManifest;
using nlohmann::json;

class TestUpdateManifest : public QObject {
    Q_OBJECT

private:
    // Holds the four fields every accepting test needs; the mixed-case sha256 lets
    // readsAWellFormedManifest show that the digest comes back lower-cased, AbC0 becoming abc0.
    static json validManifest() {
        return json{{"version", "0.3.1"},
                    {"url", "https://cdn.example/setup.exe"},
                    {"sha256", "AbC0"},
                    {"signature", "c2ln"}};
    }

private Q_SLOTS:
    void readsAWellFormedManifest() {
        json document = validManifest();
        // A fractional size: the expected 1234 shows the parser drops the fraction instead of
        // rounding 1234.9 up.
        document["size"] = 1234.9;
        // Mixed note entries: only the two strings survive, so the number 7 and the null are
        // skipped rather than turned into text.
        document["notes"] = json::array({"first", 7, "second", nullptr});
        const auto manifest = UpdateManifest::tryParse(document);
        QVERIFY(manifest);
        QCOMPARE(manifest->version, QStringLiteral("0.3.1"));
        QCOMPARE(manifest->url, QStringLiteral("https://cdn.example/setup.exe"));
        QCOMPARE(manifest->sha256, QStringLiteral("abc0"));
        QCOMPARE(manifest->signature, QStringLiteral("c2ln"));
        QCOMPARE(manifest->size, 1234);
        QCOMPARE(manifest->notes, QStringList({QStringLiteral("first"), QStringLiteral("second")}));
    }

    void optionalFieldsFallBack_data() {
        QTest::addColumn<QByteArray>("extra");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<int>("notes");
        // Each row's extra object is merged over the valid manifest; a size of 0 and no notes are
        // what tryParse yields when a field is absent, null or of the wrong shape.
        QTest::newRow("absent") << QByteArray("{}") << qint64(0) << 0;
        QTest::newRow("null size") << QByteArray(R"({"size":null})") << qint64(0) << 0;
        QTest::newRow("notes not a list") << QByteArray(R"({"notes":"text"})") << qint64(0) << 0;
        QTest::newRow("whole size") << QByteArray(R"({"size":100})") << qint64(100) << 0;
    }
    void optionalFieldsFallBack() {
        QFETCH(QByteArray, extra);
        QFETCH(qint64, size);
        QFETCH(int, notes);
        json document = validManifest();
        // update merges keys, so an empty object leaves validManifest unchanged and any key in
        // extra overrides the valid value.
        document.update(json::parse(extra.toStdString()));
        const auto manifest = UpdateManifest::tryParse(document);
        QVERIFY(manifest);
        QCOMPARE(manifest->size, size);
        QCOMPARE(manifest->notes.size(), notes);
    }

    void rejectsMalformedManifests_data() {
        QTest::addColumn<QByteArray>("document");
        const json valid = validManifest();
        // Builds a copy of the valid manifest with one key replaced and serializes it, because the
        // column holds raw bytes that the test body parses again.
        auto with = [&](const char* key, json value) {
            json changed = valid;
            changed[key] = std::move(value);
            return QByteArray::fromStdString(changed.dump());
        };
        auto without = [&](const char* key) {
            json changed = valid;
            changed.erase(key);
            return QByteArray::fromStdString(changed.dump());
        };
        // A top-level array is refused even though its only element is a valid version.
        QTest::newRow("not an object") << QByteArray(R"(["0.3.1"])");
        QTest::newRow("no version") << without("version");
        QTest::newRow("no url") << without("url");
        QTest::newRow("no sha256") << without("sha256");
        QTest::newRow("no signature") << without("signature");
        QTest::newRow("version a number") << with("version", 31);
        // Only https passes; acceptsSchemeInAnyCaseAndBuildSuffix shows the scheme check ignores
        // case.
        QTest::newRow("http url") << with("url", "http://cdn.example/setup.exe");
        QTest::newRow("url that does not parse") << with("url", "https://cdn example/ setup");
        // Versions holding a forward or back slash are refused, as is the empty version in the
        // last row.
        QTest::newRow("version with a path") << with("version", "../../evil");
        QTest::newRow("version with a backslash") << with("version", "1.0\\x");
        QTest::newRow("empty version") << with("version", "");
    }
    void rejectsMalformedManifests() {
        QFETCH(QByteArray, document);
        QVERIFY(!UpdateManifest::tryParse(json::parse(document.toStdString())));
    }

    void acceptsSchemeInAnyCaseAndBuildSuffix() {
        json document = validManifest();
        document["url"] = "HTTPS://cdn.example/setup.exe";
        document["version"] = "0.4.0+build7";
        QVERIFY(UpdateManifest::tryParse(document));
    }

    // Unlike the other wrong-typed optional fields, a size given as text is neither ignored nor
    // turned into an empty result: the failure reaches the caller as ManifestSizeError.
    void sizeThatIsNotANumberFailsTheWholeRead() {
        json document = validManifest();
        document["size"] = "100";
        QVERIFY_THROWS_EXCEPTION(korvane::ManifestSizeError, UpdateManifest::tryParse(document));
    }

    void comparesVersions_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("sign");
        // Every row is compared with 0.3.0 in comparesVersions; sign 1 means the row's version is
        // newer.
        QTest::newRow("newer patch") << QStringLiteral("0.3.1") << 1;
        QTest::newRow("same") << QStringLiteral("0.3.0") << 0;
        QTest::newRow("older") << QStringLiteral("0.2.9") << -1;
        QTest::newRow("build suffix ignored") << QStringLiteral("0.3.0+5") << 0;
        QTest::newRow("fourth part ignored") << QStringLiteral("0.3.0.9") << 0;
        // 0.4 is read as 0.4.0, newer than 0.3.0 in the second part; 0.10.0 is newer because 10 is
        // compared as a number, not as text.
        QTest::newRow("missing part is zero") << QStringLiteral("0.4") << 1;
        QTest::newRow("numeric, not textual") << QStringLiteral("0.10.0") << 1;
        // A part that is not a number counts as 0, so 0.3.x equals 0.3.0; spaces around parts are
        // trimmed before reading.
        QTest::newRow("part not a number is zero") << QStringLiteral("0.3.x") << 0;
        QTest::newRow("parts trimmed") << QStringLiteral(" 0 . 3 . 1 ") << 1;
        // Everything after the plus is dropped before splitting, so 1+0.0.0 reads as 1, that is
        // 1.0.0, newer than 0.3.0.
        QTest::newRow("newer major, suffix first") << QStringLiteral("1+0.0.0") << 1;
    }
    void comparesVersions() {
        QFETCH(QString, version);
        QFETCH(int, sign);
        const int result = korvane::compareVersions(version, QStringLiteral("0.3.0"));
        // Reduces the result to its sign so the rows hold whatever magnitude compareVersions
        // returns; a result of 5 becomes 1, and -2 becomes -1.
        QCOMPARE((result > 0) - (result < 0), sign);
    }
};

QTEST_GUILESS_MAIN(TestUpdateManifest)
#include "tst_update_manifest.moc"
