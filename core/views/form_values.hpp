#pragma once
// Reading the values a screen's form sends: missing or mistyped values read
// as empty, so each module's checks see only text, flags and id lists.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace quorbit::views {

// A string as sent; anything else empty.
std::string textOf(const nlohmann::json& form, const char* key);
// Also a number, as its JSON text, for fields a screen may send as numbers.
std::string textOrNumberOf(const nlohmann::json& form, const char* key);
bool flagOf(const nlohmann::json& form, const char* key, bool fallback);
// The strings of an array; other entries are skipped.
std::vector<std::string> idsOf(const nlohmann::json& form, const char* key);

}  // namespace quorbit::views
