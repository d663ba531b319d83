#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

namespace korvane::fake {

// How the stand-in answered, for counting.
enum class Outcome { answered, unauthorised, unavailable, stalled, wrongShape };

// Every request the stand-in saw, by operation, with the failures it answered.
class RequestCounts {
public:
    void count(const QString& operation, Outcome outcome);
    // One line per operation, sorted, with a header and a total line; columns separated by tabs.
    QByteArray table() const;

private:
    struct Row {
        qint64 requests = 0;
        qint64 unauthorised = 0;
        qint64 unavailable = 0;
        qint64 stalled = 0;
        qint64 wrongShape = 0;
    };
    QMap<QString, Row> rows_;
};

}  // namespace korvane::fake
