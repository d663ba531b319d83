/*
 * Holds the fixed tables of known game and social platforms, and turns a linked account into the
 * map the account cards show. It looks the account's platform up in whichever table the caller
 * passes. Each table is built once, on its first call, as a function-local static and is returned
 * by reference, so every caller shares that one instance.
 */
#include "platform_tables.h"

namespace korvane {

using namespace Qt::StringLiterals;

const QList<LinkedPlatform>& gamePlatforms() {
    // Entries are searched in this order by linkedAccountView, and ids are compared exactly, so
    // case must match the account's platform string.
    static const QList<LinkedPlatform> table = {
        {u"steam"_s, u"استیم"_s, u"videogame_asset_rounded"_s, QColor(0xFF66C0F4)},
        {u"epic"_s, u"Epic Games"_s, u"rocket_rounded"_s, QColor(0xFFB0B8C8)},
        {u"xbox"_s, u"Xbox"_s, u"sports_esports_rounded"_s, QColor(0xFF52D273)},
        {u"playstation"_s, u"PlayStation"_s, u"gamepad_rounded"_s, QColor(0xFF4C8DFF)},
        {u"battlenet"_s, u"Battle.net"_s, u"shield_moon_rounded"_s, QColor(0xFF3FA9FF)},
    };
    return table;
}

const QList<LinkedPlatform>& socialPlatforms() {
    static const QList<LinkedPlatform> table = {
        {u"instagram"_s, u"اینستاگرام"_s, u"camera_alt_rounded"_s, QColor(0xFFFF6BA8)},
        {u"twitch"_s, u"توییچ"_s, u"live_tv_rounded"_s, QColor(0xFFA970FF)},
        {u"kick"_s, u"کیک"_s, u"bolt_rounded"_s, QColor(0xFF53FC18)},
        {u"telegram"_s, u"تلگرام"_s, u"send_rounded"_s, QColor(0xFF3AA9E8)},
        {u"bale"_s, u"بله"_s, u"chat_rounded"_s, QColor(0xFF2CD3B1)},
        {u"rubika"_s, u"روبیکا"_s, u"forum_rounded"_s, QColor(0xFFFF8A4C)},
        {u"youtube"_s, u"یوتیوب"_s, u"play_circle_rounded"_s, QColor(0xFFFF4D4D)},
        {u"whatsapp"_s, u"واتساپ"_s, u"phone_in_talk_rounded"_s, QColor(0xFF3DDC84)},
    };
    return table;
}

QVariantMap linkedAccountView(const AccountItem& account, const QList<LinkedPlatform>& table) {
    // These are the values for an unknown platform; no color key is set here at all, and only a
    // matched platform adds one.
    QVariantMap view{{u"id"_s, account.id},
                     {u"handle"_s, account.handle},
                     {u"label"_s, account.platform},
                     {u"icon"_s, u"link_rounded"_s},
                     {u"known"_s, false}};
    // A linear search where the first match wins; e.g. an account on "twitch" checked against
    // gamePlatforms finds nothing and keeps the defaults.
    for (const LinkedPlatform& entry : table) {
        if (entry.id == account.platform) {
            view[u"label"_s] = entry.label;
            view[u"icon"_s] = entry.icon;
            view[u"color"_s] = entry.color;
            view[u"known"_s] = true;
            break;
        }
    }
    return view;
}

}  // namespace korvane
