/*
 * Checks registration input with two anchored regular expressions, each compiled once: a user name
 * yields the error text or none, and an e-mail yields a boolean.
 */
#include "registration_rules.h"

#include <QRegularExpression>

#include "features/auth/register/register_texts.h"

namespace korvane {

using namespace Qt::StringLiterals;

std::optional<QString> usernameError(const QString& username) {
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(u"[A-Za-z0-9_]{3,30}"_s));
    // Anchored, so a two-character or thirty-one-character name fails as a whole.
    if (pattern.match(username).hasMatch()) {
        return std::nullopt;
    }
    return register_texts::usernameInvalid;
}

bool isValidEmail(const QString& email) {
    // Unicode properties: a no-break space is white space too.
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(u"[^@\\s]+@[^@\\s]+\\.[^@\\s]+"_s),
        QRegularExpression::UseUnicodePropertiesOption);
    return pattern.match(email).hasMatch();
}

}  // namespace korvane
