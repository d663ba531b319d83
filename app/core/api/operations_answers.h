#pragma once

#include <QList>

#include <nlohmann/json.hpp>

#include "core/api/answer_shape.h"
#include "core/api/json_reading.h"

namespace korvane {

// An answer that must be an object, read as one record.
template <typename Record>
Record readRecord(const nlohmann::json& answer) {
    return Record::fromJson(requireObject(answer));
}

// An answer that must be a list, read as one record per object item.
template <typename Record>
QList<Record> readRecords(const nlohmann::json& answer) {
    return jsonMapList<Record>(requireList(answer));
}

}  // namespace korvane
