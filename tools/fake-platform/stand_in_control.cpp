#include "stand_in_control.h"

using namespace Qt::StringLiterals;

namespace korvane::fake {

namespace {

constexpr QByteArrayView kPrefix = "/stand-in/";
// Shown by the launcher's error lines as the platform's own message.
const QString kUnavailableMessage = u"سرویس موقتاً در دسترس نیست؛ کمی بعد دوباره تلاش کن."_s;

FakeReply plainText(int status, QByteArray text) {
    FakeReply reply = FakeReply::json(status, std::move(text));
    reply.headers = {{"Content-Type", "text/plain; charset=utf-8"}};
    return reply;
}

}  // namespace

FakeReply StandInControl::control(const QByteArray& method, const QByteArray& command) {
    // Each command needs its exact method. A known command sent with another method, or any
    // unknown command, falls through to 404.
    if (method == "GET" && command == "counts") {
        return plainText(200, counts_.table());
    }
    if (method == "POST" && command == "expire-tokens") {
        platform_.state().expireAccessTokens();
        return plainText(200, "expired\n");
    }
    if (method == "POST" && command == "new-day") {
        platform_.state().startNewDay();
        return plainText(200, "new day\n");
    }
    if (method == "POST" && command.startsWith("failures/")) {
        // Drops the nine characters of "failures/", so "failures/stall" passes "stall".
        return switchFailure(command.mid(9));
    }
    return plainText(404, "unknown control\n");
}

FakeReply StandInControl::switchFailure(const QByteArray& name) {
    static const QMap<QByteArray, Failure> kNames = {{"off", Failure::off},
                                                     {"unavailable", Failure::unavailable},
                                                     {"stall", Failure::stall},
                                                     {"wrong-shape", Failure::wrongShape}};
    const auto found = kNames.constFind(name);
    if (found == kNames.constEnd()) {
        return plainText(404, "failures: off, unavailable, stall or wrong-shape\n");
    }
    // The mode stays in force for every later request until another name is posted.
    failure_ = *found;
    return plainText(200, "failures " + name + '\n');
}

FakeReply StandInControl::answer(const RecordedRequest& request,
                                 const std::function<FakeReply()>& normal) {
    const QByteArray path = request.path();
    // Control requests are answered before the failure mode applies and are never counted, so a
    // failing mode can always be switched off again.
    if (path.startsWith(kPrefix)) {
        return control(request.method, path.mid(kPrefix.size()));
    }
    const QString operation = platform_.operationOf(request);
    switch (failure_) {
        case Failure::unavailable:
            counts_.count(operation, Outcome::unavailable);
            return failure(503, kUnavailableMessage);
        case Failure::stall: {
            counts_.count(operation, Outcome::stalled);
            FakeReply stalled;
            stalled.fault = FakeReply::Fault::neverAnswer;
            return stalled;
        }
        case Failure::wrongShape:
            counts_.count(operation, Outcome::wrongShape);
            // Neither the object nor the list of objects any operation answers.
            return FakeReply::json(200, "[42]");
        case Failure::off:
            break;
    }
    // normal is called only when failures are off. Its 401 replies are counted as unauthorised and
    // anything else as answered.
    FakeReply reply = normal();
    counts_.count(operation, reply.status == 401 ? Outcome::unauthorised : Outcome::answered);
    return reply;
}

}  // namespace korvane::fake
