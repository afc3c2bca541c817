// The nested, tagged, list and number field kinds, rules across fields and
// merging partial input, on a record declared the way modules declare theirs.
#include <gtest/gtest.h>

#include "core/stores/schema.hpp"

using namespace quorbit;
using namespace quorbit::stores;

namespace {

struct Window {
  std::string from, to;
};
// One struct holds the fields of every kind, and type says which of them count. Reading starts
// from a fresh Schedule, so fields of the other kinds stay at their defaults.
struct Schedule {
  std::string type;
  std::vector<int> days;     // weekly
  std::int64_t perWeek = 1;  // timesPerWeek
};
// minutes is deliberately narrower than perWeek: the int32 member lets the cases below test
// numbers that fit a JSON integer but not the field.
struct Plant {
  std::string id;
  std::string name;
  std::int32_t minutes = 5;
  std::vector<std::string> wateredOn;
  std::vector<std::string> tags;
  std::optional<Window> rest;
  Schedule schedule;
  std::optional<std::string> startDate, startTime;
};

const Schema<Window>& windowSchema() {
  using namespace fields;
  static const auto schema = Schema<Window>{
      "window",
      {
          text("from", &Window::from).required("Pick a start.").date("Pick a start."),
          text("to", &Window::to).required("Pick an end.").date("Pick an end."),
      }}.rule([](Window& w, Problem& p) {
    // ISO dates of equal length sort as text in calendar order, so a string comparison is enough.
    // Equal dates pass, which allows a window of one day.
    if (w.to >= w.from) return true;
    p.message = "The end must not come before the start.";
    // Names the inner field; when the window is nested in a plant, the outer field's name replaces
    // it and only the sentence survives.
    p.field = "to";
    return false;
  });
  return schema;
}
// A kind without fields of its own: the tagged field writes the tag itself, so the result is just
// {"type":"daily"}.
const Schema<Schedule>& daily() {
  static const Schema<Schedule> schema("schedule", std::initializer_list<Field<Schedule>>{});
  return schema;
}
const Schema<Schedule>& weekly() {
  using namespace fields;
  // Items outside 1 to 7 are dropped on loading, not refused: [5,1,9,1] loses the 9, then sorting
  // and removing repeats leaves [1,5].
  static const Schema<Schedule> schema{"schedule",
                                       {integerList("days", &Schedule::days).range(1, 7).sorted().unique()}};
  return schema;
}
const Schema<Schedule>& timesPerWeek() {
  using namespace fields;
  // Being required, a missing perWeek is refused and does not fall back to the member's initial 1.
  static const Schema<Schedule> schema{
      "schedule", {integer("perWeek", &Schedule::perWeek).required("Choose 1 to 7 times a week.").min(1).max(7)}};
  return schema;
}
const Schema<Plant>& plantSchema() {
  using namespace fields;
  // Nested fields keep only pointers to their schemas, so those must live as long as this one;
  // function statics returned by reference ensure that. The order of the fields is the order of
  // the keys written, which the expected texts rely on. "daily" stands first among the kinds and
  // is therefore the fallback.
  static const auto schema = Schema<Plant>{
      "plant",
      &Plant::id,
      {
          text("name", &Plant::name).trim().required("Name the plant."),
          integer("minutes", &Plant::minutes).defaultValue(5).min(0),
          textList("wateredOn", &Plant::wateredOn).each(texts::isIsoDate).sorted().unique(),
          tags("tags", &Plant::tags),
          optionalObject("rest", &Plant::rest, windowSchema()),
          tagged("schedule", &Plant::schedule, "type", &Schedule::type,
                 {{"daily", daily()}, {"weekly", weekly()}, {"timesPerWeek", timesPerWeek()}}),
          optionalText("startDate", &Plant::startDate).date("Pick a valid start date."),
          optionalText("startTime", &Plant::startTime).time("Use a time like 14:30."),
      }}.rule([](Plant& plant, Problem&) {
    // Repairs the record instead of refusing it: the time is cleared and the rule still returns
    // true.
    if (!plant.startDate) plant.startTime.reset();
    return true;
  });
  return schema;
}

// Loads leniently and writes the result back, so one string comparison covers both reading and
// writing. Input that cannot be repaired throws UserError.
std::string normalisedPlant(const std::string& input) { return plantSchema().toJsonText(plantSchema().parse(input)); }

// The end of each expected text without a start date or time, closing brace included.
const std::string kTail = R"("startDate":null,"startTime":null})";

}  // namespace

