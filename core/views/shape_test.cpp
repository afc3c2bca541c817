// Checking answers against declared shapes: what conforms, and where the
// first stray value is reported.
#include "core/views/shape.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace quorbit::views {
namespace {

using nlohmann::json;

// One shape covers text, whole number, enum, nullable object and optional list, and the static
// keeps a single instance for all the tests.
const Shape& row() {
  static const Shape shape = object({{"id", text()},
                                     {"count", integer()},
                                     {"kind", oneOf({"smart", "list"})},
                                     {"due", object({{"date", text()}, {"overdue", boolean()}}).orNull()},
                                     {"ids", listOf(text()).optional()}})
                                 .named("Row");
  return shape;
}

// The smallest conforming row: due must be present even when null, whereas ids is optional and
// left out.
const json good = {{"id", "a"}, {"count", 2}, {"kind", "list"}, {"due", nullptr}};
// Works on a copy, so good stays intact between cases. update can replace or add keys but not
// remove one, which is why the case with a missing key spells out its whole object.
json changed(const json& changes) {
  json out = good;
  out.update(changes);
  return out;
}

struct Case {
  const char* what;
  Shape shape;
  json value;
  // The exact message expected from mismatch, or nullopt when the value should conform.
  std::optional<std::string> problem;
};

TEST(ViewShape, ReportsTheFirstStrayValueWithItsPath) {
  const Shape page = object({{"rows", listOf(row())}, {"lists", mapOf(integer())}, {"ratio", number()}});
  // The two forms differ in the literal under "found", and only the true one declares a title.
  const Shape found =
      anyOf({object({{"found", literal(false)}}), object({{"found", literal(true)}, {"title", text()}})});
  // A missing key is reported at the object that lacks it, so the nested case ends in
  // "rows[1].due" and names "overdue" in the message. The map case sets ratio to 1, which number()
  // accepts, leaving the text "3" under lists as the only fault. When no form fits, {found: false,
  // title} passes the first form's literal and fails on the undeclared title, while the second
  // form already fails on found, so the two reasons differ.
  const Case cases[] = {
      {"a conforming row", row(), good, std::nullopt},
      {"an optional key present", row(), changed({{"ids", {"x"}}}), std::nullopt},
      {"a nullable set", row(), changed({{"due", {{"date", "2026-03-10"}, {"overdue", true}}}}), std::nullopt},
      {"a key missing", row(), json{{"id", "a"}, {"count", 2}, {"kind", "list"}}, "answer: missing key \"due\""},
      {"a key not declared", row(), changed({{"dueDate", "x"}}), "answer: undeclared key \"dueDate\""},
      {"a fraction for a whole number", row(), changed({{"count", 1.5}}),
       "count: expected a whole number, got a number"},
      {"a value outside the enum", row(), changed({{"kind", "folder"}}),
       "kind: expected one of \"smart\" \"list\", got text"},
      {"an optional key of the wrong type", row(), changed({{"ids", "x"}}), "ids: expected a list, got text"},
      {"deep inside a list", page,
       json{{"rows", {good, changed({{"due", {{"date", "d"}}}})}}, {"lists", json::object()}, {"ratio", 0.5}},
       "rows[1].due: missing key \"overdue\""},
      {"a map value", page, json{{"rows", json::array()}, {"lists", {{"inbox", "3"}}}, {"ratio", 1}},
       "lists.inbox: expected a whole number, got text"},
      {"the answer itself", page, json::array(), "answer: expected an object, got a list"},
      {"one form of several", found, json{{"found", true}, {"title", "Today"}}, std::nullopt},
      {"none of the forms", found, json{{"found", false}, {"title", "Today"}},
       "answer: fits none of its forms (answer: undeclared key \"title\"; or found: expected true, got false)"},
      {"anything where the shape passes JSON through", object({{"previous", anyJson()}}),
       json{{"previous", {1, "two", nullptr}}}, std::nullopt},
  };
  // Comparing optionals covers both outcomes: an unexpected problem fails just as a missing one
  // does, and the label tells which case it was.
  for (const auto& c : cases) EXPECT_EQ(mismatch(c.shape, c.value), c.problem) << c.what;
}

TEST(ViewShape, AnExtendedObjectHasTheBaseFieldsAndItsOwn) {
  const Shape section = object({{"id", text()}, {"title", text()}}).named("Section");
  // Extends a named base, so this takes the path in with() that records the base as well as
  // copying its fields.
  const Shape shown = section.with({{"hideLabel", text()}});
  EXPECT_EQ(mismatch(shown, {{"id", "tasks"}, {"title", "Tasks"}, {"hideLabel", "Hide Tasks"}}), std::nullopt);
  // The title belongs to the base, which shows that inherited fields are still required after
  // extending.
  EXPECT_EQ(mismatch(shown, {{"id", "tasks"}, {"hideLabel", "Hide Tasks"}}), "answer: missing key \"title\"");
}

// The four mistakes are a repeated key, an optional list item, extra fields on something that is
// not an object, and an added field that repeats a key of its base. Each must throw while the
// shape is being built, before any value is checked.
TEST(ViewShape, DeclarationMistakesAreCaughtWhenBuilt) {
  EXPECT_THROW(object({{"id", text()}, {"id", integer()}}), std::logic_error);
  EXPECT_THROW(listOf(text().optional()), std::logic_error);
  EXPECT_THROW(text().with({{"id", text()}}), std::logic_error);
  EXPECT_THROW(row().with({{"id", text()}}), std::logic_error);
}

}  // namespace
}  // namespace quorbit::views
