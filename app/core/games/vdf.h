#pragma once

#include <QString>
#include <QStringView>

#include <memory>

namespace korvane {

namespace detail {
struct VdfTree;
}

// One block of a key-value text: entries in the order their keys were first set, each a text
// or a nested block. Keys compare exactly. A cheap handle that keeps the whole text's tree (and
// the text its keys and texts point into) alive.
class VdfBlock {
public:
    qsizetype size() const;
    QStringView keyAt(qsizetype index) const;
    bool isBlockAt(qsizetype index) const;
    // The text of an entry; empty for a block.
    QStringView textAt(qsizetype index) const;
    // Only for an entry that is a block.
    VdfBlock blockAt(qsizetype index) const;
    // The position of `key`, or -1.
    qsizetype indexOf(QStringView key) const;

private:
    friend VdfBlock parseVdf(const QString& text);
    VdfBlock(std::shared_ptr<const detail::VdfTree> tree, qsizetype block)
        : tree_(std::move(tree)), block_(block) {}

    std::shared_ptr<const detail::VdfTree> tree_;
    qsizetype block_;
};

// Reads Valve's key-value text forgivingly: quoted tokens, braces and // comments; everything
// else is passed over. Never fails; any text gives a (possibly empty) root block.
VdfBlock parseVdf(const QString& text);

}  // namespace korvane
