/*
 * Tests the update signature pieces: verifyEd25519 against published vectors and against generated
 * keys, the layout of signedUpdateMessage's text, and Sha256Stream fed in pieces. The last slot
 * points setUpdateCryptoFolder at folders without a working crypto library, shows that both
 * verification and hashing then refuse, and restores the default with an empty folder. Each
 * Ed25519TestKey holds its own key pair, as the other-key row needs, so signatures are made while
 * the test runs.
 */
#include <QtTest>

#include "core/update/sha256_stream.h"
#include "core/update/update_crypto.h"
#include "core/update/update_signature.h"
#include "ed25519_test_key.h"

using korvane::setUpdateCryptoFolder;
using korvane::Sha256Stream;
using korvane::signedUpdateMessage;
using korvane::verifyEd25519;

namespace {

// verifyEd25519 takes keys and signatures as Base64 text, so the hex vectors are converted first.
QString hexToBase64(const char* hex) {
    return QString::fromLatin1(QByteArray::fromHex(hex).toBase64());
}

// Feeds the data in two pieces, the first byte and then the rest, so a match with a one-shot hash
// shows incremental adds combine correctly; data must hold at least one byte. finishHex returns
// empty text when the library is missing.
QString sha256Hex(const QByteArray& data) {
    Sha256Stream stream;
    stream.add(data.first(1));
    stream.add(data.sliced(1));
    return stream.finishHex();
}

}  // namespace

