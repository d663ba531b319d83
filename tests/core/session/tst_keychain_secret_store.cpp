#include <QTest>

#include <wait_for.h>

#include <vector>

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
            requireKeychainOrSkip();
            return;
        }
        QVERIFY(written);
        QCOMPARE(read, std::optional(token));

        QVERIFY(test::waitFor(store.remove(key)));
        QCOMPARE(test::waitFor(store.read(key)), std::nullopt);
        // Removing what is gone is no failure.
        QVERIFY(test::waitFor(store.remove(key)));
    }

    // Calls started together each get their own answer, also from a store made after another
    // one went (the keychain's job queue outlives every store).
    void answersCallsStartedTogether() {
        const QString service = u"Korvane Games Launcher Test"_s;
        const QStringList keys = {u"launcher.a"_s, u"launcher.b"_s, u"launcher.c"_s};
        {
            KeychainSecretStore first(service);
            std::vector<QCoro::Task<bool>> writes;
            for (const QString& key : keys) {
                writes.push_back(first.write(key, key + u"-value"_s));
            }
            for (QCoro::Task<bool>& written : writes) {
                if (!test::waitFor(std::move(written))) {
                    requireKeychainOrSkip();
                    return;
                }
            }
        }
        KeychainSecretStore second(service);
        std::vector<QCoro::Task<std::optional<QString>>> reads;
        for (const QString& key : keys) {
            reads.push_back(second.read(key));
        }
        for (std::size_t i = 0; i < reads.size(); ++i) {
            QCOMPARE(test::waitFor(std::move(reads[i])),
                     std::optional(keys.at(qsizetype(i)) + u"-value"_s));
        }
        for (const QString& key : keys) {
            QVERIFY(test::waitFor(second.remove(key)));
        }
    }

private:
    static void requireKeychainOrSkip() {
        if (qEnvironmentVariable("KORVANE_REQUIRE_KEYCHAIN") == u"1"_s) {
            QFAIL("the credential store is unavailable");
        }
        QSKIP("no credential store on this machine");
    }
};

QTEST_GUILESS_MAIN(KeychainSecretStoreTest)
#include "tst_keychain_secret_store.moc"
