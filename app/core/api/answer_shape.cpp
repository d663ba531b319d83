/*
 * Checks an answer's outer JSON type and returns the same reference unchanged, or throws
 * AnswerShapeError.
 */
#include "answer_shape.h"

#include <nlohmann/json.hpp>

#include "core/api/api_exception.h"

namespace korvane {

const nlohmann::json& requireObject(const nlohmann::json& answer) {
    if (!answer.is_object()) {
        throw AnswerShapeError("answer is not an object");
    }
    return answer;
}

const nlohmann::json& requireList(const nlohmann::json& answer) {
    if (!answer.is_array()) {
        throw AnswerShapeError("answer is not a list");
    }
    return answer;
}

}  // namespace korvane
