#include "request_counts.h"

namespace korvane::fake {

void RequestCounts::count(const QString& operation, Outcome outcome) {
    // operator[] inserts a zeroed row the first time an operation is seen.
    Row& row = rows_[operation];
    ++row.requests;
    switch (outcome) {
        // A plain answer counts only as a request.
        case Outcome::answered:
            break;
        case Outcome::unauthorised:
            ++row.unauthorised;
            break;
        case Outcome::unavailable:
            ++row.unavailable;
            break;
        case Outcome::stalled:
            ++row.stalled;
            break;
        case Outcome::wrongShape:
            ++row.wrongShape;
            break;
    }
}

QByteArray RequestCounts::table() const {
    const auto line = [](const QString& name, const Row& row) {
        QByteArray text = name.toUtf8();
        for (const qint64 value :
             {row.requests, row.unauthorised, row.unavailable, row.stalled, row.wrongShape}) {
            text += '\t' + QByteArray::number(value);
        }
        return text + '\n';
    };
    // Header columns follow the order in which line writes the values.
    QByteArray text = "operation\trequests\t401\t503\tstalled\twrong shape\n";
    Row total;
    for (auto it = rows_.cbegin(); it != rows_.cend(); ++it) {
        text += line(it.key(), *it);
        total.requests += it->requests;
        total.unauthorised += it->unauthorised;
        total.unavailable += it->unavailable;
        total.stalled += it->stalled;
        total.wrongShape += it->wrongShape;
    }
    return text + line(QStringLiteral("all"), total);
}

}  // namespace korvane::fake
