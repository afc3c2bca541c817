#pragma once
// Outside JSON (bridge calls, sync bodies and answers) is read through here.
// nlohmann copies and compares values recursively, so a body of a few hundred
// thousand nested brackets overflows the stack long after parsing succeeded;
// the depth is checked on the raw text first, which costs one quick pass.
#include <stdexcept>
#include <string_view>

namespace quorbit {

// Records nest a few levels; nothing we read comes near this.
inline constexpr int kMaxJsonDepth = 64;

class JsonTooDeep : public std::invalid_argument {
 public:
  JsonTooDeep() : std::invalid_argument("The JSON is nested too deeply.") {}
};

// True when arrays and objects in `text` nest deeper than `limit` (brackets
// inside strings do not count). Does not check that the text is JSON.
bool nestsDeeperThan(std::string_view text, int limit);

// Json::parse after the depth check: throws JsonTooDeep, or Json::parse_error
// for text that is not JSON.
template <class Json>
Json parseJsonWithin(std::string_view text, int limit = kMaxJsonDepth) {
  if (nestsDeeperThan(text, limit)) throw JsonTooDeep();
  return Json::parse(text);
}

}  // namespace quorbit
