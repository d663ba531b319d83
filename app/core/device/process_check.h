#pragma once

#include <QCoroTask>
#include <QString>

namespace korvane {

// Whether any running process was started from `folder` or a folder below it. Never fails:
// any failure answers false.
QCoro::Task<bool> isAnyProcessRunningFrom(QString folder);

}  // namespace korvane
