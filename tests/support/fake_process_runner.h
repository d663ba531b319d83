#pragma once

#include <QList>

#include "core/platform/process_runner.h"

namespace korvane::test {

// Answers every run with one scripted result and keeps the requests it was given.
class FakeProcessRunner final : public platform::ProcessRunner {
public:
    explicit FakeProcessRunner(platform::ProcessResult answer = {}) : answer_(std::move(answer)) {}

    QCoro::Task<platform::ProcessResult> run(platform::ProcessRequest request) override {
        requests.append(std::move(request));
        // A copy: the coroutine's return moves from what it is given, which would empty the
        // scripted answer for every later run.
        platform::ProcessResult answer = answer_;
        co_return answer;
    }

    QList<platform::ProcessRequest> requests;

private:
    platform::ProcessResult answer_;
};

inline platform::ProcessResult finishedWith(const QByteArray& output) {
    return {platform::ProcessResult::End::finished, output};
}

}  // namespace korvane::test
