/*
 * Chooses a Material-style icon name for a notification type by checking substrings against an
 * ordered rule table.
 */
#include "notification_icons.h"

#include <QList>
#include <QStringList>

namespace korvane {

using namespace Qt::StringLiterals;

namespace {

struct IconRule {
    QStringList words;
    QString icon;
};

}  // namespace

QString iconForType(const QString& type) {
    // Order matters because the first hit wins: "friend_message" gets the friend icon, since that
    // rule comes before the message rule.
    static const QList<IconRule> rules{
        {{u"friend"_s}, u"person_add_alt_1_rounded"_s},
        {{u"message"_s, u"chat"_s}, u"chat_bubble_rounded"_s},
        {{u"call"_s}, u"call_rounded"_s},
        {{u"content"_s, u"article"_s}, u"article_rounded"_s},
        {{u"invite"_s}, u"sports_esports_rounded"_s},
        {{u"reward"_s, u"mission"_s}, u"emoji_events_rounded"_s},
    };
    // Lower-casing makes the match case-insensitive, so "NewMessage" matches "message".
    const QString lower = type.toLower();
    for (const IconRule& rule : rules) {
        for (const QString& word : rule.words) {
            if (lower.contains(word)) {
                return rule.icon;
            }
        }
    }
    // Any type that matches no rule, including an empty one, gets the generic bell icon.
    return u"notifications_rounded"_s;
}

}  // namespace korvane
