/*
 * Checks how Params reads texts from a call: what counts as missing, what as empty, and where the
 * size bound cuts in. Params keeps a reference to the JSON it is given, so in both tests that JSON
 * is a named value that outlives the reader.
 */
#include "app/params.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace quorbit {
namespace {

using nlohmann::json;

// What "leave it" (nothing) and "clear it" ("") look like to a handler.
TEST(Params, MaybeTextAndMaybeIdTellMissingFromEmpty) {
  struct Case {
    json params;
    std::optional<std::string> text, id;
  };
  // Only the row with "" separates the two readers, because maybeId resets an empty text to
  // nothing. A number or a parameter list in place of an object reads as missing and does not
  // throw.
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

// Every text a call gives has a bound; a reader may name a larger one.
TEST(Params, TextsOverTheirBoundAreRefusedNamingTheField) {
  const std::string huge(kMaxParamTextBytes + 1, 'x');
  // The long entry in ids comes second, so ids() has to check past the first; ok sits exactly on
  // the bound, which still passes.
  const json params{{"title", huge}, {"ids", {"a", huge}}, {"ok", std::string(kMaxParamTextBytes, 'x')}};
  const Params p(params);
  const std::function<void()> reads[] = {
      [&] { p.text("title", "Give it a title."); },
      [&] { p.optionalText("title"); },
      [&] { p.maybeText("title"); },
      [&] { p.maybeId("title"); },
      [&] { p.id("title", "Give it a title."); },
      [&] { p.ids(); },
  };
  for (const auto& read : reads) {
    try {
      read();
      ADD_FAILURE() << "a text over the bound was taken";
    } catch (const UserError& e) {
      EXPECT_EQ(std::string(e.what()), "That text is too long.");
      EXPECT_TRUE(e.field() == "title" || e.field() == "ids") << e.field();
    }
  }
  EXPECT_EQ(p.optionalText("ok").size(), kMaxParamTextBytes);
  // The same 2,000,001 bytes pass once the reader names that size.
  EXPECT_EQ(p.optionalText("title", huge.size()).size(), huge.size());
}

}  // namespace
}  // namespace quorbit
