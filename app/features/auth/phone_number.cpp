/*
 * Reduces typed text to an Iranian mobile number. It keeps only 0-9 and plus signs from what
 * toLatinDigits returns, drops one leading plus and a 0098 prefix, or a 98 prefix on twelve
 * digits, restores the leading zero, then requires exactly 09 and nine digits.
 */
#include "phone_number.h"

#include <QRegularExpression>

#include "ui/text/text_helpers.h"

namespace korvane {

using namespace Qt::StringLiterals;

std::optional<QString> normalizePhone(const QString& text) {
    QString number;
    for (const QChar c : toLatinDigits(text)) {
        if ((c >= u'0' && c <= u'9') || c == u'+') {
            number.append(c);
        }
    }
    if (number.startsWith(u'+')) {
        number.remove(0, 1);
    }
    if (number.startsWith("0098"_L1)) {
        number.remove(0, 4);
    } else if (number.startsWith("98"_L1) && number.size() == 12) {
        number.remove(0, 2);
    }
    if (number.size() == 10 && number.startsWith(u'9')) {
        number.prepend(u'0');
    }
    static const QRegularExpression mobile(QRegularExpression::anchoredPattern(u"09[0-9]{9}"_s));
    if (!mobile.match(number).hasMatch()) {
        return std::nullopt;
    }
    return number;
}

}  // namespace korvane
