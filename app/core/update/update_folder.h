#pragma once

#include <QString>

namespace korvane {

// The folder the installer is downloaded into, under the given temporary folder; created
// when missing. Where the temporary folder is shared between users the folder is private to
// this user, and one that is a link or belongs to someone else is refused. Throws
// UpdateFailure("download-failed") when the folder cannot be had.
QString ensureUpdateFolder(const QString& tempFolder);

}  // namespace korvane
