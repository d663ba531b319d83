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

// Runs an edit through the rule first and the length limit after it, so that a pasted text is
// cleaned before it is cut. `previous` is the text before the edit (already filtered), `edited`
// the text after it with the caret at `cursor`; `maxLength` below 0 means no limit. An edit that
// that only inserts into a text already at the limit is refused; any other too long result is
// cut.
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

Q_SIGNALS:
    void ruleChanged();

private:
    CharacterRule rule_;
};

}  // namespace korvane
