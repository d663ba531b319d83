/*
 * Tests ensureUpdateFolder(parent). It creates parent/KorvaneLauncher-Update with any missing
 * parents, leaves it open only to its owner, returns its path, and reuses the folder on later
 * calls. An existing folder of the caller's own with wider rights is tightened to 0700. A link, a
 * folder owned by another user or a plain file in its place makes it throw UpdateFailure.
 */
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

#include "core/update/update_failure.h"
#include "core/update/update_folder.h"

using korvane::ensureUpdateFolder;

class TestUpdateFolder : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void createsAPrivateFolderWithItsParents() {
        QTemporaryDir temp;
        const QString folder = ensureUpdateFolder(temp.path() + QStringLiteral("/a/b"));
        QCOMPARE(folder, temp.path() + QStringLiteral("/a/b/KorvaneLauncher-Update"));
        struct stat info {};
        // lstat, not stat, so the mode is that of the entry itself even if it were a link. Masking
        // with 0777 leaves only the permission bits.
        QCOMPARE(::lstat(QFile::encodeName(folder).constData(), &info), 0);
        QVERIFY(S_ISDIR(info.st_mode));
        QCOMPARE(info.st_mode & 0777, 0700u);
        // A second call finds it and keeps it.
        QCOMPARE(ensureUpdateFolder(temp.path() + QStringLiteral("/a/b")), folder);
    }

    void tightensAnOwnFolderLeftOpen() {
        QTemporaryDir temp;
        const QString folder = temp.path() + QStringLiteral("/KorvaneLauncher-Update");
        QVERIFY(QDir().mkdir(folder));
        ::chmod(QFile::encodeName(folder).constData(), 0777);
        ensureUpdateFolder(temp.path());
        struct stat info {};
        ::lstat(QFile::encodeName(folder).constData(), &info);
        QCOMPARE(info.st_mode & 0777, 0700u);
    }

    // Someone sharing the temporary folder plants a link to a folder they control.
    void refusesALinkInItsPlace() {
        QTemporaryDir temp;
        QTemporaryDir elsewhere;
        QVERIFY(
            QFile::link(elsewhere.path(), temp.path() + QStringLiteral("/KorvaneLauncher-Update")));
        QVERIFY_THROWS_EXCEPTION(korvane::UpdateFailure, ensureUpdateFolder(temp.path()));
    }

    void refusesAFolderOfAnotherUser() {
        // Handing a folder to another user needs root, so other runs skip.
        if (::geteuid() != 0) {
            QSKIP("only root can hand a folder to another user");
        }
        QTemporaryDir temp;
        const QByteArray folder =
            QFile::encodeName(temp.path() + QStringLiteral("/KorvaneLauncher-Update"));
        QCOMPARE(::mkdir(folder.constData(), 0700), 0);
        // Hands the folder to a different user and group id while keeping mode 0700, so ownership
        // alone must cause the refusal.
        QCOMPARE(::chown(folder.constData(), 65534, 65534), 0);
        QVERIFY_THROWS_EXCEPTION(korvane::UpdateFailure, ensureUpdateFolder(temp.path()));
    }

    void refusesAFileInItsPlace() {
        QTemporaryDir temp;
        QFile file(temp.path() + QStringLiteral("/KorvaneLauncher-Update"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY_THROWS_EXCEPTION(korvane::UpdateFailure, ensureUpdateFolder(temp.path()));
    }
};

QTEST_GUILESS_MAIN(TestUpdateFolder)
#include "tst_update_folder.moc"
