#pragma once

#include <functional>

#include "platform.h"
#include "request_counts.h"

namespace korvane::fake {

// Failures switched on and off while the stand-in runs (by a developer or a soak run), through
// routes on its loopback port that the launcher never calls:
//   POST /stand-in/failures/<off|unavailable|stall|wrong-shape>   how every later answer fails
//   POST /stand-in/expire-tokens   every access token issued so far stops working
//   POST /stand-in/new-day         today's check-in and the missions' claims are open again
//   GET  /stand-in/counts          every request seen, by operation, with its failures
class StandInControl {
public:
    explicit StandInControl(Platform& platform) : platform_(platform) {}

    // Answers a control request itself; any other request fails as switched, or gets what
    // `normal` answers, and is counted.
    FakeReply answer(const RecordedRequest& request, const std::function<FakeReply()>& normal);

private:
    enum class Failure { off, unavailable, stall, wrongShape };

    FakeReply control(const QByteArray& method, const QByteArray& command);
    FakeReply switchFailure(const QByteArray& name);

    Platform& platform_;
    Failure failure_ = Failure::off;
    RequestCounts counts_;
};

}  // namespace korvane::fake
