/*
 * Finds Steam's install folder. It first runs the registry query that the search carries, and
 * otherwise uses the search's fixed folders. The query's output counts only when the process
 * finished and the path it names is an existing folder. Otherwise, or when there is no query, the
 * first fixed folder that exists is the answer.
 */
#include "steam_path.h"

#include <QFileInfo>

#include "core/platform/steam_registry.h"

namespace korvane {
namespace {

std::optional<QString> existingFolderFromRegOutput(const platform::ProcessResult& result) {
    if (result.end != platform::ProcessResult::End::finished) {
        return std::nullopt;
    }
    std::optional<QString> path =
        platform::steamPathFromRegOutput(QString::fromLocal8Bit(result.standardOutput));
    if (!path || !QFileInfo(*path).isDir()) {
        return std::nullopt;
    }
    // Forward slashes become backslashes, so the path has a single separator style.
    return path->replace(u'/', u'\\');
}

std::optional<QString> firstExistingFolder(const QStringList& folders) {
    for (const QString& folder : folders) {
        if (QFileInfo(folder).isDir()) {
            return folder;
        }
    }
    return std::nullopt;
}

}  // namespace

QCoro::Task<std::optional<QString>> findSteamPath(platform::ProcessRunner& runner,
                                                  platform::SteamSearch search) {
    if (search.registryQuery) {
        const platform::ProcessResult result = co_await runner.run(*search.registryQuery);
        const std::optional<QString> fromRegistry = existingFolderFromRegOutput(result);
        if (fromRegistry) {
            co_return fromRegistry;
        }
    }
    co_return firstExistingFolder(search.fixedFolders);
}

}  // namespace korvane
