#include "token_pair.h"

#include <nlohmann/json.hpp>

#include "core/api/answer_shape.h"
#include "core/api/api_exception.h"

namespace korvane {
namespace {

QString requiredString(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string()) {
        throw AnswerShapeError(std::string("token answer lacks the text ") + key);
    }
    return QString::fromStdString(found->get<std::string>());
}

}  // namespace

TokenPair TokenPair::fromJson(const nlohmann::json& object) {
    const nlohmann::json& checked = requireObject(object);
    TokenPair pair{requiredString(checked, "accessToken"), requiredString(checked, "refreshToken")};
    // An empty access token would go out as a bare "Bearer ": no sign-in at all.
    if (pair.accessToken.isEmpty()) {
        throw AnswerShapeError("token answer holds an empty access token");
    }
    return pair;
}

}  // namespace korvane
