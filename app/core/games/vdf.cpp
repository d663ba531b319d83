#include "vdf.h"

#include <QHash>

#include <optional>
#include <vector>

namespace korvane {
namespace detail {

struct VdfTree {
    struct Entry {
        QStringView key;
        QStringView text;
        qsizetype block = -1;  // a nested block when not negative
        qsizetype next = -1;   // the next entry of the same block, while reading
        quint32 tag = 0;       // a digest of the key that settles most comparisons
    };
    struct Block {
        qsizetype begin = 0;  // into `entries` once reading is done
        qsizetype count = 0;
        qsizetype first = -1;  // while reading
        qsizetype last = -1;
        // Built once a block is large enough that scanning its keys costs more.
        QHash<QStringView, qsizetype> positions;
    };
    // Keys and texts point into the text, or into `unescaped` for tokens with escapes.
    QString text;
    std::vector<QString> unescaped;
    // Kept flat, so no nesting depth can exhaust the stack when reading or freeing, and each
    // block's entries lie side by side once reading is done.
    std::vector<Entry> entries;
    std::vector<Block> blocks;
};

}  // namespace detail

namespace {

using detail::VdfTree;

constexpr qsizetype kIndexedBlockSize = 64;

// Length and end characters: enough to tell most keys of a block apart without comparing them,
// which matters as every entry read is checked against its block's keys.
inline quint32 keyTag(QStringView key) {
    if (key.isEmpty()) {
        return 0;
    }
    return quint32(key.size()) << 16 ^ key.front().unicode() ^ quint32(key.back().unicode()) << 5;
}

inline bool sameKey(const VdfTree::Entry& entry, quint32 tag, QStringView key) {
    return entry.tag == tag && entry.key == key;
}

// The position of `key` within a block whose entries lie side by side, or -1.
qsizetype findKey(const VdfTree& tree, const VdfTree::Block& block, QStringView key) {
    if (block.count >= kIndexedBlockSize) {
        return block.positions.value(key, -1);
    }
    const quint32 tag = keyTag(key);
    for (qsizetype i = 0; i < block.count; ++i) {
        if (sameKey(tree.entries[size_t(block.begin + i)], tag, key)) {
            return i;
        }
    }
    return -1;
}

const VdfTree::Entry& entryAt(const VdfTree& tree, qsizetype block, qsizetype index) {
    return tree.entries[size_t(tree.blocks[size_t(block)].begin + index)];
}

// Puts each block's entries side by side, in the order they were first set.
void gatherBlocks(VdfTree& tree) {
    std::vector<VdfTree::Entry> gathered(tree.entries.size());
    qsizetype begin = 0;
    for (VdfTree::Block& block : tree.blocks) {
        block.begin = begin;
        qsizetype at = 0;
        for (qsizetype i = block.first; i >= 0; i = tree.entries[size_t(i)].next) {
            gathered[size_t(begin + at)] = tree.entries[size_t(i)];
            if (block.count >= kIndexedBlockSize) {
                block.positions[gathered[size_t(begin + at)].key] = at;
            }
            ++at;
        }
        begin += block.count;
    }
    tree.entries = std::move(gathered);
}

class Reader {
public:
    explicit Reader(VdfTree& tree) : tree_(tree), text_(tree.text) {}

    void read() {
        // About one entry for every 24 characters and a handful of blocks in a manifest: spares
        // most regrowth.
        tree_.entries.reserve(size_t(text_.size() / 24));
        tree_.blocks.reserve(8);
        open_.reserve(8);
        tree_.blocks.emplace_back();
        open_.push_back(0);
        const qsizetype length = text_.size();
        qsizetype at = 0;
        while (at < length) {
            const QChar c = text_[at];
            if (c == u'"') {
                QStringView token;
                at = readToken(at + 1, token);
                takeToken(token);
            } else if (c == u'{') {
                openBlock();
                ++at;
            } else if (c == u'}') {
                if (open_.size() > 1) {
                    open_.pop_back();
                }
                pendingKey_.reset();
                ++at;
            } else if (c == u'/' && at + 1 < length && text_[at + 1] == u'/') {
                at = text_.indexOf(u'\n', at + 2);
                if (at < 0) {
                    at = length;
                }
            } else {
                ++at;
            }
        }
    }

private:
    qsizetype plainRunEnd(qsizetype at) const {
        const qsizetype length = text_.size();
        while (at < length && text_[at] != u'"' && text_[at] != u'\\') {
            ++at;
        }
        return at;
    }

