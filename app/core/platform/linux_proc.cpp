/*
 * Turns /proc text into the two Linux answers: a hardware JSON object built from cpuinfo and
 * meminfo text, and a scan of a proc folder for a process whose executable lies under a given
 * folder. Both read lines split at their first colon by the two helpers below and share no state.
 * The hardware function takes the file contents as arguments rather than reading /proc itself.
 */
#include "linux_proc.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QList>

#include <cmath>
#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;

namespace korvane::platform {
namespace {

// The value after "name :" on a line of a /proc text file.
QByteArray fieldValue(const QByteArray& line) {
    // Only the first colon splits, so a value that holds colons itself stays whole; a line with no
    // colon gives an empty value.
    const qsizetype colon = line.indexOf(':');
    return colon < 0 ? QByteArray() : line.mid(colon + 1).trimmed();
}

// Trimming lets cpuinfo's tab-padded names ("model name\t: ...") compare equal to the plain name.
QByteArray fieldName(const QByteArray& line) {
    const qsizetype colon = line.indexOf(':');
    return colon < 0 ? QByteArray() : line.left(colon).trimmed();
}

}  // namespace

QByteArray hardwareJsonFromProc(const QByteArray& cpuinfo, const QByteArray& meminfo,
                                const QString& osName) {
    // ordered_json keeps insertion order, so the dump always lists cpu, cores, gpu, ram, os.
    nlohmann::ordered_json answer;
    answer["cpu"] = nullptr;
    int processors = 0;
    for (const QByteArray& line : cpuinfo.split('\n')) {
        const QByteArray name = fieldName(line);
        if (name == "processor") {
            ++processors;
        } else if (name == "model name" && answer["cpu"].is_null()) {
            // Each processor repeats this line; only the first is kept, since later ones meet a
            // cpu that is no longer null.
            answer["cpu"] = QString::fromUtf8(fieldValue(line)).toStdString();
        }
    }
    // No "processor" lines, as with empty cpuinfo, gives null rather than 0.
    answer["cores"] = processors > 0 ? nlohmann::ordered_json(processors) : nullptr;
    answer["gpu"] = nullptr;
    answer["ram"] = nullptr;
    for (const QByteArray& line : meminfo.split('\n')) {
        if (fieldName(line) == "MemTotal") {
            // "MemTotal:  16318452 kB"
            bool ok = false;
            // The value "16318452 kB" splits at spaces and its first part is the number; if it
            // does not parse, ram stays null.
            const qint64 kib = fieldValue(line).split(' ').value(0).toLongLong(&ok);
            if (ok) {
                // kB to GiB at one decimal: 16318452 / 1048576 = 15.5625, times 10 is 155.625,
                // rounded to 156, giving 15.6.
                answer["ram"] = std::round(double(kib) / (1024.0 * 1024.0) * 10.0) / 10.0;
            }
            // Only the first MemTotal line counts.
            break;
        }
    }
    answer["os"] = osName.toStdString();
    return QByteArray::fromStdString(answer.dump());
}

bool anyProcessRunsFromProc(const QString& procRoot, const QString& folder) {
    // The trailing slash keeps "/games/foo" from matching an executable under "/games/foobar".
    const QString prefix = folder.endsWith(u'/') ? folder : folder + u'/';
    QDirIterator processes(procRoot, QDir::Dirs | QDir::NoDotAndDotDot);
    while (processes.hasNext()) {
        processes.next();
        bool isProcess = false;
        // Entries whose names are not numbers are passed over.
        processes.fileName().toInt(&isProcess);
        if (!isProcess) {
            continue;
        }
        // Empty for processes of other users, whose executable cannot be read.
        const QString executable = QFile::symLinkTarget(processes.filePath() + u"/exe"_s);
        if (!executable.isEmpty() && executable.startsWith(prefix, Qt::CaseInsensitive)) {
            return true;
        }
    }
    // Also reached when procRoot cannot be listed, since the iterator then yields nothing.
    return false;
}

}  // namespace korvane::platform
