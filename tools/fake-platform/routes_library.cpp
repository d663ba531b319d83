/*
 * Serves the machine's game library, the game being played and image uploads as routes on the fake
 * platform. The sync route stores the reported steam app ids and epic titles on the account.
 * my-games turns each of them into a record through gameJson, whose coverImageUrl points back at
 * the covers route, and coverPng redraws that cover from the same slug on each request. Uploads
 * are cut out of a multipart body by filePart, kept in the state's uploads map under a generated
 * name, and served back by that name.
 */
#include <QBuffer>
#include <QImage>
#include <QPainter>

#include "platform.h"

// The machine's games, the game being played, and image uploads.

using namespace Qt::StringLiterals;

namespace korvane::fake {

namespace {

// Upload limit in bytes: 5 × 1024 × 1024 = 5,242,880. A file of exactly this size is still
// accepted.
constexpr qsizetype kMaxUpload = 5 * 1024 * 1024;

// Collects the string items of a JSON array and skips any other item. A value that is not an array
// gives an empty list.
QStringList texts(const nlohmann::json& value) {
    QStringList list;
    if (value.is_array()) {
        for (const auto& item : value) {
            if (item.is_string()) {
                list.append(QString::fromStdString(item.get<std::string>()));
            }
        }
    }
    return list;
}

// The platform's record of a reported game, with a cover of its own. Steam games carry no
// title of their own here, so the launcher shows the local name; Epic games are known by their
// title.
Json gameJson(const QString& source, const QString& externalId, const QString& title) {
    // The slug is the source, a dash and the external id's hash in hex, so within a run the same
    // id from the same source always gives the same id, slug and cover URL.
    const QString slug = source + u'-' + QString::number(qHash(externalId), 16);
    Json game = Json::object();
    game["id"] = (u"game-"_s + slug).toStdString();
    game["title"] = title.toStdString();
    game["slug"] = slug.toStdString();
    game["coverImageUrl"] = (u"/uploads/covers/"_s + slug + u".png"_s).toStdString();
    game["externalSource"] = source.toStdString();
    // Only steam records expose their external id; epic records send null.
    game["externalId"] = source == u"steam" ? Json(externalId.toStdString()) : Json(nullptr);
    // Set when the id's hash is divisible by 3, so the flag stays fixed for each id.
    game["hasPersianPatch"] = qHash(externalId) % 3 == 0;
    return game;
}

// A cover picture drawn from the game's slug: a diagonal wash in a hue of its own with a few
// rings, so that every game looks different.
QByteArray coverPng(const QString& slug) {
    const size_t seed = qHash(slug);
    // Hue from 0 to 359. The far corner of the gradient is 50 degrees further round the wheel and
    // wraps, e.g. hue 340 ends at 30.
    const int hue = int(seed % 360);
    QImage image(360, 480, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient wash(0, 0, 360, 480);
    wash.setColorAt(0, QColor::fromHsv(hue, 150, 230));
    wash.setColorAt(1, QColor::fromHsv((hue + 50) % 360, 220, 70));
    painter.fillRect(image.rect(), wash);
    painter.setBrush(Qt::NoBrush);
    // Four rings, each brighter and wider than the last (alpha 40 to 100, width 6 to 18), on rows
    // 120, 200, 280 and 360. Their radii (40 to 159) and columns (0 to 359) come from different
    // shifts of the seed.
    for (int ring = 0; ring < 4; ++ring) {
        painter.setPen(QPen(QColor(255, 255, 255, 40 + 20 * ring), 6 + 4 * ring));
        const int radius = 40 + int((seed >> (ring * 4)) % 120);
        painter.drawEllipse(QPoint(int((seed >> (ring * 3)) % 360), 120 + 80 * ring), radius,
                            radius);
    }
    // Painting is ended before the save so the image holds every stroke.
    painter.end();
    QBuffer png;
    png.open(QIODevice::WriteOnly);
    image.save(&png, "PNG");
    return png.data();
}

struct FilePart {
    QByteArray contentType;
    QByteArray bytes;
};

// The part named "file" of a multipart/form-data body.
std::optional<FilePart> filePart(const RecordedRequest& request) {
    // Only a multipart/form-data type that names a boundary is parsed. Skipping the nine
    // characters of "boundary=" and any surrounding quotes turns boundary="xyz" into the delimiter
    // --xyz.
    const QByteArray type = request.header("Content-Type").value_or(QByteArray());
    const qsizetype at = type.indexOf("boundary=");
    if (!type.startsWith("multipart/form-data") || at < 0) {
        return std::nullopt;
    }
    QByteArray boundary = type.mid(at + 9);
    if (boundary.startsWith('"') && boundary.endsWith('"')) {
        boundary = boundary.mid(1, boundary.size() - 2);
    }
    const QByteArray delimiter = "--" + boundary;
    qsizetype start = request.body.indexOf(delimiter);
    // For each part, headStart skips the delimiter and its CRLF, and next finds the CRLF before
    // the following delimiter. The part's headers end at the first blank line. A part with no
    // later delimiter, such as the closing --xyz--, ends the search with no result.
    while (start >= 0) {
        const qsizetype headStart = start + delimiter.size() + 2;
        const qsizetype next = request.body.indexOf("\r\n" + delimiter, headStart);
        if (next < 0) {
            return std::nullopt;
        }
        const qsizetype headEnd = request.body.indexOf("\r\n\r\n", headStart);
        if (headEnd > 0 && headEnd < next) {
            const QByteArray head = request.body.mid(headStart, headEnd - headStart);
            if (head.contains("name=\"file\"")) {
                FilePart file;
                // Header lines are split on LF and then trimmed, which drops the CR of each CRLF.
                // If a part has several content-type lines, the last one is kept.
                for (const QByteArray& line : head.split('\n')) {
                    if (line.trimmed().toLower().startsWith("content-type:")) {
                        file.contentType = line.mid(line.indexOf(':') + 1).trimmed();
                    }
                }
                // The file runs from after the blank line up to, but not including, the CRLF
                // before the next delimiter.
                file.bytes = request.body.mid(headEnd + 4, next - headEnd - 4);
                return file;
            }
        }
        start = next + 2;
    }
    return std::nullopt;
}

// The checks run in a fixed order: an unknown kind gives 404, a missing or empty file 400, a file
// over the limit 413, and a type not starting with image/ 400. Nothing is stored until all of them
// pass.
FakeReply upload(Platform& platform, Call& call) {
    const QString kind = call.params.value(0);
    if (kind != u"avatar" && kind != u"banner") {
        return failure(404, u"Not found"_s);
    }
    const auto file = filePart(call.request);
    if (!file || file->bytes.isEmpty()) {
        return failure(400, u"فایلی فرستاده نشد"_s);
    }
    if (file->bytes.size() > kMaxUpload) {
        return failure(413, u"حجم تصویر نباید از ۵ مگابایت بیشتر باشد"_s);
    }
    if (!file->contentType.startsWith("image/")) {
        return failure(400, u"فقط تصویر پذیرفته می‌شود"_s);
    }
    // The name is the new id for the kind, a dot and the media subtype, e.g. image/png gives the
    // extension png. The files route reads the content type back from that extension.
    const QString name = platform.state().newId(kind == u"avatar" ? "avatar" : "banner") + u'.' +
                         QString::fromLatin1(file->contentType.mid(6));
    platform.state().uploads.insert(name, file->bytes);
    Json body = Json::object();
    body["url"] = (u"/uploads/files/"_s + name).toStdString();
    return answer(201, body);
}

}  // namespace

void Platform::addLibraryRoutes() {
    add("POST", "/user-devices/sync", true, [](Platform&, Call& call) {
        if (call.text("deviceId").isEmpty()) {
            return failure(400, u"شناسه‌ی دستگاه لازم است"_s);
        }
        // Each sync replaces both lists outright, so a game left out of the latest report drops
        // out of my-games.
        call.account->steamAppIds = texts(call.value("steamAppIds"));
        call.account->epicTitles = texts(call.value("epicTitles"));
        return ok();
    });
    add("GET", "/user-devices/my-games", true, [](Platform&, Call& call) {
        Json games = Json::array();
        for (const QString& appId : call.account->steamAppIds) {
            // Steam games come first, with an empty title. Epic games follow, and their title also
            // serves as the id that is hashed.
            games.push_back(gameJson(u"steam"_s, appId, QString()));
        }
        for (const QString& title : call.account->epicTitles) {
            games.push_back(gameJson(u"epic"_s, title, title));
        }
        return answer(200, games);
    });
    add("PATCH", "/user-devices/playing", true, [](Platform&, Call& call) {
        const nlohmann::json& gameId = call.value("gameId");
        if (!gameId.is_null() && !gameId.is_string()) {
            return failure(400, u"شناسه‌ی بازی نامعتبر است"_s);
        }
        // A string sets the game being played and null clears it. Any other JSON type was already
        // refused above.
        call.account->playingGameId =
            gameId.is_string() ? std::optional(QString::fromStdString(gameId.get<std::string>()))
                               : std::nullopt;
        return ok();
    });

    add("POST", "/uploads/:kind", true, upload);
    add("GET", "/uploads/covers/:name", false, [](Platform&, Call& call) {
        const QString name = call.params.value(0);
        if (!name.endsWith(u".png"_s)) {
            return failure(404, u"Not found"_s);
        }
        // Dropping ".png" leaves the slug, so the picture is seeded the same way as the cover URL
        // gameJson built.
        FakeReply reply = FakeReply::json(200, coverPng(name.chopped(4)));
        reply.headers = {{"Content-Type", "image/png"}};
        return reply;
    });
    add("GET", "/uploads/files/:name", false, [](Platform& platform, Call& call) {
        const QString name = call.params.value(0);
        const auto found = platform.state().uploads.constFind(name);
        if (found == platform.state().uploads.constEnd()) {
            return failure(404, u"Not found"_s);
        }
        FakeReply reply = FakeReply::json(200, *found);
        // The content type is image/ plus the text after the name's last dot, which is the
        // extension upload gave the file.
        reply.headers = {{"Content-Type", "image/" + name.section(u'.', -1).toLatin1()}};
        return reply;
    });
}

}  // namespace korvane::fake
