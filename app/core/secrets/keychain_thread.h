#pragma once

class QThread;

namespace korvane {

// The one thread every credential-store job is made, run and finished on. The keychain library
// queues all jobs in one object made on the thread of the first job, and the system keyring
// answers on the event loop of the thread that asked; the window's thread may be held up for a
// whole frame, so the jobs live here. Started on first use; it ends with the application.
QThread* keychainThread();

}  // namespace korvane
