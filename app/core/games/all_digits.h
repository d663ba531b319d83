#pragma once

#include <QStringView>

#include <algorithm>

namespace korvane {

// Whether a text is a plain decimal number: one or more ASCII digits and nothing else.
inline bool isAllDigits(QStringView text) {
    return !text.isEmpty() &&
           std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

}  // namespace korvane
