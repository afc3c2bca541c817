/*
 * Runs the record schema and the sort order against a sample chore type. The schema cases send
 * JSON text through parse, which reads and then normalises, and compare the text written back, the
 * refusal's field and sentence, or the export cells. Merging a change is held to stricter rules
 * than parsing a stored record. The sort cases check that sorting a whole list and inserting one
 * record at a time agree, and where missing values land.
 */
#include <gtest/gtest.h>

#include "core/stores/test_chore.hpp"

using namespace quorbit;
using namespace quorbit::stores;
using namespace quorbit::stores::testing;

namespace {

std::string normalisedChore(const std::string& input) { return choreSchema().toJsonText(choreSchema().parse(input)); }

}  // namespace

TEST(RecordSchema, ReadingNormalisesEveryFieldKind) {
  // The rest of a record, closing brace included, when every field after the title takes its
  // default. A case spells out its full text only when a later field keeps a value.
  const std::string defaults =
      R"("kind":"home","done":false,"order":0,"dueDate":null,"tags":[],"steps":[],"effort":1,"createdAt":"","updatedAt":""})";
  // Unusable values fall back to defaults instead of failing: 2024-02-29 is a leap day and stays,
  // 2023-02-29 does not exist and becomes null. Tags " x ", "", 7, "y", "x" end as x and y,
  // because trimming makes the last one a duplicate and the blank and the number are dropped.
  const std::vector<std::pair<std::string, std::string>> cases = {
      // input -> the record as written back
      {R"({"id":"a","title":"  Mow  "})", R"({"id":"a","title":"Mow",)" + defaults},
      {R"({"title":"\u00a0Mow\u3000","id":"a","extra":{"x":[1]}})", R"({"id":"a","title":"Mow",)" + defaults},
      {R"({"id":"a","title":"Mow","kind":"boat","done":"yes","order":1.5,"effort":-2})",
       R"({"id":"a","title":"Mow",)" + defaults},
      {R"({"id":"a","title":"Mow","kind":"car","done":true,"order":3,"effort":2.5,"dueDate":"2024-02-29"})",
       R"({"id":"a","title":"Mow","kind":"car","done":true,"order":3,"dueDate":"2024-02-29","tags":[],"steps":[],"effort":2.5,"createdAt":"","updatedAt":""})"},
      {R"({"id":"a","title":"Mow","order":"3","order":-1,"dueDate":"2023-02-29"})",
       R"({"id":"a","title":"Mow",)" + defaults},
      {R"({"id":"a","title":"Mow","dueDate":"  "})", R"({"id":"a","title":"Mow",)" + defaults},
      {R"({"id":"a","title":"Mow","tags":[" x ","",7,"y","x"]})",
       R"({"id":"a","title":"Mow","kind":"home","done":false,"order":0,"dueDate":null,"tags":["x","y"],"steps":[],"effort":1,"createdAt":"","updatedAt":""})"},
      {R"({"id":"a","title":"Mow","steps":[{"text":" edge ","z":1},{"text":"rake","done":true}]})",
       R"({"id":"a","title":"Mow","kind":"home","done":false,"order":0,"dueDate":null,"tags":[],"steps":[{"text":"edge","done":false},{"text":"rake","done":true}],"effort":1,"createdAt":"","updatedAt":""})"},
      {R"({"id":"a","title":"Mow","createdAt":"2026-12-14T13:04:36.123Z","updatedAt":"yesterday"})",
       R"({"id":"a","title":"Mow","kind":"home","done":false,"order":0,"dueDate":null,"tags":[],"steps":[],"effort":1,"createdAt":"2026-12-14T13:04:36.123Z","updatedAt":""})"},
      {R"({"id":"a","title":"\"Q\"\n\\ 🧀"})", R"({"id":"a","title":"\"Q\"\n\\ 🧀",)" + defaults},
  };
  for (const auto& [input, expected] : cases) EXPECT_EQ(normalisedChore(input), expected) << input;
}

TEST(RecordSchema, RecordsThatCannotBeMadeValidNameTheirFieldAndSentence) {
  // Input, field, message. A bad step reports the nested field "text", not "steps"; input that is
  // no readable object has no field to blame, so the name is empty.
  const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
      {R"({"id":"a"})", "title", "Enter a title."},
      {R"({"id":"a","title":"   "})", "title", "Enter a title."},
      {R"({"id":"a","title":null})", "title", "Enter a title."},
      {R"({"id":"a","title":42})", "title", "Enter a title."},
      {R"({"title":"Mow"})", "id", "This record has no id."},
      {R"({"id":"a","title":"Mow","steps":[{"text":""}]})", "text", "Enter the step."},
      {R"([1,2])", "", "That chore is not valid."},
      {R"({"id":"a","title":)", "", "That chore is not valid."},
  };
  for (const auto& [input, field, message] : cases) {
    try {
      choreSchema().parse(input);
      // Without this a parse that does not throw would pass unnoticed. It is not fatal, so the
      // remaining cases still run.
      ADD_FAILURE() << input << " was accepted";
    } catch (const UserError& e) {
      EXPECT_EQ(e.field(), field) << input;
      EXPECT_EQ(e.what(), message) << input;
    }
  }
}

