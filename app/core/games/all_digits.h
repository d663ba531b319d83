#pragma once

#include <QUtf8StringView>

#include <algorithm>

namespace korvane {

// Whether a text is a plain decimal number: one or more ASCII digits and nothing else.
inline bool isAllDigits(QUtf8StringView text) {
    return !text.isEmpty() && std::all_of(text.cbegin(), text.cend(),
                                          [](char8_t c) { return c >= u8'0' && c <= u8'9'; });
}

}  // namespace korvane
