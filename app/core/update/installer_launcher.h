#pragma once

#include <QString>
#include <QStringList>

namespace korvane {

// Starts the verified installer and ends the client. An interface so tests start nothing.
class InstallerLauncher {
public:
    virtual ~InstallerLauncher() = default;

    // Starts the program detached, with no standard streams; false when it could not start.
    virtual bool startDetached(const QString& program, const QStringList& arguments) = 0;
    virtual void exitClient(int exitCode) = 0;
};

// The real one: a detached process and the end of the event loop.
class DetachedInstallerLauncher final : public InstallerLauncher {
public:
    bool startDetached(const QString& program, const QStringList& arguments) override;
    void exitClient(int exitCode) override;
};

}  // namespace korvane