class TestUpdateSignature : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The first three test vectors of RFC 8032, section 7.1.
    void verifiesRfc8032Vectors_data() {
        QTest::addColumn<QString>("publicKey");
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QString>("signature");
        QTest::newRow("test 1")
            << hexToBase64("d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a")
            << QByteArray()
            << hexToBase64(
                   "e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e06522"
                   "4901555fb8821590a33bacc61e39701cf9b46bd25bf5f0595bbe246551"
                   "41438e7a100b");
        QTest::newRow("test 2")
            << hexToBase64("3d4017c3e843895a92b70aa74d1b7ebc9c982ccf2ec4968cc0cd55f12af4660c")
            << QByteArray::fromHex("72")
            << hexToBase64(
                   "92a009a9f0d4cab8720e820b5f642540a2b27b5416503f8fb3762223eb"
                   "db69da085ac1e43e15996e458f3613d0f11d8c387b2eaeb4302aeeb00d"
                   "291612bb0c00");
        QTest::newRow("test 3")
            << hexToBase64("fc51cd8e6218a1a38da47ed00230f0580816ed13ba3303ac5deb911548908025")
            << QByteArray::fromHex("af82")
            << hexToBase64(
                   "6291d657deec24024827e69c3abe01a30ce548a284743a445e3680d7db"
                   "5ac3ac18ff9b538d16f290ae67f760984dc6594a7c15e9716ed28dc027"
                   "beceea1ec40a");
    }
    void verifiesRfc8032Vectors() {
        QFETCH(QString, publicKey);
        QFETCH(QByteArray, message);
        QFETCH(QString, signature);
        QVERIFY(verifyEd25519(publicKey, message, signature));
        // Appending one byte must break the signature, so the check covers the message itself and
        // not only the key and signature format.
        QVERIFY(!verifyEd25519(publicKey, message + 'x', signature));
    }

    void signedTextIsTagVersionBarAndLowerCaseDigest() {
        // Version and digest follow the tag, which already ends in a bar, joined by a bar, and the
        // digest is lower-cased: ABCdef becomes abcdef.
        QCOMPARE(signedUpdateMessage("korvane-launcher-v1|", QStringLiteral("0.3.1"),
                                     QStringLiteral("ABCdef")),
                 QByteArray("korvane-launcher-v1|0.3.1|abcdef"));
    }

    void refusesAnythingButTheSignedText_data() {
        QTest::addColumn<QString>("publicKey");
        QTest::addColumn<QByteArray>("message");
        QTest::addColumn<QString>("signature");
        QTest::addColumn<bool>("valid");

        const korvane::test::Ed25519TestKey key;
        const korvane::test::Ed25519TestKey otherKey;
        // Same shape as signedUpdateMessage's output: tag, bar, version, bar, digest.
        const QByteArray signedText = "tag|0.3.1|aa";
        const QString signature = key.signBase64(signedText);
        QByteArray flipped = QByteArray::fromBase64(signature.toLatin1());
        // Flips the lowest bit of byte 10 of the decoded signature, keeping its length and valid
        // Base64 so only the content is wrong.
        flipped[10] = static_cast<char>(flipped[10] ^ 1);

        QTest::newRow("genuine") << key.publicKeyBase64() << signedText << signature << true;
        QTest::newRow("other version")
            << key.publicKeyBase64() << QByteArray("tag|0.3.2|aa") << signature << false;
        QTest::newRow("flipped bit") << key.publicKeyBase64() << signedText
                                     << QString::fromLatin1(flipped.toBase64()) << false;
        QTest::newRow("other key")
            << otherKey.publicKeyBase64() << signedText << signature << false;
        QTest::newRow("signature not Base64")
            << key.publicKeyBase64() << signedText << QStringLiteral("not base64!") << false;
        // left(63) drops the last byte of the 64-byte signature, which must be refused instead of
        // padded.
        QTest::newRow("short signature")
            << key.publicKeyBase64() << signedText
            << QString::fromLatin1(QByteArray::fromBase64(signature.toLatin1()).left(63).toBase64())
            << false;
        // Thirty-one bytes, one short of a 32-byte Ed25519 public key.
        QTest::newRow("short key") << QString::fromLatin1(QByteArray(31, 'k').toBase64())
                                   << signedText << signature << false;
        // A null key string gives false rather than an error.
        QTest::newRow("empty key") << QString() << signedText << signature << false;
    }
    void refusesAnythingButTheSignedText() {
        QFETCH(QString, publicKey);
        QFETCH(QByteArray, message);
        QFETCH(QString, signature);
        QFETCH(bool, valid);
        QCOMPARE(verifyEd25519(publicKey, message, signature), valid);
    }

    // The digest and the check live in a library opened at first use; without it no digest is
    // made and nothing verifies.
    void refusesWithoutTheCryptoLibrary_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QByteArray>("strayFile");
        // An empty folder column stands for the fresh empty temporary directory made in the body.
        QTest::newRow("no library") << QString() << QByteArray();
        // A file with the library's name but arbitrary content must fail to load, not crash the
        // check.
        QTest::newRow("not a library") << QString() << QByteArray("not a library");
        QTest::newRow("library without the functions")
            << QStringLiteral(KORVANE_LIBRARY_WITHOUT_CHECKS_DIR) << QByteArray();
    }
    void refusesWithoutTheCryptoLibrary() {
        QFETCH(QString, folder);
        QFETCH(QByteArray, strayFile);
        const korvane::test::Ed25519TestKey key;
        const QByteArray signedText = "tag|0.3.1|aa";
        const QString signature = key.signBase64(signedText);
        const QString digest = QString::fromLatin1(
            QCryptographicHash::hash(signedText, QCryptographicHash::Sha256).toHex());
        // Baseline checks before switching folders prove the key, signature and digest are good,
        // so later failures come from the folder alone.
        QVERIFY(verifyEd25519(key.publicKeyBase64(), signedText, signature));
        QCOMPARE(sha256Hex(signedText), digest);

        const QTemporaryDir empty;
        QVERIFY(empty.isValid());
        if (folder.isEmpty()) {
            folder = empty.path();
        }
        if (!strayFile.isEmpty()) {
            QFile file(QDir(folder).filePath(QStringLiteral(KORVANE_CRYPTO_LIBRARY_FILE)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(strayFile);
        }
        // The earlier calls succeeded with the default folder, so the failures that follow show
        // the new folder takes effect even after the library was first used.
        setUpdateCryptoFolder(folder);
        const bool verified = verifyEd25519(key.publicKeyBase64(), signedText, signature);
        const QString withoutLibrary = sha256Hex(signedText);
        // Resets before any QVERIFY: a failing QVERIFY returns at once, and without the reset the
        // remaining rows and slots would run against the broken folder.
        setUpdateCryptoFolder(QString());
        QVERIFY(!verified);
        QVERIFY(withoutLibrary.isEmpty());
        // With the default folder restored, verification and hashing work again, so the switch can
        // be undone.
        QVERIFY(verifyEd25519(key.publicKeyBase64(), signedText, signature));
        QCOMPARE(sha256Hex(signedText), digest);
    }
};

QTEST_GUILESS_MAIN(TestUpdateSignature)
#include "tst_update_signature.moc"
