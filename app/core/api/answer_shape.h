#pragma once

#include <nlohmann/json_fwd.hpp>

namespace korvane {

// The outer casts of typed operations: a value of another shape throws AnswerShapeError.
const nlohmann::json& requireObject(const nlohmann::json& answer);
const nlohmann::json& requireList(const nlohmann::json& answer);

}  // namespace korvane
