#include "app/params.hpp"

#include <gtest/gtest.h>

namespace quorbit {
namespace {

using nlohmann::json;

// What "leave it" (nothing) and "clear it" ("") look like to a handler.
TEST(Params, MaybeTextAndMaybeIdTellMissingFromEmpty) {
  struct Case {
    json params;
    std::optional<std::string> text, id;
  };
  const Case cases[] = {
      {json::object(), std::nullopt, std::nullopt},
      {{{"v", nullptr}}, std::nullopt, std::nullopt},
      {{{"v", 7}}, std::nullopt, std::nullopt},
      {{{"v", ""}}, "", std::nullopt},
      {{{"v", "a1"}}, "a1", "a1"},
      {json::array(), std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    const Params p(c.params);
    EXPECT_EQ(p.maybeText("v"), c.text) << c.params;
    EXPECT_EQ(p.maybeId("v"), c.id) << c.params;
  }
}

}  // namespace
}  // namespace quorbit
