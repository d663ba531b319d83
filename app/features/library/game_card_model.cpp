/*
 * Backs the library grid: each row is one LibraryEntry, and each role is a value that entry's card
 * shows. show() swaps in a new entry list and playing key. If the keys match the old list in the
 * same order, it signals a data change across all rows so existing delegates stay. Any other list
 * resets the model. data() derives every role on demand from the entry, the stored API base and
 * the playing key, using the game_card_values helpers. roleNames() gives the names QML uses.
 */
#include "game_card_model.h"

#include <algorithm>

#include "features/library/game_card_values.h"
#include "features/library/library_texts.h"

namespace korvane {

using namespace Qt::StringLiterals;

namespace {

// The four-iterator std::equal also compares lengths. Only keys are compared, so an entry whose
// title, size or cover changed still counts as the same game. For example, [steam:1, epic:a]
// against [steam:1] is false and forces a reset.
bool sameGames(const QList<LibraryEntry>& a, const QList<LibraryEntry>& b) {
    return std::equal(
        a.cbegin(), a.cend(), b.cbegin(), b.cend(),
        [](const LibraryEntry& x, const LibraryEntry& y) { return x.key() == y.key(); });
}

}  // namespace

GameCardModel::GameCardModel(QString apiBaseUrl, QObject* parent)
    : QAbstractListModel(parent), apiBaseUrl_(std::move(apiBaseUrl)) {}

void GameCardModel::show(QList<LibraryEntry> entries, const QString& playingKey) {
    // The rows are the same games, but their shown values (title, size, playing state) may differ.
    // That is why every row is announced as changed.
    if (sameGames(entries, entries_)) {
        entries_ = std::move(entries);
        playingKey_ = playingKey;
        // With an empty list there is no row to announce, and index(-1) would be invalid.
        if (!entries_.isEmpty()) {
            Q_EMIT dataChanged(index(0), index(int(entries_.size()) - 1));
        }
        return;
    }
    beginResetModel();
    entries_ = std::move(entries);
    playingKey_ = playingKey;
    endResetModel();
}

const LibraryEntry* GameCardModel::entryAt(int row) const {
    // Rows outside the list, including row -1 from an invalid index, give nullptr. Callers test
    // for this instead of indexing.
    return row >= 0 && row < entries_.size() ? &entries_[row] : nullptr;
}

int GameCardModel::rowCount(const QModelIndex& parent) const {
    // The list is flat, so any valid parent has no children.
    return parent.isValid() ? 0 : int(entries_.size());
}

QVariant GameCardModel::data(const QModelIndex& index, int role) const {
    const LibraryEntry* entry = entryAt(index.row());
    if (!entry) {
        return {};
    }
    // key() always contains ':', so it never matches the empty playing key used when nothing
    // plays.
    const bool playing = entry->key() == playingKey_;
    switch (role) {
        case KeyRole:
            return entry->key();
        case TitleRole:
            return entry->title();
        case StoreRole:
            // Any source other than "steam" is shown as Epic.
            return entry->local.source == u"steam"_s ? library_texts::kSteam : library_texts::kEpic;
        case SizeRole:
            return formatSize(entry->local.sizeBytes);
        case CoverRole:
            // Without a platform record there is no cover path, so the card falls back to its
            // letter.
            return coverUrl(entry->game ? entry->game->coverImageUrl : std::nullopt, apiBaseUrl_);
        case LetterRole:
            return fallbackLetter(entry->title());
        case PersianPatchRole:
            return entry->game && entry->game->hasPersianPatch;
        case GamePageRole:
            return entry->game.has_value();
        case PlayingRole:
            return playing;
        case RunLabelRole:
            return playing ? library_texts::kRunning : library_texts::kRun;
        default:
            return {};
    }
}

QHash<int, QByteArray> GameCardModel::roleNames() const {
    return {{KeyRole, "key"},
            {TitleRole, "title"},
            {StoreRole, "store"},
            {SizeRole, "sizeText"},
            {CoverRole, "cover"},
            {LetterRole, "letter"},
            {PersianPatchRole, "persianPatch"},
            {GamePageRole, "hasGamePage"},
            {PlayingRole, "playing"},
            {RunLabelRole, "runLabel"}};
}

}  // namespace korvane