    // Reads a quoted token whose text starts at `at`; returns the position after its closing
    // quote (or the end of the text when it has none).
    qsizetype readToken(qsizetype at, QStringView& token) {
        const qsizetype length = text_.size();
        qsizetype plain = plainRunEnd(at);
        // Most tokens hold no escape and stay a view of the text.
        if (plain >= length || text_[plain] == u'"') {
            token = text_.sliced(at, plain - at);
            return plain >= length ? length : plain + 1;
        }
        QString unescaped = text_.sliced(at, plain - at).toString();
        at = plain;
        while (at < length && text_[at] != u'"') {
            // A backslash: an escape, or itself when it ends the text.
            if (at + 1 >= length) {
                unescaped.append(u'\\');
                at = length;
                break;
            }
            const QChar escaped = text_[at + 1];
            unescaped.append(escaped == u'n'   ? QChar(u'\n')
                             : escaped == u't' ? QChar(u'\t')
                                               : escaped);
            plain = plainRunEnd(at + 2);
            unescaped.append(text_.sliced(at + 2, plain - at - 2));
            at = plain;
        }
        // Moving a text keeps its characters where they are, so views of it stay valid.
        tree_.unescaped.push_back(std::move(unescaped));
        token = tree_.unescaped.back();
        return at >= length ? length : at + 1;
    }

    void takeToken(QStringView token) {
        if (!pendingKey_) {
            pendingKey_ = token;
            return;
        }
        setEntry(open_.back(), *pendingKey_, token, -1);
        pendingKey_.reset();
    }

    void openBlock() {
        const qsizetype parent = open_.back();
        qsizetype block = -1;  // a block without a key (or inside one) is read and dropped
        if (pendingKey_ && parent >= 0) {
            block = qsizetype(tree_.blocks.size());
            tree_.blocks.emplace_back();
            setEntry(parent, *pendingKey_, QStringView(), block);
        }
        open_.push_back(block);
        pendingKey_.reset();
    }

    // The entry of `key` in a block being read, or -1.
    qsizetype entryOf(const VdfTree::Block& block, QStringView key, quint32 tag) const {
        if (block.count >= kIndexedBlockSize) {
            return block.positions.value(key, -1);
        }
        for (qsizetype i = block.first; i >= 0; i = tree_.entries[size_t(i)].next) {
            if (sameKey(tree_.entries[size_t(i)], tag, key)) {
                return i;
            }
        }
        return -1;
    }

    void setEntry(qsizetype blockIndex, QStringView key, QStringView text, qsizetype child) {
        if (blockIndex < 0) {
            return;
        }
        VdfTree::Block& block = tree_.blocks[size_t(blockIndex)];
        const quint32 tag = keyTag(key);
        const qsizetype existing = entryOf(block, key, tag);
        if (existing >= 0) {
            // A repeated key takes the new value in the first one's place.
            tree_.entries[size_t(existing)].text = text;
            tree_.entries[size_t(existing)].block = child;
            return;
        }
        const qsizetype added = qsizetype(tree_.entries.size());
        tree_.entries.push_back({key, text, child, -1, tag});
        if (block.last >= 0) {
            tree_.entries[size_t(block.last)].next = added;
        } else {
            block.first = added;
        }
        block.last = added;
        ++block.count;
        if (block.count == kIndexedBlockSize) {
            for (qsizetype i = block.first; i >= 0; i = tree_.entries[size_t(i)].next) {
                block.positions.insert(tree_.entries[size_t(i)].key, i);
            }
        } else if (block.count > kIndexedBlockSize) {
            block.positions.insert(key, added);
        }
    }

    VdfTree& tree_;
    QStringView text_;
    std::vector<qsizetype> open_;  // indices of open blocks; -1 for a dropped one
    std::optional<QStringView> pendingKey_;
};

}  // namespace

qsizetype VdfBlock::size() const {
    return tree_->blocks[size_t(block_)].count;
}

QStringView VdfBlock::keyAt(qsizetype index) const {
    return entryAt(*tree_, block_, index).key;
}

bool VdfBlock::isBlockAt(qsizetype index) const {
    return entryAt(*tree_, block_, index).block >= 0;
}

QStringView VdfBlock::textAt(qsizetype index) const {
    return entryAt(*tree_, block_, index).text;
}

VdfBlock VdfBlock::blockAt(qsizetype index) const {
    return VdfBlock(tree_, entryAt(*tree_, block_, index).block);
}

qsizetype VdfBlock::indexOf(QStringView key) const {
    return findKey(*tree_, tree_->blocks[size_t(block_)], key);
}

VdfBlock parseVdf(const QString& text) {
    auto tree = std::make_shared<VdfTree>();
    // Shares the text's buffer rather than copying it.
    tree->text = text;
    Reader(*tree).read();
    gatherBlocks(*tree);
    return VdfBlock(std::move(tree), 0);
}

}  // namespace korvane
