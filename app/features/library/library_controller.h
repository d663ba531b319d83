#pragma once

#include <QtQml/qqmlregistration.h>
#include <QCoroTask>
#include <QObject>

namespace korvane {

class HostServices;
class Session;

// STAND-IN until the library controller is built: the shell creates it on the library page's
// first showing and keeps it across page switches; at sign-out it awaits stopPlaying, and it
// disposes it before the account summary. The library's own work replaces this file.
class LibraryController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by the shell")

public:
    LibraryController(Session& session, HostServices& services, QObject* parent = nullptr);

    // Ends a tracked game and clears the playing report on the platform; never fails.
    QCoro::Task<> stopPlaying();
    void dispose();
};

}  // namespace korvane
