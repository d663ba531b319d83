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
    QTest::qWaitFor([&] { return open().isEmpty(); }, boundMs);
    for (const QPointer<QNetworkReply> reply : open()) {
        if (reply != nullptr) {
            reply->abort();
        }
    }
    QTest::qWaitFor([&] { return open().isEmpty(); }, boundMs);
}

}  // namespace korvane::test
