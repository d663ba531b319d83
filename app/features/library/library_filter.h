#pragma once

#include <QList>
#include <QString>

#include "features/library/library_entry.h"

namespace korvane {

// The store tabs of the library page.
enum class LibraryTab { all = 0, steam = 1, epic = 2 };

// The entries of the tab whose title or local name holds the search text (trimmed, any letter
// case), in the given order.
QList<LibraryEntry> filterEntries(const QList<LibraryEntry>& entries, LibraryTab tab,
                                  const QString& search);

// How many entries come from the store; `source` empty counts all.
qsizetype countFrom(const QList<LibraryEntry>& entries, const QString& source = {});

}  // namespace korvane
