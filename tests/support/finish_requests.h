#pragma once

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTest>

namespace korvane::test {

// Waits until no exchange is open under `owner` (a network manager, or an object whose
// manager is its child): every request started so far has been answered and read. "Nothing
// more happens" checks wait for this rather than for a stretch of time. False when some are
// still open after the bound.
[[nodiscard]] inline bool allAnswered(const QObject& owner, int boundMs = 10000) {
    return QTest::qWaitFor([&owner] { return owner.findChildren<QNetworkReply*>().isEmpty(); },
                           boundMs);
}

// Lets the exchanges still open on a manager end before it goes: a reply destroyed with its
// manager never finishes, so the coroutine awaiting it never resumes and its frames leak.
// The fake platform answers well within the bound; what is left after it is aborted.
inline void finishOpenRequests(QNetworkAccessManager& http, int boundMs = 3000) {
    if (allAnswered(http, boundMs)) {
        return;
    }
    for (const QPointer<QNetworkReply> reply : http.findChildren<QNetworkReply*>()) {
        if (reply != nullptr) {
            reply->abort();
        }
    }
    // An aborted reply finishes at once; the coroutine awaiting it goes on and deletes it.
    static_cast<void>(allAnswered(http, boundMs));
}

}  // namespace korvane::test
