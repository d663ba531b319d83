/*
 * Computes the values a game card displays: the cover address, the size text and the letter shown
 * when there is no cover. Each helper returns an empty text or "?" when it has nothing to show.
 */
#include "game_card_values.h"

#include <QUrl>

#include <cmath>

#include "features/library/library_texts.h"
#include "ui/text/text_helpers.h"

namespace korvane {

using namespace Qt::StringLiterals;

QString coverUrl(const std::optional<QString>& cover, const QString& apiBaseUrl) {
    if (!cover || cover->isEmpty()) {
        return {};
    }
    // Anything already starting with "http" is kept as it is. Any other value is treated as a path
    // on the API base.
    QString address = cover->startsWith(u"http"_s) ? *cover : apiBaseUrl + *cover;
    // Uploaded images without a width get w=360. It is joined with '&' when a query already
    // exists, else with '?'.
    if (address.contains(u"/uploads/"_s) && !address.contains(u"w="_s)) {
        address += (address.contains(u'?') ? u'&' : u'?') + u"w=360"_s;
    }
    // Covers are pictures from the web, never local files or other schemes.
    const QString scheme = QUrl(address).scheme();
    // The scheme is checked after prefixing, so a base that isn't http(s) also gives no cover.
    return scheme == u"https"_s || scheme == u"http"_s ? address : QString();
}

QString formatSize(std::optional<qint64> bytes) {
    // Binary units are used. For example, 500 MiB gives "500", 1.5 GiB (1610612736 bytes) gives
    // "1.5", and 12.4 GiB rounds to "12".
    constexpr double kMegabyte = 1 << 20;
    constexpr double kGigabyte = 1 << 30;
    if (!bytes || *bytes <= 0) {
        return {};
    }
    const double size = double(*bytes);
    QString text;
    if (size < kGigabyte) {
        text = QString::number(std::llround(size / kMegabyte)) + library_texts::kMegabytes;
    } else if (size < 10 * kGigabyte) {
        text = QString::number(size / kGigabyte, 'f', 1) + library_texts::kGigabytes;
    } else {
        text = QString::number(std::llround(size / kGigabyte)) + library_texts::kGigabytes;
    }
    return toPersianDigits(text);
}

QString fallbackLetter(const QString& title) {
    const QString trimmed = title.trimmed();
    if (trimmed.isEmpty()) {
        return u"?"_s;
    }
    // A surrogate pair is joined into one code point so a character outside the BMP isn't split. A
    // lone high surrogate at the end is used as it is.
    const char32_t first = trimmed.at(0).isHighSurrogate() && trimmed.size() > 1
                               ? QChar::surrogateToUcs4(trimmed.at(0), trimmed.at(1))
                               : trimmed.at(0).unicode();
    return QString::fromUcs4(&first, 1).toUpper();
}

}  // namespace korvane
