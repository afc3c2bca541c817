/*
 * Pairs two plain structs with schemas that tie field names to members and carry the rules for
 * each field, and adds a sort order for the outer struct. The outer schema hands the inner one to
 * its nested list, so both levels are described by the same kind of object. Each schema is built
 * once, on first use, and then shared by reference.
 */
#pragma once
// A small record type for the store tests, declared the way modules declare theirs.
#include "core/stores/schema.hpp"
#include "core/stores/sort_order.hpp"

namespace quorbit::stores::testing {

struct Step {
  std::string text;
  bool done = false;
};

struct Chore {
  std::string id;
  std::string title;
  // One of the three values choreSchema lists for kind, so a default-built record already fits
  // that rule.
  std::string kind = "home";
  bool done = false;
  std::int64_t order = 0;
  std::optional<std::string> dueDate;
  std::vector<std::string> tags;
  std::vector<Step> steps;
  // Equals the defaultValue(1) in choreSchema; change the two together, or a default-built record
  // and the schema's default disagree.
  double effort = 1;
  std::string createdAt;
  std::string updatedAt;
};

inline const Schema<Step>& stepSchema() {
  using namespace fields;
  static const Schema<Step> schema{"step",
                                   {
                                       text("text", &Step::text).trim().required("Enter the step."),
                                       boolean("done", &Step::done),
                                   }};
  return schema;
}

inline const Schema<Chore>& choreSchema() {
  using namespace fields;
  // The id member is passed ahead of the field list, not inside it. Calling stepSchema() here
  // builds that schema first, whatever the initialization order between source files.
  static const Schema<Chore> schema{"chore",
                                    &Chore::id,
                                    {
                                        text("title", &Chore::title).trim().required("Enter a title.").maxLength(10),
                                        oneOf("kind", &Chore::kind, {"home", "garden", "car"}),
                                        boolean("done", &Chore::done),
                                        integer("order", &Chore::order).min(0),
                                        optionalText("dueDate", &Chore::dueDate).date(),
                                        textList("tags", &Chore::tags).trimEach().unique(),
                                        objectList("steps", &Chore::steps, stepSchema()),
                                        number("effort", &Chore::effort).defaultValue(1).min(0),
                                        timestamp("createdAt", &Chore::createdAt),
                                        timestamp("updatedAt", &Chore::updatedAt),
                                    }};
  return schema;
}

// Not done before done; then order; then title by the locale's collation.
inline SortOrder<Chore> choreOrder() { return {falseFirst(&Chore::done), asc(&Chore::order), collated(&Chore::title)}; }

}  // namespace quorbit::stores::testing
