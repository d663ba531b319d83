/*
 * Builds and acts on the dashboard's friends card. An AsyncSource runs load, which fetches
 * incoming requests and friends for the page's sign-in. load caches the requests by id for later
 * answers and turns both lists into the map that friendsView describes. Accept and reject go
 * through start, which refuses ids that the last load did not return or that are already busy,
 * marks the id busy, and hands a copy of the request to answer. answer calls the API, shows a
 * toast, asks the page to rebuild the card, and clears the busy mark. The coroutines hold the card
 * and page as QPointers and check them after awaiting, since either may be deleted meanwhile.
 */
#include "friends_card_model.h"

#include <QVariantList>

#include "core/api/api_client.h"
#include "core/api/api_exception.h"
#include "core/async/detached.h"
#include "core/session/authorised_call.h"
#include "features/dashboard/dashboard_model.h"
#include "features/dashboard/dashboard_texts.h"
#include "ui/text/text_helpers.h"

namespace korvane {

namespace texts = dashboard_texts;

namespace {

// Only this many rows are built, while headings count every item. For example, 6 requests give 4
// rows under a heading that shows 6.
constexpr qsizetype kShownRequests = 4;
constexpr qsizetype kShownFriends = 14;
const QString kAcceptIcon = QStringLiteral("person_add_alt_1_rounded");

// For example, kRequestsHeading with count 6 becomes the heading text, then 6 in Persian digits,
// then ")".
QString heading(const QString& start, qsizetype count) {
    return start + toPersianDigits(count) + texts::kHeadingEnd;
}

struct Lists {
    QList<PublicUser> friends;
    QList<FriendRequest> requests;
};

Lists bothLists(QList<PublicUser> friends, QList<FriendRequest> requests) {
    return {std::move(friends), std::move(requests)};
}

}  // namespace

// An empty name is treated like a missing one, so it falls through to the next choice.
QString friendShownName(const PublicUser& user) {
    if (user.displayName && !user.displayName->isEmpty()) {
        return *user.displayName;
    }
    if (user.username && !user.username->isEmpty()) {
        return *user.username;
    }
    return texts::kSomeone;
}

QVariantMap friendsView(const QList<PublicUser>& friends, const QList<FriendRequest>& requests,
                        const QDateTime& now) {
    QVariantList requestRows;
    // QList::first(n) requires n not to exceed the size, so qMin clamps the cap when fewer items
    // arrived.
    for (const FriendRequest& request : requests.first(qMin(requests.size(), kShownRequests))) {
        requestRows.append(QVariantMap{
            {QStringLiteral("id"), request.id},
            {QStringLiteral("name"), friendShownName(request.fromUser)},
            {QStringLiteral("avatarUrl"), request.fromUser.avatarUrl.value_or(QString())},
            {QStringLiteral("timeText"), timeAgo(request.createdAt, now)},
        });
    }
    QVariantList friendChips;
    for (const PublicUser& user : friends.first(qMin(friends.size(), kShownFriends))) {
        friendChips.append(QVariantMap{
            {QStringLiteral("name"), friendShownName(user)},
            {QStringLiteral("avatarUrl"), user.avatarUrl.value_or(QString())},
        });
    }
    QString emptyText;
    // The empty line appears only when both lists are empty; a single pending request hides it.
    if (friends.isEmpty() && requests.isEmpty()) {
        emptyText = texts::kNoFriends;
    }
    return {
        {QStringLiteral("requestsHeading"),
         requests.isEmpty() ? QString() : heading(texts::kRequestsHeading, requests.size())},
        {QStringLiteral("requests"), requestRows},
        {QStringLiteral("friendsHeading"),
         friends.isEmpty() ? QString() : heading(texts::kYourFriendsHeading, friends.size())},
        {QStringLiteral("friends"), friendChips},
        {QStringLiteral("emptyText"), emptyText},
    };
}

// source_ is a child of this card, and each run of the lambda passes a fresh QPointer to this card
// and the current page_ into load.
FriendsCardModel::FriendsCardModel(DashboardModel* page, QObject* parent)
    : QObject(parent),
      page_(page),
      source_(new AsyncSource([this] { return load(QPointer<FriendsCardModel>(this), page_); },
                              this)) {}

QCoro::Task<QVariant> FriendsCardModel::load(QPointer<FriendsCardModel> self,
                                             QPointer<DashboardModel> page) {
    // A page that is already gone yields a default SignIn for both calls.
    const SignIn signIn = DashboardModel::signInOf(page);
    // Both start now; either failing fails the load.
    auto requestsPending = authorised(signIn, &ApiClient::incomingRequests);
    auto friendsPending = authorised(signIn, &ApiClient::friends);
    QList<FriendRequest> requests = co_await std::move(requestsPending);
    QList<PublicUser> friends = co_await std::move(friendsPending);
    const Lists lists = bothLists(std::move(friends), std::move(requests));
    // requests_ is rebuilt wholesale, so ids from an earlier load disappear. If an id appears
    // twice, the later request wins.
    if (self != nullptr) {
        self->requests_.clear();
        for (const FriendRequest& request : lists.requests) {
            self->requests_.insert(request.id, request);
        }
    }
    // The time is taken after both awaits, so timeAgo measures from when the data arrived.
    co_return friendsView(lists.friends, lists.requests, QDateTime::currentDateTime());
}

void FriendsCardModel::accept(const QString& id) {
    startDetached(acceptTask(id));
}

void FriendsCardModel::reject(const QString& id) {
    startDetached(rejectTask(id));
}

QCoro::Task<> FriendsCardModel::acceptTask(const QString& id) {
    return start(id, true);
}

QCoro::Task<> FriendsCardModel::rejectTask(const QString& id) {
    return start(id, false);
}

QCoro::Task<> FriendsCardModel::start(const QString& id, bool accepting) {
    // A row runs one action at a time.
    if (busy_.contains(id) || !requests_.contains(id)) {
        // An already-finished task lets callers of acceptTask or rejectTask still co_await when
        // nothing is started.
        return []() -> QCoro::Task<> { co_return; }();
    }
    // The id is marked busy before answer first suspends, so a second tap while the request runs
    // finds it in busy_ and is ignored.
    setBusy(id, true);
    // QHash::value returns a copy, so a reload that clears requests_ does not touch the request
    // being answered.
    return answer(QPointer<FriendsCardModel>(this), requests_.value(id), accepting);
}

QCoro::Task<> FriendsCardModel::answer(QPointer<FriendsCardModel> self, FriendRequest request,
                                       bool accepting) {
    // This line runs before any suspension, while start's caller is still alive, so reading self
    // here is valid without a null check.
    const QPointer<DashboardModel> page = self->page_;
    try {
        const SignIn signIn = DashboardModel::signInOf(page);
        auto pending = accepting ? authorised(signIn, &ApiClient::acceptRequest, request.id)
                                 : authorised(signIn, &ApiClient::rejectRequest, request.id);
        co_await std::move(pending);
        // Only accepting shows a success toast; a successful reject is silent apart from the
        // rebuild.
        if (accepting && self != nullptr && page != nullptr) {
            page->notify(friendShownName(request.fromUser) + texts::kNowYourFriend,
                         ToastKind::success, kAcceptIcon);
        }
        if (page != nullptr) {
            // friendsChanged rebuilds the friends card, which may destroy this model; that is why
            // self is checked again below.
            page->friendsChanged();
        }
    } catch (const ApiException& e) {
        if (self != nullptr && page != nullptr) {
            page->notify(e.message(), ToastKind::error, QString());
        }
    } catch (...) {
        // Shown to nobody; the row comes back.
    }
    // Placed after the try block, this clears the busy mark after success and after either kind of
    // failure, whenever the card still exists.
    if (self != nullptr) {
        self->setBusy(request.id, false);
    }
}

// removeAll drops every copy of the id. start never appends a duplicate, because a busy id is
// refused.
void FriendsCardModel::setBusy(const QString& id, bool busy) {
    if (busy) {
        busy_.append(id);
    } else {
        busy_.removeAll(id);
    }
    Q_EMIT busyIdsChanged();
}

}  // namespace korvane