TEST(RecordFields, NestedTaggedAndListFieldsNormalise) {
  // In the weekly case "type" comes after "days", so the tag has to be found first and the object
  // read again from its start. 4294967296 is 2^32: cut down to 32 bits it would be 0, which min(0)
  // accepts, so the expected 5 shows that the range is checked before the value is narrowed.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"({"id":"p","name":"Fern"})",
       R"({"id":"p","name":"Fern","minutes":5,"wateredOn":[],"tags":[],"rest":null,"schedule":{"type":"daily"},)" +
           kTail},
      // Items checked, sorted and unique; tags without "#" and repeats ignoring case.
      {R"({"id":"p","name":"Fern","wateredOn":["2026-03-02","nope","2026-02-30","2026-03-01","2026-03-02",7],"tags":[" #Sun","sun","  "]})",
       R"({"id":"p","name":"Fern","minutes":5,"wateredOn":["2026-03-01","2026-03-02"],"tags":["Sun"],"rest":null,"schedule":{"type":"daily"},)" +
           kTail},
      // A kind's own fields only; unknown keys and other kinds' fields dropped.
      {R"({"id":"p","name":"Fern","schedule":{"days":[5,1,9,1],"type":"weekly","perWeek":3,"x":1}})",
       R"({"id":"p","name":"Fern","minutes":5,"wateredOn":[],"tags":[],"rest":null,"schedule":{"type":"weekly","days":[1,5]},)" +
           kTail},
      // An unknown kind, or no object at all, becomes the first kind.
      {R"({"id":"p","name":"Fern","schedule":{"type":"hourly"}})",
       R"({"id":"p","name":"Fern","minutes":5,"wateredOn":[],"tags":[],"rest":null,"schedule":{"type":"daily"},)" +
           kTail},
      {R"({"id":"p","name":"Fern","schedule":"weekly","rest":null})",
       R"({"id":"p","name":"Fern","minutes":5,"wateredOn":[],"tags":[],"rest":null,"schedule":{"type":"daily"},)" +
           kTail},
      {R"({"id":"p","name":"Fern","rest":{"from":"2026-06-01","to":"2026-06-30","z":0}})",
       R"({"id":"p","name":"Fern","minutes":5,"wateredOn":[],"tags":[],"rest":{"from":"2026-06-01","to":"2026-06-30"},"schedule":{"type":"daily"},)" +
           kTail},
      // Numbers out of the member's range (int32) or beyond exact doubles fall back.
      {R"({"id":"p","name":"Fern","minutes":1e300})",
       R"({"id":"p","name":"Fern","minutes":5,"wateredOn":[],"tags":[],"rest":null,"schedule":{"type":"daily"},)" +
           kTail},
      {R"({"id":"p","name":"Fern","minutes":4294967296})",
       R"({"id":"p","name":"Fern","minutes":5,"wateredOn":[],"tags":[],"rest":null,"schedule":{"type":"daily"},)" +
           kTail},
      // The rule across fields: no time without a date.
      {R"({"id":"p","name":"Fern","startTime":"09:30"})",
       R"({"id":"p","name":"Fern","minutes":5,"wateredOn":[],"tags":[],"rest":null,"schedule":{"type":"daily"},)" +
           kTail},
      {R"({"id":"p","name":"Fern","startDate":"2026-03-10","startTime":"09:30"})",
       R"({"id":"p","name":"Fern","minutes":5,"wateredOn":[],"tags":[],"rest":null,"schedule":{"type":"daily"},"startDate":"2026-03-10","startTime":"09:30"})"},
  };
  for (const auto& [input, expected] : cases) {
    EXPECT_EQ(normalisedPlant(input), expected) << input;
    // The written form must be stable: loading it again changes nothing.
    EXPECT_EQ(normalisedPlant(expected), expected) << "reads back: " << expected;
  }
}

TEST(RecordFields, NestedFailuresNameTheOuterField) {
  // Loading is lenient, yet these still fail: rest is not set to drop invalid values, and the
  // nested fields involved are required. A missing "to" reads as empty text and fails as required,
  // while [1] is no object and gets the default sentence built from the label.
  const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
      {R"({"id":"p","name":"Fern","rest":{"from":"2026-06-30","to":"2026-06-01"}})", "rest",
       "The end must not come before the start."},
      {R"({"id":"p","name":"Fern","rest":{"from":"2026-06-30"}})", "rest", "Pick an end."},
      {R"({"id":"p","name":"Fern","rest":[1]})", "rest", "Enter a valid rest."},
      {R"({"id":"p","name":"Fern","schedule":{"type":"timesPerWeek","perWeek":9}})", "schedule",
       "Choose 1 to 7 times a week."},
      {R"({"id":"p","name":"Fern","schedule":{"type":"timesPerWeek"}})", "schedule", "Choose 1 to 7 times a week."},
  };
  for (const auto& [input, field, message] : cases) {
    try {
      plantSchema().parse(input);
      // Without this an input that is wrongly accepted would pass the test unnoticed.
      ADD_FAILURE() << input << " was accepted";
    } catch (const UserError& e) {
      // The outer name is expected even where the inner problem was in "to" or "perWeek", since a
      // form shows only the outer field.
      EXPECT_EQ(e.field(), field) << input;
      EXPECT_EQ(e.what(), message) << input;
    }
  }
}

