/*
 * Cleans user edits for QML inputs. filterEdit folds digits, drops characters the rule does not
 * allow, and tracks where the caret lands. It then asks lengthCut which run of the result to
 * remove so the text fits maxLength. lengthCut finds the inserted run by matching the prefix and
 * suffix that the old and new text share, then trims from the end of that run. InputFilter holds
 * one CharacterRule set from QML, emits ruleChanged only on a real change, and forwards apply and
 * cut to these free functions.
 */
#include "input_filter.h"

#include <algorithm>

#include "ui/text/text_helpers.h"

namespace korvane {

LengthCut lengthCut(const QString& previous, const QString& edited, int cursor, int maxLength) {
    const qsizetype excess = edited.size() - maxLength;
    if (maxLength < 0 || excess <= 0) {
        return {};
    }
    const qsizetype caret = std::clamp(qsizetype(cursor), qsizetype(0), edited.size());
    // The run the edit put in: between what both texts share at the start and at the end; the
    // caret ends a typed or pasted run, so the shared end reaches no further left than it.
    const qsizetype suffixLimit = std::min(edited.size() - caret, previous.size());
    qsizetype suffix = 0;
    while (suffix < suffixLimit &&
           previous[previous.size() - 1 - suffix] == edited[edited.size() - 1 - suffix]) {
        ++suffix;
    }
    const qsizetype prefixLimit = std::min(previous.size(), edited.size()) - suffix;
    qsizetype prefix = 0;
    while (prefix < prefixLimit && previous[prefix] == edited[prefix]) {
        ++prefix;
    }
    const qsizetype runEnd = edited.size() - suffix;
    // The max with prefix keeps the cut inside the inserted run, so earlier text stays whole.
    // Example: previous "abc", edited "abXYZc", caret 5, maxLength 4 gives excess 2, suffix 1,
    // prefix 2, runEnd 5 and from max(2, 3) = 3, so the cut [3, 5) removes "YZ" and leaves "abXc".
    qsizetype from = std::max(prefix, runEnd - excess);
    // When the cut would start between a surrogate pair, stepping back takes the whole pair, which
    // removes one code unit more than the excess.
    if (from > 0 && from < runEnd && edited[from - 1].isHighSurrogate() &&
        edited[from].isLowSurrogate()) {
        --from;
    }
    return {int(from), int(runEnd)};
}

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
        // Only kept characters before the caret advance it, so the caret stays just after the same
        // character it followed in the edited text.
        if (i < cursor) {
            ++result.cursor;
        }
    }
    const LengthCut cut = lengthCut(previous, result.text, result.cursor, maxLength);
    if (cut.to > cut.from) {
        result.text.remove(cut.from, cut.to - cut.from);
        // A caret after the cut moves left by the cut's width; a caret inside the cut lands on its
        // start.
        if (result.cursor >= cut.to) {
            result.cursor -= cut.to - cut.from;
        } else {
            result.cursor = std::min(result.cursor, cut.from);
        }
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

LengthCut InputFilter::cut(const QString& previous, const QString& edited, int cursor,
                           int maxLength) const {
    return lengthCut(previous, edited, cursor, maxLength);
}

}  // namespace korvane
