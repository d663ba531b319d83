/*
 * Exercises the profile edit tab (dirty tracking, saving the name and bio, picking and uploading
 * an avatar or banner) and the overview helpers for membership text, tier cards and account chips.
 * EditFixture holds a page over a profile named "Ali" and attaches the edit tab to it. Tests drive
 * the tab and compare the fake server's requests, toasts, summary refreshes and session state.
 * Uploads read the path stored in f.picked; an empty value stands for a cancelled pick. The
 * failure rows turn that path into a regular, growing, removed, unreadable, pipe or folder entry.
 */
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <sys/stat.h>

#include "core/records/score_records.h"
#include "features/profile/edit_tab_model.h"
#include "features/profile/overview_tab_model.h"
#include "profile_fixture.h"

using namespace korvane;
using namespace korvane::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Success toasts for a saved profile, a changed avatar and a changed banner.
const QString kSaved = u"پروفایل ذخیره شد"_s;
const QString kAvatarChanged = u"عکس پروفایل عوض شد"_s;
const QString kBannerChanged = u"بنر عوض شد"_s;

// The page and its edit tab over a held profile named "Ali" without a bio.
struct EditFixture : ProfileFixture {
    // Declared before tab and attached in the constructor, once both exist.
    ProfilePageModel page{services()};
    EditTabModel tab;

    EditFixture() : ProfileFixture(profileNamed("Ali")) { tab.setPage(&page); }

    // A picked file of `size` bytes in a folder of its own.
    QString pickedFile(const QString& name, qint64 size = 4) {
        // The folder name contains a space, so upload() can check that only the file's base name
        // goes out.
        QDir(dir.path()).mkpath(u"My Pictures"_s);
        const QString path = dir.filePath(u"My Pictures/"_s + name);
        QFile file(path);
        // resize extends the new file with zero bytes up to size; if it cannot be made, qFatal
        // aborts the whole run.
        if (!file.open(QIODevice::WriteOnly) || !file.resize(size)) {
            qFatal("cannot write the picked file");
        }
        return path;
    }
};

}  // namespace

class ProfileTabsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void dirty_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("bio");
        QTest::addColumn<bool>("dirty");

        // Dirty compares trimmed text with the stored values, so these rows count as unchanged.
        QTest::newRow("as stored") << u"Ali"_s << QString() << false;
        // A whitespace-only bio counts as no bio.
        QTest::newRow("spaces around") << u"  Ali  "_s << u" \n"_s << false;
        QTest::newRow("name changed") << u"Alia"_s << QString() << true;
        QTest::newRow("bio written") << u"Ali"_s << u"x"_s << true;
    }

    void dirty() {
        QFETCH(QString, name);
        QFETCH(QString, bio);
        EditFixture f;
        QCOMPARE(f.tab.name(), u"Ali"_s);
        QVERIFY(!f.tab.dirty());
        f.tab.setName(name);
        f.tab.setBio(bio);
        QFETCH(bool, dirty);
        QCOMPARE(f.tab.dirty(), dirty);
        // reset restores the stored name and the empty bio.
        f.tab.reset();
        QCOMPARE(f.tab.name(), u"Ali"_s);
        QCOMPARE(f.tab.bio(), QString());
        QVERIFY(!f.tab.dirty());
    }

    // Both trimmed texts are sent, also an empty one; the saved profile reaches the page and the
    // session (the shell's user card follows it) and the fields keep their text.
    void save() {
        EditFixture f;
        f.server.route("PATCH", "/profile/me",
                       FakeReply::json(200, profileAnswer("Ali Reza", "ali", "")));
        // The request carries "Ali Reza" and an empty bio: the blank bio is sent, not left out.
        f.tab.setName(u"  Ali Reza "_s);
        f.tab.setBio(u"  "_s);
        QVERIFY(f.tab.dirty());
        QSignalSpy saving(&f.tab, &EditTabModel::savingChanged);
        test::waitFor(f.tab.saveTask());

        QCOMPARE(f.server.requestLines(),
                 QList<QByteArray>{R"(PATCH /profile/me {"displayName":"Ali Reza","bio":""})"});
        // savingChanged fires once when saving starts and once when it ends.
        QCOMPARE(saving.size(), 2);
        QVERIFY(!f.tab.saving());
        QCOMPARE(f.page.name(), u"Ali Reza"_s);
        QCOMPARE(f.session.displayName(), u"Ali Reza"_s);
        QCOMPARE(f.summaryRefreshes, 1);
        // The field keeps its untrimmed text, and it is not dirty because its trimmed form equals
        // the newly stored name.
        QCOMPARE(f.tab.name(), u"  Ali Reza "_s);
        QVERIFY(!f.tab.dirty());
        QCOMPARE(f.toasts, (QList<Toasted>{{kSaved, ToastKind::success, QString()}}));
    }

    // A refused save toasts the server's message, stays dirty and leaves the session name and
    // summary alone.
    void failedSave() {
        EditFixture f;
        f.server.route("PATCH", "/profile/me",
                       FakeReply::json(400, R"({"message":"نام نمایشی حداکثر ۴۰ حرف است"})"));
        f.tab.setName(u"Alia"_s);
        test::waitFor(f.tab.saveTask());
        QCOMPARE(
            f.toasts,
            (QList<Toasted>{{u"نام نمایشی حداکثر ۴۰ حرف است"_s, ToastKind::error, QString()}}));
        QVERIFY(f.tab.dirty());
        QVERIFY(!f.tab.saving());
        QCOMPARE(f.session.displayName(), u"Ali"_s);
        QCOMPARE(f.summaryRefreshes, 0);
    }

    // The picked file goes up under its own name only, with the type its extension names;
    // then only the one image field is changed.
    void upload_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<QByteArray>("patch");
        QTest::addColumn<QString>("toast");

        // An upper-case extension still maps to image/jpeg.
        QTest::newRow("avatar") << u"avatar"_s << u"pic.JPG"_s << QByteArray("image/jpeg")
                                << QByteArray(R"({"avatarUrl":"/uploads/files/x1"})")
                                << kAvatarChanged;
        QTest::newRow("banner") << u"banner"_s << u"wide.webp"_s << QByteArray("image/webp")
                                << QByteArray(R"({"bannerUrl":"/uploads/files/x1"})")
                                << kBannerChanged;
    }

    void upload() {
        QFETCH(QString, kind);
        QFETCH(QString, file);
        EditFixture f;
        FakeReply stored = FakeReply::json(200, R"({"url":"/uploads/files/x1"})");
        // The delay keeps the upload running, so uploading() can be seen holding the kind.
        stored.delay = 100ms;
        // Each kind uploads to its own path.
        f.server.route("POST", "/uploads/" + kind.toLatin1(), stored);
        f.server.route("PATCH", "/profile/me", FakeReply::json(200, profileAnswer("Ali")));
        f.picked = f.pickedFile(file);

        QStringList uploadingSeen;
        QObject watching;
        // watching is the connection's context, so the connection ends with this test.
        connect(&f.tab, &EditTabModel::uploadingChanged, &watching,
                [&] { uploadingSeen.append(f.tab.uploading()); });
        auto running = f.tab.pickAndUploadTask(kind);
        test::waitFor(std::move(running));
        QVERIFY(uploadingSeen.contains(kind));
        QVERIFY(f.tab.uploading().isEmpty());

        QCOMPARE(f.server.requests().size(), 2);
        const RecordedRequest& upload = f.server.requests().at(0);
        QFETCH(QByteArray, type);
        // The multipart part names only the base file name; no folder part reaches the body.
        QVERIFY(upload.body.contains("name=\"file\"; filename=\"" + file.toUtf8() + "\"\r\n"));
        QVERIFY(upload.body.contains("Content-Type: " + type + "\r\n"));
        QVERIFY(!upload.body.contains("My Pictures"));
        QFETCH(QByteArray, patch);
        // The second request patches only the image field for this kind, with the URL the upload
        // returned.
        QCOMPARE(f.server.requestLines().at(1), "PATCH /profile/me " + patch);
        QCOMPARE(f.summaryRefreshes, 1);
        QFETCH(QString, toast);
        QCOMPARE(f.toasts, (QList<Toasted>{{toast, ToastKind::success, u"image_rounded"_s}}));
    }

    // Cancelling, a refused upload, a file over 20 MB (also one that grows once the upload
    // started), a file that cannot be read (no regular file, no permission, removed once picked)
    // and an answer that is no platform failure: only the refused upload and the refused files
    // are toasted, each with its own reason; every case ends the upload.
    void uploadFailures_data() {
        QTest::addColumn<QString>("file");  // how the picked file is made; empty: cancelled
        QTest::addColumn<qint64>("size");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("requests");
        QTest::addColumn<QString>("toast");  // empty: none

        const QString tooLarge = u"حجم تصویر نباید بیشتر از ۲۰ مگابایت باشد"_s;
        const QString unreadable = u"این فایل خوانده نمی\u200Cشود"_s;
        // One byte over 20 MiB.
        const qint64 overLimit = 20 * 1024 * 1024 + 1;
        // No picked file: nothing is sent and nothing is toasted.
        QTest::newRow("cancelled")
            << QString() << qint64(0) << 200 << QByteArray() << 0 << QString();
        QTest::newRow("refused") << u"regular"_s << qint64(4) << 413
                                 << QByteArray(R"({"message":"فایل بزرگ است"})") << 1
                                 << u"فایل بزرگ است"_s;
        QTest::newRow("over 20 MB")
            << u"regular"_s << overLimit << 200 << QByteArray() << 0 << tooLarge;
        // The file is small when picked and grows once the upload starts, so the limit must hold
        // against what is actually read.
        QTest::newRow("grows past 20 MB once the upload started")
            << u"grows"_s << overLimit << 200 << QByteArray() << 0 << tooLarge;
        QTest::newRow("pipe") << u"pipe"_s << qint64(4) << 200 << QByteArray() << 0 << unreadable;
        QTest::newRow("folder") << u"folder"_s << qint64(0) << 200 << QByteArray() << 0
                                << unreadable;
        QTest::newRow("no permission")
            << u"unreadable"_s << qint64(4) << 200 << QByteArray() << 0 << unreadable;
        QTest::newRow("removed once picked")
            << u"removed"_s << qint64(4) << 200 << QByteArray() << 0 << unreadable;
        // A 200 answer that is not JSON: the upload is sent, and the failure propagates as an
        // exception without a toast.
        QTest::newRow("not JSON") << u"regular"_s << qint64(4) << 200 << QByteArray("<html>") << 1
                                  << QString();
    }

    void uploadFailures() {
        QFETCH(QString, file);
        QFETCH(qint64, size);
        QFETCH(int, status);
        QFETCH(QByteArray, answer);
        EditFixture f;
        // Routed for every row; only rows expecting a request reach it.
        f.server.route("POST", "/uploads/avatar", FakeReply::json(status, answer));
        QFile writer;
        if (file == u"regular"_s) {
            f.picked = f.pickedFile(u"pic.png"_s, size);
        } else if (file == u"grows"_s || file == u"removed"_s) {
            f.picked = f.pickedFile(u"pic.png"_s);
            const QString path = *f.picked;
            const bool grows = file == u"grows"_s;
            // uploadingChanged fires when the upload starts, after the pick, so the file is grown
            // or removed before it is read.
            QObject::connect(&f.tab, &EditTabModel::uploadingChanged, &f.tab, [path, size, grows] {
                if (grows) {
                    QFile(path).resize(size);
                } else {
                    QFile::remove(path);
                }
            });
        } else if (file == u"pipe"_s) {
            f.picked = f.dir.filePath(u"pic.png"_s);
            // A named pipe is no regular file.
            QCOMPARE(::mkfifo(QFile::encodeName(*f.picked).constData(), 0600), 0);
            // A writer that stays open: a reader of the pipe would wait for its end for good.
            writer.setFileName(*f.picked);
            QVERIFY(writer.open(QIODevice::ReadWrite | QIODevice::Unbuffered));
            QCOMPARE(writer.write("data"), 4);
        } else if (file == u"folder"_s) {
            f.picked = f.dir.filePath(u"pic.png"_s);
            QVERIFY(QDir(f.dir.path()).mkdir(u"pic.png"_s));
        } else if (file == u"unreadable"_s) {
            f.picked = f.pickedFile(u"pic.png"_s, size);
            // Leaves the owner only write permission, so a normal user cannot open the file for
            // reading.
            QVERIFY(QFile::setPermissions(*f.picked, QFileDevice::WriteOwner));
            if (QFile(*f.picked).open(QIODevice::ReadOnly)) {
                // Permissions bind no administrator: a regular file whose every read fails.
                f.picked = u"/proc/self/mem"_s;
            }
        }
        auto running = f.tab.pickAndUploadTask(u"avatar"_s);
        // The task must finish within 60 s, so a read that blocks fails here instead of hanging
        // waitFor.
        QTRY_VERIFY_WITH_TIMEOUT(running.isReady(), 60000);
        try {
            test::waitFor(std::move(running));
        } catch (const std::exception&) {
            // Not the platform's failure: it propagates without a toast.
        }
        QFETCH(int, requests);
        QFETCH(QString, toast);
        QCOMPARE(f.server.requests().size(), requests);
        const QList<Toasted> expected = toast.isEmpty()
                                            ? QList<Toasted>()
                                            : QList<Toasted>{{toast, ToastKind::error, QString()}};
        QCOMPARE(f.toasts, expected);
        // Every row, failed or cancelled, ends with no kind uploading and no summary refresh.
        QVERIFY(f.tab.uploading().isEmpty());
        QCOMPARE(f.summaryRefreshes, 0);
    }

    void membership_data() {
        QTest::addColumn<qint64>("secondsAgo");  // -1: no creation time
        QTest::addColumn<QString>("text");

        QTest::newRow("3 days") << qint64(3 * 86400) << u"عضو از ۳ روز پیش"_s;
        // 61 days reads as two months.
        QTest::newRow("2 months") << qint64(61 * 86400) << u"عضو از ۲ ماه پیش"_s;
        // Ten seconds reads as just now.
        QTest::newRow("just now") << qint64(10) << u"عضو از همین الان"_s;
        // Without a creation time the text is empty.
        QTest::newRow("none") << qint64(-1) << QString();
    }

    void membership() {
        QFETCH(qint64, secondsAgo);
        const QDateTime now = QDateTime::currentDateTimeUtc();
        const std::optional<QDateTime> created =
            secondsAgo < 0 ? std::nullopt : std::optional(now.addSecs(-secondsAgo));
        QTEST(membershipText(created, now), "text");
    }

    void tierCard_data() {
        QTest::addColumn<QByteArray>("summary");
        QTest::addColumn<QString>("title");
        QTest::addColumn<double>("progress");
        QTest::addColumn<QString>("next");

        // Without a next tier, progress is full and the top-tier text is shown.
        QTest::newRow("top tier")
            << QByteArray(
                   R"({"totalPoints":9000,"tier":{"id":"legendary","label":"افسانه‌ای"}})")
            << u"رده\u200Cی افسانه‌ای"_s << 1.0 << u"بالاترین رده"_s;
        // A next tier without a points figure shows zero points to it; progress is then left
        // unchecked, marked by -1.
        QTest::newRow("next without points")
            << QByteArray(
                   R"({"totalPoints":10,"tier":{"id":"bronze","label":"برنز"},"nextTier":{"label":"نقره"}})")
            << u"رده\u200Cی برنز"_s << -1.0 << u"۰ امتیاز تا نقره"_s;
    }

    void tierCard() {
        QFETCH(QByteArray, summary);
        const QVariantMap view =
            tierCardView(ScoreSummary::fromJson(nlohmann::json::parse(summary)));
        QTEST(view.value(u"title"_s).toString(), "title");
        QTEST(view.value(u"next"_s).toString(), "next");
        QFETCH(double, progress);
        if (progress >= 0) {
            QCOMPARE(view.value(u"progress"_s).toDouble(), progress);
        }
    }

    // Chips take their platform's label, icon and colour; an unknown platform shows its raw id.
    void chips() {
        UserProfile profile = UserProfile::fromJson(nlohmann::json::parse(
            R"({"gameAccounts":[{"id":"g1","platform":"steam","handle":"ali_s"}],
                "socialAccounts":[{"id":"s1","platform":"twitch","handle":"ali_t"},
                                  {"id":"s2","platform":"myspace","handle":"ali_m"}]})"));
        // The fixture is built directly over this profile, and the page is built from its
        // services.
        ProfileFixture f(profile);
        ProfilePageModel page(f.services());
        OverviewTabModel overview;
        overview.setPage(&page);
        const QVariantMap steam = overview.gameAccounts().value(0).toMap();
        QCOMPARE(steam.value(u"label"_s).toString(), u"استیم"_s);
        // The colour is given as ARGB with full alpha.
        QCOMPARE(steam.value(u"color"_s).value<QColor>(), QColor(0xFF66C0F4));
        QCOMPARE(steam.value(u"handle"_s).toString(), u"ali_s"_s);
        const QVariantList social = overview.socialAccounts();
        QCOMPARE(social.size(), 2);
        QCOMPARE(social.at(0).toMap().value(u"label"_s).toString(), u"توییچ"_s);
        const QVariantMap unknown = social.at(1).toMap();
        QCOMPARE(unknown.value(u"label"_s).toString(), u"myspace"_s);
        QCOMPARE(unknown.value(u"icon"_s).toString(), u"link_rounded"_s);
        // known marks a platform without its own label, icon and colour.
        QCOMPARE(unknown.value(u"known"_s).toBool(), false);
    }
};

// Runs without a GUI application; the moc include is needed for the Q_OBJECT class in this .cpp.
QTEST_GUILESS_MAIN(ProfileTabsTest)
#include "tst_profile_tabs.moc"