// A limit refuses outside input with a sentence naming the field's label, and
// never a record being loaded: one longer from another device stays readable.
TEST(RecordSchema, LengthLimitsRefuseOutsideInputOnly) {
  EXPECT_EQ(choreSchema().parse(R"({"id":"a","title":"eleven char"})").title, "eleven char");
  const Chore chore = choreSchema().parse(R"({"id":"a","title":"Mow"})");
  try {
    // merge takes the record by value, so chore still holds "Mow" after the throw and serves again
    // below.
    choreSchema().merge(chore, nlohmann::json{{"title", "eleven char"}});
    ADD_FAILURE() << "a long title was merged";
  } catch (const UserError& e) {
    EXPECT_EQ(e.field(), "title");
    EXPECT_STREQ(e.what(), "Keep the title under 10 characters.");
  }
  // Ten characters, not bytes.
  EXPECT_EQ(choreSchema().merge(chore, nlohmann::json{{"title", "ÄÖÜäöüßéèê"}}).title, "ÄÖÜäöüßéèê");
}

TEST(RecordSchema, WritingAlwaysGivesValidJsonThatReadsBack) {
  Chore chore;
  chore.id = "x";
  // \xC3 opens a two-byte sequence that "(" cannot continue, so only that byte becomes U+FFFD (EF
  // BF BD) and "(" survives. The control character is valid UTF-8 and must come back unchanged.
  chore.title = std::string("bad\xC3(") + '\x01';
  chore.tags = {"\xFF"};
  const std::string text = choreSchema().toJsonText(chore);
  const Chore back = choreSchema().parse(text);
  EXPECT_EQ(back.title, "bad\xEF\xBF\xBD(\x01");
  EXPECT_EQ(back.tags, (std::vector<std::string>{"\xEF\xBF\xBD"}));
  // toJson reads the written text with nlohmann's parser, so a second parser has to accept it too.
  EXPECT_EQ(choreSchema().toJson(back)["title"], "bad\xEF\xBF\xBD(\x01");
}

TEST(RecordSchema, ExportColumnsFollowTheDeclaration) {
  Chore chore = choreSchema().parse(R"({"id":"a","title":"Mow","tags":["x"],"done":true})");
  EXPECT_EQ(choreSchema().columns(), (std::vector<std::string>{"id", "title", "kind", "done", "order", "dueDate",
                                                               "tags", "steps", "effort", "createdAt", "updatedAt"}));
  // Cells line up with the columns above: 1 is title, 3 done, 5 dueDate, 6 tags. A boolean is
  // exported as an integer, a missing date as an empty cell and a list as its JSON text.
  const auto cells = choreSchema().cells(chore);
  EXPECT_EQ(std::get<std::string>(cells[1]), "Mow");
  EXPECT_EQ(std::get<std::int64_t>(cells[3]), 1);
  EXPECT_TRUE(std::holds_alternative<std::monostate>(cells[5]));
  EXPECT_EQ(std::get<std::string>(cells[6]), R"(["x"])");
}

TEST(SortOrder, CollatesTitlesAndKeepsLoadAndInsertOrdersAlike) {
  setCollationLocale("en");
  auto make = [](std::string title, bool done, std::int64_t order) {
    Chore c;
    // Copied before the next line moves title away.
    c.id = title;
    c.title = std::move(title);
    c.done = done;
    c.order = order;
    return c;
  };
  std::vector<Chore> items = {make("Banana", false, 0), make("apple", false, 0),  make("Äpfel", false, 0),
                              make("zebra", true, 0),   make("Cherry", false, 1), make("äbc", false, 0)};
  auto order = choreOrder();
  auto sorted = items;
  order.sort(sorted);
  std::vector<Chore> inserted;
  // insert needs a list that is already sorted, which holds from the empty start. It collates the
  // texts directly while sort compares collation keys, so the two could drift apart.
  for (const auto& item : items) order.insert(inserted, item);
  std::vector<std::string> a, b;
  for (auto& c : sorted) a.push_back(c.title);
  for (auto& c : inserted) b.push_back(c.title);
  // Plain byte order would put Banana before apple and both umlauts after zebra. Here Äpfel
  // precedes apple because f comes before p in the third letter.
  EXPECT_EQ(a, (std::vector<std::string>{"äbc", "Äpfel", "apple", "Banana", "Cherry", "zebra"}));
  EXPECT_EQ(a, b);
}

TEST(SortOrder, OptionalValuesGoWhereDeclaredInBothDirections) {
  struct R {
    std::optional<std::string> date;
  };
  std::vector<R> items = {{"2024-01-02"}, {std::nullopt}, {"2024-01-01"}};
  auto collect = [&](const SortOrder<R>& order) {
    auto copy = items;
    order.sort(copy);
    std::vector<std::string> out;
    for (auto& r : copy) out.push_back(r.date.value_or("-"));
    return out;
  };
  EXPECT_EQ(collect({asc(&R::date, Missing::Last)}), (std::vector<std::string>{"2024-01-01", "2024-01-02", "-"}));
  EXPECT_EQ(collect({asc(&R::date, Missing::First)}), (std::vector<std::string>{"-", "2024-01-01", "2024-01-02"}));
  // desc negates the comparison, so it first swaps Last for First: the missing date compares as
  // -1, is negated to 1 and still ends last.
  EXPECT_EQ(collect({desc(&R::date, Missing::Last)}), (std::vector<std::string>{"2024-01-02", "2024-01-01", "-"}));
}