TEST(RecordFields, MergeReadsOnlyPresentKeysAndRefusesBadInput) {
  // The starting point of each merge below. It has both a date and a time, so clearing the date
  // has a time to take with it.
  const Plant fern = plantSchema().parse(
      R"({"id":"p","name":"Fern","minutes":7,"tags":["sun"],"startDate":"2026-03-10","startTime":"09:00","schedule":{"type":"weekly","days":[2]}})");
  using nlohmann::json;
  Plant merged = plantSchema().merge(fern, json{{"name", "  Big fern "}, {"id", "other"}, {"unknown", 1}});
  EXPECT_EQ(merged.name, "Big fern");
  EXPECT_EQ(merged.id, "p") << "the id never changes";
  EXPECT_EQ(merged.minutes, 7);
  EXPECT_EQ(merged.tags, std::vector<std::string>{"sun"});
  EXPECT_EQ(merged.schedule.days, std::vector<int>{2});

  // An explicit null clears an optional text even in a strict merge, whereas a key left out keeps
  // the old value.
  merged = plantSchema().merge(fern, json{{"startDate", nullptr}});
  EXPECT_FALSE(merged.startTime) << "rules run after a merge";
  // The third argument limits which keys are taken: name is present and valid here but not listed.
  merged = plantSchema().merge(fern, json{{"minutes", 9}, {"name", "Palm"}}, {"minutes"});
  EXPECT_EQ(merged.minutes, 9);
  EXPECT_EQ(merged.name, "Fern") << "keys outside the allowed ones are ignored";

  // Merging is strict, so values that loading would quietly repair are refused: 2026-02-30 would
  // load as no date, "hourly" as the first kind, and "yesterday" would be dropped from its list.
  // The long name is one character over the default limit of 2,000,000. Changes that are not an
  // object concern no single field, so the field name is empty.
  const std::vector<std::tuple<json, std::string, std::string>> refused = {
      {{{"startDate", "2026-02-30"}}, "startDate", "Pick a valid start date."},
      {{{"startTime", "25:00"}}, "startTime", "Use a time like 14:30."},
      {{{"minutes", 1e300}}, "minutes", "Enter a valid minutes."},
      {{{"minutes", -1}}, "minutes", "Enter a valid minutes."},
      {{{"name", "   "}}, "name", "Name the plant."},
      // A field without a limit of its own still has one for outside input.
      {{{"name", std::string(2'000'001, 'x')}}, "name", "Keep the name under 2,000,000 characters."},
      {{{"schedule", {{"type", "hourly"}}}}, "schedule", "Choose a valid schedule."},
      {{{"wateredOn", {"yesterday"}}}, "wateredOn", "Enter a valid watered on."},
      {json::array(), "", "That plant is not valid."},
  };
  // Loaded, as from storage, the same text stays readable.
  EXPECT_EQ(plantSchema().parse(json{{"id", "p"}, {"name", std::string(2'000'001, 'x')}}.dump()).name.size(),
            2'000'001u);
  for (const auto& [changes, field, message] : refused) {
    try {
      // fern is const and each merge returns a new plant, so no case affects the next.
      plantSchema().merge(fern, changes);
      ADD_FAILURE() << changes.dump() << " was accepted";
    } catch (const UserError& e) {
      EXPECT_EQ(e.field(), field) << changes.dump();
      EXPECT_EQ(e.what(), message) << changes.dump();
    }
  }
}

namespace {
struct Rates {
  std::string id;
  std::vector<double> rates;
  std::optional<double> rate;
};
const Schema<Rates>& ratesSchema() {
  using namespace fields;
  // Both fields accept 0 to 100 inclusive, but a bad list item is dropped alone, while a bad
  // single rate becomes none.
  static const Schema<Rates> schema{
      "rates",
      &Rates::id,
      {
          numberList("rates", &Rates::rates).each([](double r) { return r >= 0 && r <= 100; }),
          optionalNumber("rate", &Rates::rate).min(0).max(100),
      }};
  return schema;
}
}  // namespace

TEST(RecordFields, NumberListsAndOptionalNumbersKeepFractions) {
  // The string "9" is not converted to a number, so only 7 survives from [101,-1,"9",7]. Whole
  // numbers are written without a fraction, 21 and not 21.0.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"({"id":"r","rates":[21,5.5,0],"rate":9.5})", R"({"id":"r","rates":[21,5.5,0],"rate":9.5})"},
      {R"({"id":"r","rates":[101,-1,"9",7],"rate":101})", R"({"id":"r","rates":[7],"rate":null})"},
      {R"({"id":"r"})", R"({"id":"r","rates":[],"rate":null})"},
  };
  for (const auto& [input, expected] : cases)
    EXPECT_EQ(ratesSchema().toJsonText(ratesSchema().parse(input)), expected) << input;
  // A merge refuses the wrong type outright instead of turning it into none.
  EXPECT_THROW(ratesSchema().merge(Rates{"r", {}, {}}, nlohmann::json{{"rate", "x"}}), UserError);
}
