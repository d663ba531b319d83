/*
 * Tests ProfilePageModel over ProfileFixture, which records toasts, opened addresses and summary
 * refreshes. It covers the starting state from the session's profile and load and retry errors. It
 * also covers the friend and follow counts that arrive after the load, a sign-out while the load
 * is held, and a save racing an older load. The remaining tests check the header name and public
 * address, which banner addresses are accepted, tab selection, and the banner's dot offsets.
 */
#include <QSignalSpy>
#include <QTest>

#include "features/profile/banner_art.h"
#include "profile_fixture.h"

using namespace korvane;
using namespace korvane::test;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// A failed answer whose message field the page is expected to show as its error.
const QByteArray kFailure = R"({"message":"سرور در دسترس نیست"})";

}  // namespace

class ProfilePageTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The page starts from the session's profile; an error view shows only while none is held.
    void loadStates_data() {
        // held: the session already has a profile; status: the load's HTTP status; the remaining
        // columns give the expected state after the load.
        QTest::addColumn<bool>("held");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("hasProfile");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("error");

        const QString failure = u"سرور در دسترس نیست"_s;
        QTest::newRow("held, loaded") << true << 200 << true << u"Ali New"_s << QString();
        QTest::newRow("held, failed") << true << 500 << true << u"Ali Old"_s << failure;
        QTest::newRow("none, loaded") << false << 200 << true << u"Ali New"_s << QString();
        // With no held profile and a failed load, the page has no profile and shows a fallback
        // name, which the session also reports.
        QTest::newRow("none, failed") << false << 500 << false << u"گیمر"_s << failure;
    }

    void loadStates() {
        QFETCH(bool, held);
        QFETCH(int, status);
        ProfileFixture f(held ? std::optional(profileNamed("Ali Old")) : std::nullopt);
        f.server.route(
            "GET", "/profile/me",
            FakeReply::json(status, status == 200 ? profileAnswer("Ali New") : kFailure));
        ProfilePageModel page(f.services());
        // Before the load returns, hasProfile reflects only the profile the session already held.
        QCOMPARE(page.hasProfile(), held);

        test::waitFor(page.loadTask());
        QFETCH(bool, hasProfile);
        QFETCH(QString, name);
        QFETCH(QString, error);
        QCOMPARE(page.hasProfile(), hasProfile);
        QCOMPARE(page.name(), name);
        QCOMPARE(page.errorMessage(), error);
        // In every row the session's display name follows the name the page shows.
        QCOMPARE(f.session.displayName(), name);
    }

    // A retry keeps the error view until a load succeeds.
    void retryKeepsErrorUntilSuccess() {
        ProfileFixture f;
        f.server.route("GET", "/profile/me", FakeReply::json(500, kFailure));
        ProfilePageModel page(f.services());
        test::waitFor(page.loadTask());
        QCOMPARE(page.errorMessage(), u"سرور در دسترس نیست"_s);

        // The route is switched to success before the retry, so the retry's answer loads a
        // profile.
        f.server.route("GET", "/profile/me", FakeReply::json(200, profileAnswer("Ali")));
        // Every state the page passes through before the profile arrives keeps the error.
        bool errorLeftEarly = false;
        // Sets the flag if, at any change signal, the page has neither a profile nor an error,
        // meaning the error cleared before the profile arrived.
        const auto watch = [&] {
            errorLeftEarly =
                errorLeftEarly || (!page.hasProfile() && page.errorMessage().isEmpty());
        };
        // The connections use this object as context, so they end when it leaves scope at the end
        // of the test.
        QObject watching;
        connect(&page, &ProfilePageModel::errorChanged, &watching, watch);
        connect(&page, &ProfilePageModel::profileChanged, &watching, watch);
        auto retry = page.loadTask();
        // Right after the retry starts, the old error is still shown.
        QCOMPARE(page.errorMessage(), u"سرور در دسترس نیست"_s);
        test::waitFor(std::move(retry));
        QVERIFY(!errorLeftEarly);
        QVERIFY(page.hasProfile());
        QVERIFY(page.errorMessage().isEmpty());
    }

    // The load finishes before the counts; without a user name no follow counts are asked for,
    // and a failed count keeps its previous value.
    void counts_data() {
        QTest::addColumn<QByteArray>("username");
        QTest::addColumn<int>("followStatus");
        QTest::addColumn<qint64>("followers");
        QTest::addColumn<qint64>("following");

        // A 200 gives 12 followers and 3 following; a 500 leaves both at 0; with no user name, no
        // /follow request is made and both stay 0.
        QTest::newRow("user name") << QByteArray("ali") << 200 << qint64(12) << qint64(3);
        QTest::newRow("counts fail") << QByteArray("ali") << 500 << qint64(0) << qint64(0);
        QTest::newRow("no user name") << QByteArray() << 200 << qint64(0) << qint64(0);
    }

    void counts() {
        QFETCH(QByteArray, username);
        QFETCH(int, followStatus);
        ProfileFixture f;
        f.server.route("GET", "/profile/me", FakeReply::json(200, profileAnswer("Ali", username)));
        FakeReply follow =
            FakeReply::json(followStatus, R"({"followersCount":12,"followingCount":3})");
        // The follow and friends answers are delayed 100 ms, so the profile load finishes first
        // and the counts read 0 right after it.
        follow.delay = 100ms;
        f.server.route("GET", "/follow/ali/counts", follow);
        FakeReply friends = FakeReply::json(200, R"([{"username":"a"},{"username":"b"}])");
        friends.delay = 100ms;
        f.server.route("GET", "/friends", friends);
        ProfilePageModel page(f.services());

        test::waitFor(page.loadTask());
        QCOMPARE(page.friendCount(), 0);
        QCOMPARE(page.followersCount(), 0);
        // Two entries in the friends answer give a friend count of 2 in every row, with or without
        // a user name.
        QTRY_COMPARE(page.friendCount(), 2);
        QFETCH(qint64, followers);
        QFETCH(qint64, following);
        QTRY_COMPARE(page.followersCount(), followers);
        QCOMPARE(page.followingCount(), following);
        bool askedFollow = false;
        for (const RecordedRequest& request : f.server.requests()) {
            askedFollow = askedFollow || request.path().startsWith("/follow/");
        }
        QCOMPARE(askedFollow, !username.isEmpty());
    }

    // A profile answered after its sign-in ended starts no counts: the stand-in sees nothing
    // after the sign-out, the public follow counts included.
    void profileAnsweredAfterSignOutSendsNothingMore() {
        ProfileFixture f;
        FakeReply held = FakeReply::json(200, profileAnswer("Ali"));
        // A held reply stays unanswered until release(), so the sign-out below happens while the
        // load is in flight.
        held.held = true;
        f.server.route("GET", "/profile/me", held);
        ProfilePageModel page(f.services());
        auto load = page.loadTask();
        QTRY_COMPARE_WITH_TIMEOUT(f.server.requests().size(), 1, 30000);

        test::waitFor(f.session.signOut());
        // The profile answer is released only after the sign-out has finished.
        f.server.release();
        test::waitFor(std::move(load));

        QVERIFY(allAnswered(f.http));
        // The one request is the profile load itself; no count or follow request followed the late
        // answer.
        QCOMPARE(f.server.requests().size(), 1);
        QCOMPARE(f.requestsTo("/profile/me"), 1);
    }

    // A saved profile reaches the session and refreshes the summary; an older load that answers
    // after it does not put the old profile back.
    void savedProfileWinsOverOlderLoad() {
        ProfileFixture f(profileNamed("Ali"));
        FakeReply slow = FakeReply::json(200, profileAnswer("Ali Stale"));
        // The load's answer is delayed 150 ms, so it arrives after the save made on the next
        // lines.
        slow.delay = 150ms;
        f.server.route("GET", "/profile/me", slow);
        ProfilePageModel page(f.services());
        QSignalSpy sessionChanges(&f.session, &Session::changed);

        auto load = page.loadTask();
        page.setProfile(profileNamed("Ali Saved"));
        QCOMPARE(page.name(), u"Ali Saved"_s);
        QCOMPARE(f.session.displayName(), u"Ali Saved"_s);
        // The save updates the session and asks for one summary refresh before any answer arrives.
        QCOMPARE(f.summaryRefreshes, 1);
        test::waitFor(std::move(load));
        QCOMPARE(page.name(), u"Ali Saved"_s);
        QCOMPARE(f.session.displayName(), u"Ali Saved"_s);
        // One session change, from the save; the stale answer that came later changed nothing.
        QCOMPARE(sessionChanges.size(), 1);

        // A load started after the save shows its answer.
        test::waitFor(page.loadTask());
        // The same slow route answers again, and this load, started after the save, is shown.
        QCOMPARE(page.name(), u"Ali Stale"_s);
    }

    // A profile saved after the page went still reaches the session and the summary.
    void savedProfileAfterPageWent() {
        ProfileFixture f(profileNamed("Ali"));
        auto* page = new ProfilePageModel(f.services());
        // The QPointer is null once the page is deleted; the saved profile is still expected to
        // update the session and refresh the summary.
        const QPointer<ProfilePageModel> gone(page);
        delete page;
        deliverSavedProfile(gone, f.services(), profileNamed("Ali Saved"));
        QCOMPARE(f.session.displayName(), u"Ali Saved"_s);
        QCOMPARE(f.summaryRefreshes, 1);
    }

    void header_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");  // empty: no website action

        // The display name wins over the user name; with only a user name, that becomes the name
        // and its space, slash, ? and # are percent-encoded in the address while the dots stay;
        // with neither, a fallback name and no public action.
        QTest::newRow("display name") << QByteArray(R"({"displayName":"علی","username":"ali"})")
                                      << u"علی"_s << onWebsite(u"/@ali"_s);
        QTest::newRow("user name only") << QByteArray("{\"username\":\"a b/?#..\"}")
                                        << u"a b/?#.."_s << onWebsite(u"/@a%20b%2F%3F%23.."_s);
        QTest::newRow("neither") << QByteArray(R"({"displayName":""})") << u"گیمر"_s << QString();
    }

    void header() {
        QFETCH(QByteArray, answer);
        ProfileFixture f(UserProfile::fromJson(nlohmann::json::parse(answer)));
        ProfilePageModel page(f.services());
        QFETCH(QString, name);
        QFETCH(QString, address);
        QCOMPARE(page.name(), name);
        QCOMPARE(page.canOpenPublic(), !address.isEmpty());
        page.openPublicProfile();
        QCOMPARE(f.opened, address.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl(address)});
        if (!address.isEmpty()) {
            // Comparing the fully encoded string checks the exact encoding, which comparing QUrl
            // objects alone might not.
            QCOMPARE(f.opened.first().toString(QUrl::FullyEncoded), address);
        }
    }

    void bannerAddress_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");  // empty: the painted banner

        // An https address is kept as given; a path starting with "/" is shown ending in that
        // path; another scheme or no address leaves the banner address empty, so the painted
        // banner is used.
        QTest::newRow("absolute") << u"https://cdn.example/b.png"_s
                                  << u"https://cdn.example/b.png"_s;
        QTest::newRow("stored path") << u"/uploads/files/b.png"_s << u"/uploads/files/b.png"_s;
        QTest::newRow("other scheme") << u"httpx://cdn.example/b.png"_s << QString();
        QTest::newRow("none") << QString() << QString();
    }

    void bannerAddress() {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        UserProfile profile;
        if (!stored.isEmpty()) {
            profile.bannerUrl = stored;
        }
        ProfileFixture f(profile);
        ProfilePageModel page(f.services());
        QCOMPARE(page.bannerUrl().isEmpty(), shown.isEmpty());
        QVERIFY(page.bannerUrl().toString().endsWith(shown));
    }

    void tabs() {
        ProfileFixture f;
        ProfilePageModel page(f.services());
        // Seven tabs; selecting 1 gives "edit", 6 gives "security", and 9, past the last, falls
        // back to "overview".
        QCOMPARE(page.tabLabels(),
                 (QStringList{u"نمای کلی"_s, u"ویرایش"_s, u"حساب\u200Cهای بازی"_s,
                              u"شبکه\u200Cها"_s, u"حریم خصوصی"_s, u"امتیاز و توکن"_s, u"امنیت"_s}));
        QSignalSpy changes(&page, &ProfilePageModel::tabChanged);
        page.selectTab(1);
        QCOMPARE(page.tabKey(), u"edit"_s);
        page.selectTab(1);
        // Selecting the tab that is already selected emits no second change.
        QCOMPARE(changes.size(), 1);
        page.selectTab(6);
        QCOMPARE(page.tabKey(), u"security"_s);
        page.selectTab(9);
        QCOMPARE(page.tabKey(), u"overview"_s);
    }

    void bannerDots() {
        // Offsets start at 14 and step by 26; the next ones, 196 and 118, would pass the widths
        // 190 and 100, so the lists stop at 170 and 92.
        QCOMPARE(bannerDotOffsets(190), (QList<double>{14, 40, 66, 92, 118, 144, 170}));
        QCOMPARE(bannerDotOffsets(100), (QList<double>{14, 40, 66, 92}));
    }
};

QTEST_GUILESS_MAIN(ProfilePageTest)
#include "tst_profile_page.moc"
