#include "library_controller.h"

namespace korvane {

LibraryController::LibraryController(Session&, HostServices&, QObject* parent) : QObject(parent) {}

QCoro::Task<> LibraryController::stopPlaying() {
    co_return;
}

void LibraryController::dispose() {}

}  // namespace korvane
