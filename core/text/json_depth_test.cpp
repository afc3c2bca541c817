/*
 * Checks the depth scan on its own with a table of texts and limits, then the parse wrapper just
 * at and just past the default limit.
 */
#include "core/text/json_depth.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

namespace quorbit {
namespace {

// nested(3) gives "[[[]]]", which is three levels deep.
std::string nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

struct DepthCase {
  std::string text;
  int limit;
  bool tooDeep;
};

TEST(JsonDepth, CountsOnlyBracketsOutsideStrings) {
  // The stray-closer row ends at depth 2 and passes a limit of 2. The last row never closes its
  // brackets, so the answer must come from the openers alone.
  const DepthCase cases[] = {
      {nested(3), 3, false},
      {nested(4), 3, true},
      {R"({"a":[{"b":1}]})", 3, false},
      {R"({"a":[{"b":[1]}]})", 3, true},
      {R"(["[[[[", "{{{{"])", 1, false},
      {R"(["\"[[[["])", 1, false},    // an escaped quote does not end the string
      {R"(["\\", [[1]]])", 2, true},  // an escaped backslash does
      {"]]]][[", 2, false},           // stray closers never go below zero
      {std::string(200000, '['), kMaxJsonDepth, true},
  };
  for (const auto& c : cases) EXPECT_EQ(nestsDeeperThan(c.text, c.limit), c.tooDeep) << c.text.substr(0, 40);
}

TEST(JsonDepth, ParsesWithinTheLimitAndRefusesBeyondIt) {
  EXPECT_EQ(parseJsonWithin<nlohmann::json>(nested(kMaxJsonDepth)).dump(), nested(kMaxJsonDepth));
  // One level too many must throw before parsing; the malformed text below passes the depth check
  // and fails in the parser instead.
  EXPECT_THROW(parseJsonWithin<nlohmann::ordered_json>(nested(kMaxJsonDepth + 1)), JsonTooDeep);
  EXPECT_THROW(parseJsonWithin<nlohmann::json>("{not json"), nlohmann::json::parse_error);
}

}  // namespace
}  // namespace quorbit
