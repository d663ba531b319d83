#pragma once

#include <QCoroTask>

#include <exception>
#include <functional>

namespace korvane {

// Runs a task nobody waits for. Whatever it throws goes to onFailure and never reaches the
// event loop; without onFailure the failure is dropped.
void startDetached(QCoro::Task<> task, std::function<void(std::exception_ptr)> onFailure = {});

}  // namespace korvane
