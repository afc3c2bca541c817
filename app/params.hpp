#pragma once
// Reading bridge parameters: a missing or mistyped one is the caller's fault
// and answers with one sentence naming the field.
#include <string>

#include <nlohmann/json.hpp>

#include "core/errors.hpp"

namespace quorbit {

inline std::string textParam(const nlohmann::json& params, const char* name, const char* message) {
  auto found = params.find(name);
  if (found == params.end() || !found->is_string()) throw UserError(message, name);
  return found->get<std::string>();
}

inline std::string optionalTextParam(const nlohmann::json& params, const char* name) {
  auto found = params.find(name);
  return found != params.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace quorbit
