/*
 * Reads single fields out of a form's JSON with find and a type test before each get, so a missing
 * or mistyped key gives an empty value or the caller's fallback instead of an exception.
 */
#include "core/views/form_values.hpp"

namespace quorbit::views {

std::string textOf(const nlohmann::json& form, const char* key) {
  const auto found = form.find(key);
  return found != form.end() && found->is_string() ? found->get<std::string>() : std::string();
}

std::string textOrNumberOf(const nlohmann::json& form, const char* key) {
  const auto found = form.find(key);
  if (found == form.end()) return {};
  if (found->is_string()) return found->get<std::string>();
  // dump gives the number's JSON text, so 12 becomes "12".
  if (found->is_number()) return found->dump();
  return {};
}

bool flagOf(const nlohmann::json& form, const char* key, bool fallback) {
  const auto found = form.find(key);
  return found != form.end() && found->is_boolean() ? found->get<bool>() : fallback;
}

std::vector<std::string> idsOf(const nlohmann::json& form, const char* key) {
  std::vector<std::string> ids;
  if (const auto found = form.find(key); found != form.end() && found->is_array()) {
    // Order and repeats are kept as sent.
    for (const auto& id : *found)
      if (id.is_string()) ids.push_back(id.get<std::string>());
  }
  return ids;
}

}  // namespace quorbit::views
