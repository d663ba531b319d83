#pragma once

#include <chrono>

#include "core/api/api_client.h"

namespace korvane::test {

// Bounds on the platform's answers for every test that does not test the bounds themselves: the
// fake platform answers in milliseconds, and a loaded machine must never run into them.
inline constexpr ApiBounds kGenerousBounds{std::chrono::seconds(10), std::chrono::seconds(10)};

}  // namespace korvane::test
