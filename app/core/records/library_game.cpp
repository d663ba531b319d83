/*
 * Builds a LibraryGame from one JSON object using the shared JSON reading helpers. Id, title and
 * slug become an empty QString when the helper gives none; the optional texts stay none.
 */
#include "core/records/library_game.h"

#include "core/api/json_reading.h"

namespace korvane {

LibraryGame LibraryGame::fromJson(const nlohmann::json& object) {
    // The designated initialisers must follow the struct's field order.
    return {
        .id = nonEmptyString(field(object, "id")).value_or(QString()),
        .title = nonEmptyString(field(object, "title")).value_or(QString()),
        .slug = nonEmptyString(field(object, "slug")).value_or(QString()),
        .coverImageUrl = nonEmptyString(field(object, "coverImageUrl")),
        .externalSource = nonEmptyString(field(object, "externalSource")),
        .externalId = nonEmptyString(field(object, "externalId")),
        .hasPersianPatch = asBool(field(object, "hasPersianPatch")),
    };
}

}  // namespace korvane
