// Any bytes as key-value text: the reader must neither crash nor leak, and its tree must be
// walkable to the bottom.
#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/games/vdf.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray text(reinterpret_cast<const char*>(data), qsizetype(size));
    std::vector<korvane::VdfBlock> pending{korvane::parseVdf(text)};
    std::size_t units = 0;
    while (!pending.empty()) {
        const korvane::VdfBlock block = pending.back();
        pending.pop_back();
        for (qsizetype i = 0; i < block.size(); ++i) {
            units += std::size_t(block.keyAt(i).size());
            if (block.isBlockAt(i)) {
                pending.push_back(block.blockAt(i));
            } else {
                units += std::size_t(block.textAt(i).size());
            }
            if (block.indexOf(block.keyAt(i)) != i) {
                __builtin_trap();  // every key is found where it stands
            }
        }
    }
    // Each byte of a key or text comes from at least one byte of the input.
    if (units > std::size_t(text.size())) {
        __builtin_trap();
    }
    return 0;
}
