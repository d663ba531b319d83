#include "vdf.h"

#include <QHash>
#include <QVarLengthArray>

#include <array>
#include <cstring>
#include <optional>
#include <vector>

namespace korvane {
namespace detail {

struct VdfTree {
    struct Entry {
        QByteArrayView key;
        QByteArrayView text;
        qsizetype block = -1;  // a nested block when not negative
        quint32 tag = 0;       // a digest of the key that settles most comparisons
    };
    struct Block {
        qsizetype begin = 0;  // into `entries`, once the block is closed
        qsizetype count = 0;
        // Positions within the block, built once a block is large enough that scanning its
        // keys costs more.
        QHash<QByteArrayView, qsizetype> positions;
    };
    // Keys and texts point into the text, or into `unescaped` for tokens with escapes.
    QByteArray text;
    std::vector<QByteArray> unescaped;
    // Kept flat, so no nesting depth can exhaust the stack when reading or freeing; each
    // block's entries lie side by side.
    std::vector<Entry> entries;
    std::vector<Block> blocks;
};

}  // namespace detail

namespace {

using detail::VdfTree;

constexpr qsizetype kIndexedBlockSize = 64;

// The bytes that mean something outside a token.
constexpr std::array<bool, 256> kSyntaxBytes = [] {
    std::array<bool, 256> bytes{};
    for (const char c : {'"', '{', '}', '/'}) {
        bytes[uchar(c)] = true;
    }
    return bytes;
}();

// Length and end characters: enough to tell most keys of a block apart without comparing them,
// which matters as every entry read is checked against its block's keys.
inline quint32 keyTag(QByteArrayView key) {
    if (key.isEmpty()) {
        return 0;
    }
    return quint32(key.size()) << 16 ^ uchar(key.front()) ^ quint32(uchar(key.back())) << 5;
}

inline bool sameKey(const VdfTree::Entry& entry, quint32 tag, QByteArrayView key) {
    return entry.tag == tag && entry.key == key;
}

// The position of `key` within a block whose entries lie side by side, or -1.
qsizetype findKey(const VdfTree& tree, const VdfTree::Block& block, QByteArrayView key) {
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

class Reader {
public:
    explicit Reader(VdfTree& tree) : tree_(tree), text_(tree.text) {}

    void read() {
        // About one entry for every 24 characters and a handful of blocks in a manifest: spares
        // most regrowth.
        tree_.entries.reserve(size_t(text_.size() / 24));
        tree_.blocks.reserve(8);
        tree_.blocks.emplace_back();
        open_.append({0, 0, {}});
        const qsizetype length = text_.size();
        qsizetype at = 0;
        while (at < length) {
            // Most bytes between tokens are blanks: passed over in a tight loop.
            while (at < length && !kSyntaxBytes[uchar(text_[at])]) {
                ++at;
            }
            if (at >= length) {
                break;
            }
            const char c = text_[at];
            if (c == '"') {
                QByteArrayView token;
                at = readToken(at + 1, token);
                takeToken(token);
            } else if (c == '{') {
                openBlock();
                ++at;
            } else if (c == '}') {
                if (open_.size() > 1) {
                    closeBlock();
                }
                pendingKey_.reset();
                ++at;
            } else if (c == '/' && at + 1 < length && text_[at + 1] == '/') {
                const void* lineEnd =
                    std::memchr(text_.data() + at + 2, '\n', size_t(length - at - 2));
                at = lineEnd ? static_cast<const char*>(lineEnd) - text_.data() : length;
            } else {
                ++at;
            }
        }
        // Blocks left open at the end keep what they read.
        while (!open_.isEmpty()) {
            closeBlock();
        }
    }

private:
    // The first quote or backslash from `at` on, or the end of the text.
    qsizetype plainRunEnd(qsizetype at) const {
        const char* from = text_.data() + at;
        const size_t rest = size_t(text_.size() - at);
        const void* quote = std::memchr(from, '"', rest);
        const size_t run = quote ? size_t(static_cast<const char*>(quote) - from) : rest;
        const void* backslash = std::memchr(from, '\\', run);
        return at +
               qsizetype((backslash ? static_cast<const char*>(backslash) : from + run) - from);
    }

    // Reads a quoted token whose text starts at `at`; returns the position after its closing
    // quote (or the end of the text when it has none).
    qsizetype readToken(qsizetype at, QByteArrayView& token) {
        const qsizetype length = text_.size();
        qsizetype plain = plainRunEnd(at);
        // Most tokens hold no escape and stay a view of the text.
        if (plain >= length || text_[plain] == '"') {
            token = text_.sliced(at, plain - at);
            return plain >= length ? length : plain + 1;
        }
        // Unescaped, a token is no longer than the text up to the next quote (unless that quote is
        // escaped): room for it at once, rather than growing byte by byte.
        const void* quote = std::memchr(text_.data() + plain, '"', size_t(length - plain));
        QByteArray unescaped;
        unescaped.reserve((quote ? static_cast<const char*>(quote) - text_.data() : length) - at);
        unescaped.append(text_.sliced(at, plain - at));
        at = plain;
        while (at < length && text_[at] != '"') {
            // A backslash: an escape, or itself when it ends the text.
            if (at + 1 >= length) {
                unescaped.append('\\');
                at = length;
                break;
            }
            // The byte after a backslash: a lead byte stays whole, as its continuation bytes
            // follow as plain text.
            const char escaped = text_[at + 1];
            unescaped.append(escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped);
            plain = plainRunEnd(at + 2);
            unescaped.append(text_.sliced(at + 2, plain - at - 2));
            at = plain;
        }
        // Moving a text keeps its characters where they are, so views of it stay valid.
        tree_.unescaped.push_back(std::move(unescaped));
        token = tree_.unescaped.back();
        return at >= length ? length : at + 1;
    }

    void takeToken(QByteArrayView token) {
        if (!pendingKey_) {
            pendingKey_ = token;
            return;
        }
        setEntry(*pendingKey_, token, -1);
        pendingKey_.reset();
    }

    void openBlock() {
        qsizetype block = -1;  // a block without a key (or inside one) is read and dropped
        if (pendingKey_ && open_.back().block >= 0) {
            block = qsizetype(tree_.blocks.size());
            tree_.blocks.emplace_back();
            setEntry(*pendingKey_, QByteArrayView(), block);
        }
        open_.append({block, reading_.size(), {}});
        pendingKey_.reset();
    }

    // Moves the innermost open block's entries, side by side, to the tree.
    void closeBlock() {
        const OpenBlock& open = open_.back();
        if (open.block >= 0) {
            tree_.blocks[size_t(open.block)].begin = qsizetype(tree_.entries.size());
            tree_.entries.insert(tree_.entries.end(), reading_.begin() + open.from, reading_.end());
        }
        reading_.resize(open.from);
        open_.removeLast();
    }

    // The position of `key` in the innermost open block, or -1.
    qsizetype entryOf(const VdfTree::Block& block, QByteArrayView key, quint32 tag) const {
        if (block.count >= kIndexedBlockSize) {
            return block.positions.value(key, -1);
        }
        const OpenBlock& open = open_.back();
        if (!open.mayHold(tag)) {
            return -1;
        }
        for (qsizetype i = 0; i < block.count; ++i) {
            if (sameKey(reading_[open.from + i], tag, key)) {
                return i;
            }
        }
        return -1;
    }

    // Sets `key` in the innermost open block, unless that block is dropped.
    void setEntry(QByteArrayView key, QByteArrayView text, qsizetype child) {
        OpenBlock& open = open_.back();
        if (open.block < 0) {
            return;
        }
        VdfTree::Block& block = tree_.blocks[size_t(open.block)];
        const quint32 tag = keyTag(key);
        const qsizetype existing = entryOf(block, key, tag);
        if (existing >= 0) {
            // A repeated key takes the new value in the first one's place.
            VdfTree::Entry& entry = reading_[open.from + existing];
            entry.text = text;
            entry.block = child;
            return;
        }
        reading_.append({key, text, child, tag});
        ++block.count;
        if (block.count < kIndexedBlockSize) {
            open.mark(tag);
        } else if (block.count == kIndexedBlockSize) {
            for (qsizetype i = 0; i < block.count; ++i) {
                block.positions.insert(reading_[open.from + i].key, i);
            }
        } else {
            block.positions.insert(key, block.count - 1);
        }
    }

    VdfTree& tree_;
    QByteArrayView text_;
    struct OpenBlock {
        qsizetype block;  // -1 for a dropped one
        qsizetype from;   // where its entries begin in `reading_`
        // One bit per tag seen: most keys are new, and a clear bit says so without a search.
        std::array<quint64, 4> seen{};

        static unsigned bitOf(quint32 tag) { return (tag * 0x9E3779B1u) >> 24; }
        void mark(quint32 tag) { seen[bitOf(tag) / 64] |= quint64(1) << (bitOf(tag) % 64); }
        bool mayHold(quint32 tag) const {
            return (seen[bitOf(tag) / 64] >> (bitOf(tag) % 64) & 1) != 0;
        }
    };
    // Sized for a manifest's few levels and few dozen entries, so reading one allocates
    // nothing here.
    QVarLengthArray<OpenBlock, 8> open_;
    // The entries of the open blocks, the innermost block's last: only that block takes
    // entries, so its entries stay side by side until it closes.
    QVarLengthArray<VdfTree::Entry, 48> reading_;
    std::optional<QByteArrayView> pendingKey_;
};

}  // namespace

qsizetype VdfBlock::size() const {
    return tree_->blocks[size_t(block_)].count;
}

QUtf8StringView VdfBlock::keyAt(qsizetype index) const {
    const QByteArrayView key = entryAt(*tree_, block_, index).key;
    return QUtf8StringView(key.data(), key.size());
}

bool VdfBlock::isBlockAt(qsizetype index) const {
    return entryAt(*tree_, block_, index).block >= 0;
}

QUtf8StringView VdfBlock::textAt(qsizetype index) const {
    const QByteArrayView text = entryAt(*tree_, block_, index).text;
    return QUtf8StringView(text.data(), text.size());
}

VdfBlock VdfBlock::blockAt(qsizetype index) const {
    return VdfBlock(tree_, entryAt(*tree_, block_, index).block);
}

qsizetype VdfBlock::indexOf(QUtf8StringView key) const {
    return findKey(*tree_, tree_->blocks[size_t(block_)], QByteArrayView(key.data(), key.size()));
}

VdfBlock parseVdf(const QByteArray& text) {
    auto tree = std::make_shared<VdfTree>();
    // Shares the text's buffer rather than copying it.
    tree->text = text;
    Reader(*tree).read();
    return VdfBlock(std::move(tree), 0);
}

}  // namespace korvane
