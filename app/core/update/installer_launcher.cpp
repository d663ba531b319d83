#include "installer_launcher.h"

#include <QCoreApplication>
#include <QProcess>

namespace korvane {

bool DetachedInstallerLauncher::startDetached(const QString& program,
                                              const QStringList& arguments) {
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
