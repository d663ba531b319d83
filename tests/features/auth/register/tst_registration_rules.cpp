/*
 * Table tests for two validation functions: usernameError returns an optional message that is
 * empty when the name is accepted, and isValidEmail returns a bool. The username rows pin a length
 * of 3 to 30 and only ASCII letters, digits and underscore. The e-mail rows pin exactly one at
 * sign, a dot after it that is neither right next to it nor last, and no whitespace of any kind.
 */
#include <QTest>

#include "features/auth/register/registration_rules.h"

using namespace korvane;
using namespace Qt::StringLiterals;

class RegistrationRulesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void username_data() {
        QTest::addColumn<QString>("username");
        QTest::addColumn<bool>("accepted");
        // Rows in pairs pin both length limits: 2 refused, 3 accepted, 30 accepted, 31 refused.
        QTest::newRow("two characters") << u"ab"_s << false;
        QTest::newRow("three") << u"abc"_s << true;
        QTest::newRow("underscore and digits") << u"gamer_ali_99"_s << true;
        QTest::newRow("thirty") << QString(30, u'a') << true;
        QTest::newRow("thirty-one") << QString(31, u'a') << false;
        QTest::newRow("space") << u"gamer ali"_s << false;
        QTest::newRow("hyphen") << u"gamer-ali"_s << false;
        // Persian and accented letters and Persian digits are refused, so only ASCII counts as a
        // letter or digit.
        QTest::newRow("Persian letters") << u"گیمر"_s << false;
        QTest::newRow("Persian digits") << u"ali۱۲"_s << false;
        QTest::newRow("accented letter") << u"élan"_s << false;
        // A trailing newline is refused, so the whole string must match, not just a prefix.
        QTest::newRow("final newline") << u"gamer\n"_s << false;
        QTest::newRow("empty") << QString() << false;
    }

    void username() {
        QFETCH(QString, username);
        QFETCH(bool, accepted);
        const std::optional<QString> error = usernameError(username);
        QCOMPARE(!error.has_value(), accepted);
        if (error) {
            // Every kind of failure gives this same message.
            QCOMPARE(*error, u"نام کاربری باید ۳ تا ۳۰ حرف انگلیسی، عدد یا _ باشد"_s);
        }
    }

    void email_data() {
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("shortest") << u"a@b.c"_s << true;
        QTest::newRow("usual") << u"gamer.ali@mail.example.ir"_s << true;
        QTest::newRow("no at sign") << u"ab.c"_s << false;
        QTest::newRow("two at signs") << u"a@@b.c"_s << false;
        QTest::newRow("at sign in the domain") << u"a@b@c.d"_s << false;
        // A dot before the at sign does not count; the domain part needs its own dot.
        QTest::newRow("no dot after the at sign") << u"a.b@c"_s << false;
        QTest::newRow("dot right after the at sign") << u"a@.c"_s << false;
        QTest::newRow("ends with the dot") << u"a@b."_s << false;
        QTest::newRow("space inside") << u"a b@c.d"_s << false;
        // No-break space, tab and newline are refused like an ordinary space.
        QTest::newRow("no-break space inside") << u"a\u00A0b@c.d"_s << false;
        QTest::newRow("tab inside") << u"a@b\t.c"_s << false;
        QTest::newRow("final newline") << u"a@b.c\n"_s << false;
    }

    void email() {
        QFETCH(QString, email);
        QFETCH(bool, accepted);
        QCOMPARE(isValidEmail(email), accepted);
    }
};

QTEST_GUILESS_MAIN(RegistrationRulesTest)
#include "tst_registration_rules.moc"
