/*
 * Starts the downloaded installer as a detached process with all three standard streams on the
 * null device. Ends the client by asking the event loop to exit with the given code.
 */
#include "installer_launcher.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>

namespace korvane {

bool DetachedInstallerLauncher::startDetached(const QString& program,
                                              const QStringList& arguments) {
#ifndef Q_OS_WIN
    // A downloaded file runs only once it may be executed.
    QFile installer(program);
    // Only the owner's execute bit is added; the file's other permission bits are kept.
    if (!installer.setPermissions(installer.permissions() | QFile::ExeOwner)) {
        return false;
    }
#endif
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    return process.startDetached();
}

void DetachedInstallerLauncher::exitClient(int exitCode) {
    QCoreApplication::exit(exitCode);
}

}  // namespace korvane
