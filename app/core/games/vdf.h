#pragma once

#include <QByteArray>
#include <QUtf8StringView>

#include <memory>

namespace korvane {

namespace detail {
struct VdfTree;
}

// One block of a key-value text: entries in the order their keys were first set, each a text
// or a nested block. Keys and texts are the text's own UTF-8 bytes and compare exactly. A cheap
// handle that keeps the whole text's tree (and the text its keys and texts point into) alive.
class VdfBlock {
public:
    qsizetype size() const;
    QUtf8StringView keyAt(qsizetype index) const;
    bool isBlockAt(qsizetype index) const;
    // The text of an entry; empty for a block.
    QUtf8StringView textAt(qsizetype index) const;
    // Only for an entry that is a block.
    VdfBlock blockAt(qsizetype index) const;
    // The position of `key`, or -1.
    qsizetype indexOf(QUtf8StringView key) const;

private:
    friend VdfBlock parseVdf(const QByteArray& text);
    VdfBlock(std::shared_ptr<const detail::VdfTree> tree, qsizetype block)
        : tree_(std::move(tree)), block_(block) {}

    std::shared_ptr<const detail::VdfTree> tree_;
    qsizetype block_;
};

// Reads Valve's key-value text forgivingly from its UTF-8 bytes: quoted tokens, braces and //
// comments; everything else is passed over. Never fails; any bytes give a (possibly empty) root
// block. Checking that the bytes are UTF-8 is the caller's part.
VdfBlock parseVdf(const QByteArray& text);

}  // namespace korvane
