#pragma once

#include <QObject>

#include <exception>

namespace korvane {

// The one refresh in flight, shared by every caller of the same sign-in that waits for it.
class RefreshFlight : public QObject {
    Q_OBJECT

public:
    bool done = false;
    bool result = false;
    std::exception_ptr failure;

Q_SIGNALS:
    void finished();
};

}  // namespace korvane
