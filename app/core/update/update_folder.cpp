/*
 * Creates the installer's download folder under the temporary folder. Any step that fails throws
 * UpdateFailure("download-failed").
 */
#include "update_folder.h"

#include <QDir>

#include "update_failure.h"

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace korvane {
namespace {

void fail() {
    throw UpdateFailure(QStringLiteral("download-failed"));
}

}  // namespace

QString ensureUpdateFolder(const QString& tempFolder) {
    const QString folder = tempFolder + QStringLiteral("/KorvaneLauncher-Update");
    if (!QDir().mkpath(tempFolder)) {
        fail();
    }
#ifdef Q_OS_UNIX
    const QByteArray path = QFile::encodeName(folder);
    // An existing entry is accepted here; the lstat check below decides whether it may be used.
    if (::mkdir(path.constData(), S_IRWXU) != 0 && errno != EEXIST) {
        fail();
    }
    struct stat info {};
    // lstat does not follow a link, so a symlink fails S_ISDIR. The chmod resets an existing
    // folder of this user to owner-only access.
    if (::lstat(path.constData(), &info) != 0 || !S_ISDIR(info.st_mode) ||
        info.st_uid != ::geteuid() || ::chmod(path.constData(), S_IRWXU) != 0) {
        fail();
    }
#else
    // The per-user temporary folder is already private.
    if (!QDir().mkpath(folder)) {
        fail();
    }
#endif
    return folder;
}

}  // namespace korvane
