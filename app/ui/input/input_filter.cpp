#include "input_filter.h"

#include <algorithm>

#include "ui/text/text_helpers.h"

namespace korvane {

namespace {

// True when `grown` is `base` with characters inserted at one place (no character of `base` lost).
bool isInsertion(const QString& base, const QString& grown) {
    if (grown.size() <= base.size()) {
        return false;
    }
    qsizetype prefix = 0;
    while (prefix < base.size() && base[prefix] == grown[prefix]) {
        ++prefix;
    }
    qsizetype suffix = 0;
    while (suffix < base.size() - prefix &&
           base[base.size() - 1 - suffix] == grown[grown.size() - 1 - suffix]) {
        ++suffix;
    }
    return prefix + suffix == base.size();
}

}  // namespace

FilteredEdit filterEdit(const QString& previous, const QString& edited, int cursor,
                        const CharacterRule& rule, int maxLength) {
    cursor = std::clamp(cursor, 0, int(edited.size()));
    // Folding keeps every character in its place, so the caret keeps its index.
    const QString folded = rule.latinDigits ? toLatinDigits(edited) : edited;
    FilteredEdit result;
    result.text.reserve(folded.size());
    for (qsizetype i = 0; i < folded.size(); ++i) {
        const QChar c = folded[i];
        if (!rule.allowed.isEmpty() && !rule.allowed.contains(c)) {
            continue;
        }
        result.text.append(c);
        if (i < cursor) {
            ++result.cursor;
        }
    }
    if (maxLength >= 0 && result.text.size() > maxLength) {
        if (previous.size() >= maxLength && isInsertion(previous, result.text)) {
            const int grown = int(result.text.size() - previous.size());
            return {previous, std::clamp(result.cursor - grown, 0, int(previous.size()))};
        }
        result.text.truncate(maxLength);
        result.cursor = std::min(result.cursor, maxLength);
    }
    return result;
}

void InputFilter::setLatinDigits(bool latinDigits) {
    if (rule_.latinDigits == latinDigits) {
        return;
    }
    rule_.latinDigits = latinDigits;
    Q_EMIT ruleChanged();
}

void InputFilter::setAllowed(const QString& allowed) {
    if (rule_.allowed == allowed) {
        return;
    }
    rule_.allowed = allowed;
    Q_EMIT ruleChanged();
}

FilteredEdit InputFilter::apply(const QString& previous, const QString& edited, int cursor,
                                int maxLength) const {
    return filterEdit(previous, edited, cursor, rule_, maxLength);
}

}  // namespace korvane
