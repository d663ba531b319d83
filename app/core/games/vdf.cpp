#include "vdf.h"

#include <QHash>
#include <QList>

#include <optional>
#include <vector>

namespace korvane {
namespace detail {

struct VdfTree {
    struct Entry {
        QString key;
        QString text;
        qsizetype block = -1;  // a nested block when not negative
    };
    struct Block {
        QList<Entry> entries;
        // Built once a block is large enough that scanning its keys costs more.
        QHash<QString, qsizetype> positions;
    };
    // Blocks are kept flat, so no nesting depth can exhaust the stack when reading or freeing.
    std::vector<Block> blocks;
};

}  // namespace detail

namespace {

using detail::VdfTree;

constexpr qsizetype kIndexedBlockSize = 16;

qsizetype findKey(const VdfTree::Block& block, QStringView key) {
    if (block.entries.size() >= kIndexedBlockSize) {
        return block.positions.value(key.toString(), -1);
    }
    for (qsizetype i = 0; i < block.entries.size(); ++i) {
        if (block.entries[i].key == key) {
            return i;
        }
    }
    return -1;
}

class Reader {
public:
    explicit Reader(QStringView text) : text_(text) {}

    std::shared_ptr<VdfTree> read() {
        auto tree = std::make_shared<VdfTree>();
        tree_ = tree.get();
        tree_->blocks.emplace_back();
        open_.push_back(0);
        const qsizetype length = text_.size();
        qsizetype at = 0;
        while (at < length) {
            const QChar c = text_[at];
            if (c == u'"') {
                at = readToken(at + 1);
                takeToken();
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
        return tree;
    }

private:
    // Reads a quoted token whose text starts at `at`; returns the position after its closing
    // quote (or the end of the text when it has none).
    qsizetype readToken(qsizetype at) {
        token_.resize(0);
        const qsizetype length = text_.size();
        while (at < length) {
            qsizetype plain = at;
            while (plain < length && text_[plain] != u'"' && text_[plain] != u'\\') {
                ++plain;
            }
            token_.append(text_.mid(at, plain - at));
            at = plain;
            if (at >= length) {
                break;
            }
            if (text_[at] == u'"') {
                return at + 1;
            }
            // A backslash: an escape, or itself when it ends the text.
            if (at + 1 >= length) {
                token_.append(u'\\');
                return length;
            }
            const QChar escaped = text_[at + 1];
            token_.append(escaped == u'n'   ? QChar(u'\n')
                          : escaped == u't' ? QChar(u'\t')
                                            : escaped);
            at += 2;
        }
        return length;
    }

    void takeToken() {
        if (!pendingKey_) {
            pendingKey_ = token_;
            return;
        }
        setEntry(open_.back(), *pendingKey_, token_, -1);
        pendingKey_.reset();
    }

    void openBlock() {
        const qsizetype parent = open_.back();
        qsizetype block = -1;  // a block without a key (or inside one) is read and dropped
        if (pendingKey_ && parent >= 0) {
            block = qsizetype(tree_->blocks.size());
            tree_->blocks.emplace_back();
            setEntry(parent, *pendingKey_, QString(), block);
        }
        open_.push_back(block);
        pendingKey_.reset();
    }

    void setEntry(qsizetype blockIndex, const QString& key, const QString& text, qsizetype child) {
        if (blockIndex < 0) {
            return;
        }
        VdfTree::Block& block = tree_->blocks[size_t(blockIndex)];
        const qsizetype existing = findKey(block, key);
        if (existing >= 0) {
            // A repeated key takes the new value in the first one's place.
            block.entries[existing].text = text;
            block.entries[existing].block = child;
            return;
        }
        block.entries.append({key, text, child});
        if (block.entries.size() == kIndexedBlockSize) {
            for (qsizetype i = 0; i < block.entries.size(); ++i) {
                block.positions.insert(block.entries[i].key, i);
            }
        } else if (block.entries.size() > kIndexedBlockSize) {
            block.positions.insert(key, block.entries.size() - 1);
        }
    }

    QStringView text_;
    VdfTree* tree_ = nullptr;
    std::vector<qsizetype> open_;  // indices of open blocks; -1 for a dropped one
    std::optional<QString> pendingKey_;
    QString token_;
};

}  // namespace

qsizetype VdfBlock::size() const {
    return tree_->blocks[size_t(block_)].entries.size();
}

const QString& VdfBlock::keyAt(qsizetype index) const {
    return tree_->blocks[size_t(block_)].entries[index].key;
}

bool VdfBlock::isBlockAt(qsizetype index) const {
    return tree_->blocks[size_t(block_)].entries[index].block >= 0;
}

const QString& VdfBlock::textAt(qsizetype index) const {
    return tree_->blocks[size_t(block_)].entries[index].text;
}

VdfBlock VdfBlock::blockAt(qsizetype index) const {
    return VdfBlock(tree_, tree_->blocks[size_t(block_)].entries[index].block);
}

qsizetype VdfBlock::indexOf(QStringView key) const {
    return findKey(tree_->blocks[size_t(block_)], key);
}

VdfBlock parseVdf(QStringView text) {
    return VdfBlock(Reader(text).read(), 0);
}

}  // namespace korvane
