#include <QTest>

#include <wait_for.h>

#include "core/secrets/keychain_secret_store.h"

using namespace korvane;
using namespace Qt::StringLiterals;

// Against the real credential store. CI sets KORVANE_REQUIRE_KEYCHAIN=1, so a missing store
// fails there instead of skipping.
class KeychainSecretStoreTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void writesReadsAndRemoves() {
        KeychainSecretStore store(u"Korvane Games Launcher Test"_s);
        const QString key = u"launcher.refreshToken"_s;
        // Real tokens are long; some stores cap the size of one entry.
        const QString token = u"eyJ"_s + QString(2400, u'x') + u"ۍ"_s;

        const bool written = test::waitFor(store.write(key, token));
        std::optional<QString> read;
        try {
            read = test::waitFor(store.read(key));
        } catch (const SecretStoreError&) {
            if (qEnvironmentVariable("KORVANE_REQUIRE_KEYCHAIN") == u"1"_s) {
                QFAIL("the credential store is unavailable");
            }
            QSKIP("no credential store on this machine");
        }
        QVERIFY(written);
        QCOMPARE(read, std::optional(token));

        QVERIFY(test::waitFor(store.remove(key)));
        QCOMPARE(test::waitFor(store.read(key)), std::nullopt);
        // Removing what is gone is no failure.
        QVERIFY(test::waitFor(store.remove(key)));
    }
};

QTEST_GUILESS_MAIN(KeychainSecretStoreTest)
#include "tst_keychain_secret_store.moc"
