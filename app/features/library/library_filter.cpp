/*
 * Selects which library entries a tab and a search text show, and counts entries per store for the
 * tab labels. Results keep the input order.
 */
#include "library_filter.h"

#include <algorithm>

namespace korvane {

using namespace Qt::StringLiterals;

namespace {

bool inTab(const LibraryEntry& entry, LibraryTab tab) {
    switch (tab) {
        case LibraryTab::steam:
            return entry.local.source == u"steam"_s;
        case LibraryTab::epic:
            return entry.local.source == u"epic"_s;
        // The all tab, and any value not listed, lets every entry through.
        case LibraryTab::all:
            break;
    }
    return true;
}

}  // namespace

QList<LibraryEntry> filterEntries(const QList<LibraryEntry>& entries, LibraryTab tab,
                                  const QString& search) {
    // An empty or blank query matches everything. Both the title and the local name are searched,
    // so a game renamed by the platform is still found by its local name.
    const QString query = search.trimmed().toLower();
    QList<LibraryEntry> shown;
    for (const LibraryEntry& entry : entries) {
        if (inTab(entry, tab) && (query.isEmpty() || entry.title().toLower().contains(query) ||
                                  entry.local.name.toLower().contains(query))) {
            shown.append(entry);
        }
    }
    return shown;
}

qsizetype countFrom(const QList<LibraryEntry>& entries, const QString& source) {
    return std::count_if(entries.cbegin(), entries.cend(), [&source](const LibraryEntry& entry) {
        return source.isEmpty() || entry.local.source == source;
    });
}

}  // namespace korvane
