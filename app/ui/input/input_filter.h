#pragma once

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

namespace korvane {

// What an input keeps of an edit: digits folded to ASCII first when asked, then only the allowed
// characters (all when `allowed` is empty).
struct CharacterRule {
    bool latinDigits = false;
    QString allowed;
};

// The text and caret an input shows after an edit passed through its rule and its length limit.
class FilteredEdit {
    Q_GADGET
    QML_VALUE_TYPE(filteredEdit)
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    Q_PROPERTY(int cursor MEMBER cursor CONSTANT)
public:
    QString text;
    int cursor = 0;

    friend bool operator==(const FilteredEdit&, const FilteredEdit&) = default;
};

// The run of characters a length limit takes out of an edit: [from, to) of the edited text,
// empty when the text fits.
class LengthCut {
    Q_GADGET
    QML_VALUE_TYPE(lengthCut)
    Q_PROPERTY(int from MEMBER from CONSTANT)
    Q_PROPERTY(int to MEMBER to CONSTANT)
public:
    int from = 0;
    int to = 0;

    friend bool operator==(const LengthCut&, const LengthCut&) = default;
};

// What a length limit takes out of an edit: the excess of the typed or pasted text, from its
// end (the caret), so that what the user had written stays whole; never half of a surrogate
// pair. What the edit inserted goes at most, even when the text stays too long. `previous` is
// the text before the edit, `edited` the text after it with the caret at `cursor`;
// `maxLength` below 0 means no limit.
LengthCut lengthCut(const QString& previous, const QString& edited, int cursor, int maxLength);

// Runs an edit through the rule first and the length limit after it, so that a pasted text is
// cleaned before it is cut. `previous` is the text before the edit (already filtered).
FilteredEdit filterEdit(const QString& previous, const QString& edited, int cursor,
                        const CharacterRule& rule, int maxLength);

// The rule of one input, set from QML: `AppField { filter: InputFilter { allowed: "0123456789+" }
// }`.
class InputFilter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool latinDigits READ latinDigits WRITE setLatinDigits NOTIFY ruleChanged)
    Q_PROPERTY(QString allowed READ allowed WRITE setAllowed NOTIFY ruleChanged)
public:
    using QObject::QObject;

    bool latinDigits() const { return rule_.latinDigits; }
    void setLatinDigits(bool latinDigits);
    QString allowed() const { return rule_.allowed; }
    void setAllowed(const QString& allowed);

    Q_INVOKABLE korvane::FilteredEdit apply(const QString& previous, const QString& edited,
                                            int cursor, int maxLength) const;
    // The limit alone, for a box that removes the cut itself and so stays bound to its model.
    Q_INVOKABLE korvane::LengthCut cut(const QString& previous, const QString& edited, int cursor,
                                       int maxLength) const;

Q_SIGNALS:
    void ruleChanged();

private:
    CharacterRule rule_;
};

}  // namespace korvane
