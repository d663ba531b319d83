#pragma once

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTest>

namespace korvane::test {

// Lets the exchanges still open on a manager end before it goes: a reply destroyed with its
// manager never finishes, so the coroutine awaiting it never resumes and its frames leak.
// The fake platform answers well within the bound; what is left after it is aborted.
inline void finishOpenRequests(QNetworkAccessManager& http, int boundMs = 3000) {
    const auto open = [&http] {
        return http.findChildren<QNetworkReply*>(Qt::FindDirectChildrenOnly);
    };
    const auto settled = [&open] { return open().isEmpty(); };
    if (QTest::qWaitFor(settled, boundMs)) {
        return;
    }
    for (const QPointer<QNetworkReply> reply : open()) {
        if (reply != nullptr) {
            reply->abort();
        }
    }
    // An aborted reply finishes at once; the coroutine awaiting it goes on and deletes it.
    static_cast<void>(QTest::qWaitFor(settled, boundMs));
}

}  // namespace korvane::test
