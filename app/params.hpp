#pragma once
// Reading bridge parameters, for every module's bridge file: a missing or
// mistyped one is the caller's fault and answers with one sentence naming
// the field.
//
//   Params p(params);
//   const std::string id = p.id("id", "That task no longer exists.");
//   const auto limit = p.integer("limit", 1, 10000).value_or(200);
//   const auto clientId = p.maybeId("clientId");  // nothing: no client chosen
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/errors.hpp"
#include "core/text/formats.hpp"

namespace quorbit {

// Every text a call gives is bounded (a 60 MB title would ride in every
// answer naming it): by its record field's limit once merged, and here by
// this generous one unless the reader names its own (a picture as a data URL).
inline constexpr std::size_t kMaxParamTextBytes = 2'000'000;
inline constexpr const char* kParamTooLong = "That text is too long.";

class Params {
 public:
  explicit Params(const nlohmann::json& params) : params_(params.is_object() ? params : empty()) {}

  bool has(const char* name) const { return params_.contains(name); }
  // A text that must be there (it may be empty), or UserError(message, name).
  std::string text(const char* name, const char* message, std::size_t maxBytes = kMaxParamTextBytes) const {
    auto found = params_.find(name);
    if (found == params_.end() || !found->is_string()) throw UserError(message, name);
    return bounded(*found, name, maxBytes);
  }
  // A text that must be there and not be empty (an id), or UserError(message, name).
  std::string id(const char* name, const char* message) const {
    std::string value = text(name, message);
    if (value.empty()) throw UserError(message, name);
    return value;
  }
  // A text, or "" when missing or not a text.
  std::string optionalText(const char* name, std::size_t maxBytes = kMaxParamTextBytes) const {
    auto found = params_.find(name);
    return found != params_.end() && found->is_string() ? bounded(*found, name, maxBytes) : std::string();
  }
  // A text when the call gives one (it may be empty); nothing when missing
  // or not a text: "leave it as it is" told apart from "clear it".
  std::optional<std::string> maybeText(const char* name) const {
    auto found = params_.find(name);
    if (found == params_.end() || !found->is_string()) return std::nullopt;
    return bounded(*found, name, kMaxParamTextBytes);
  }
  // An id when the call names one; nothing when missing or empty ("new").
  std::optional<std::string> maybeId(const char* name) const {
    auto value = maybeText(name);
    if (value && value->empty()) value.reset();
    return value;
  }
  // The texts of a list (other entries skipped); empty when missing.
  std::vector<std::string> ids(const char* name = "ids") const {
    std::vector<std::string> out;
    if (auto found = params_.find(name); found != params_.end() && found->is_array())
      for (const auto& id : *found)
        if (id.is_string()) out.push_back(bounded(id, name, kMaxParamTextBytes));
    return out;
  }
  // An object ({} when missing), or UserError(message, name) when something else.
  const nlohmann::json& object(const char* name, const char* message = "That request is not valid.") const {
    auto found = params_.find(name);
    if (found == params_.end() || found->is_null()) return empty();
    if (!found->is_object()) throw UserError(message, name);
    return *found;
  }
  // A list ([] when missing), or UserError(message, name) when something else.
  const nlohmann::json& list(const char* name, const char* message = "That request is not valid.") const {
    static const nlohmann::json none = nlohmann::json::array();
    auto found = params_.find(name);
    if (found == params_.end() || found->is_null()) return none;
    if (!found->is_array()) throw UserError(message, name);
    return *found;
  }
  // The rows a long list's screen asks for (`limit`), `fallback` when it names none.
  std::size_t pageLimit(std::size_t fallback) const {
    return static_cast<std::size_t>(integer("limit", 1, 1'000'000).value_or(static_cast<std::int64_t>(fallback)));
  }
  // A whole number within [min, max]; nothing when missing; UserError when
  // present but not a whole number in range.
  std::optional<std::int64_t> integer(const char* name, std::int64_t min, std::int64_t max,
                                      const char* message = "That number is not valid.") const {
    auto found = params_.find(name);
    if (found == params_.end() || found->is_null()) return std::nullopt;
    const auto n = texts::wholeNumber(*found);
    if (!n || *n < min || *n > max) throw UserError(message, name);
    return n;
  }
  // A whole number within [min, max] that must be there, or UserError(message, name).
  std::int64_t requiredInteger(const char* name, std::int64_t min, std::int64_t max, const char* message) const {
    if (auto n = integer(name, min, max, message)) return *n;
    throw UserError(message, name);
  }
  // true only for a JSON true.
  bool flag(const char* name) const {
    auto found = params_.find(name);
    return found != params_.end() && found->is_boolean() && found->get<bool>();
  }
  const nlohmann::json& raw() const { return params_; }

 private:
  static std::string bounded(const nlohmann::json& text, const char* name, std::size_t maxBytes) {
    const auto& value = text.get_ref<const std::string&>();
    if (value.size() > maxBytes) throw UserError(kParamTooLong, name);
    return value;
  }
  static const nlohmann::json& empty() {
    static const nlohmann::json none = nlohmann::json::object();
    return none;
  }
  const nlohmann::json& params_;
};

}  // namespace quorbit
