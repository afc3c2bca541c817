// The form kit: a draft refused by its schema answers at the form's field,
// typed whole numbers answer with the rule's sentences, and a save of an
// invalid form refuses with its first message.
#include "core/views/form_check.hpp"

#include <gtest/gtest.h>

#include "core/stores/fields.hpp"

namespace {

using namespace quorbit;
using nlohmann::json;

// Stands in for a stored record, with one text and one number for the schema below to check.
struct Bill {
  std::string id, name;
  std::int64_t amountCents = 0;
};
// Built on the first call and shared after that. Trimming comes before the other name rules, so
// blanks alone count as no name, and `min(0)` carries no sentence of its own.
const stores::Schema<Bill>& billSchema() {
  using namespace stores::fields;
  static const auto schema =
      stores::Schema<Bill>{"bill",
                           &Bill::id,
                           {text("name", &Bill::name).trim().required("Give the bill a name.").maxLength(5),
                            integer("amountCents", &Bill::amountCents).min(0)}};
  return schema;
}

TEST(FormCheck, ADraftRefusedByItsSchemaAnswersAtTheFormsField) {
  const std::vector<std::string_view> keys = {"name", "amountCents"};
  // A blank name trims to nothing, "Energy" has six characters against a limit of five, and -1 is
  // below the minimum, where the sentence is worded from the key `amountCents`.
  const std::tuple<json, const char*, const char*> rows[] = {
      {{{"name", " "}}, "name", "Give the bill a name."},
      {{{"name", "Energy"}}, "name", "Keep the name under 5 characters."},
      {{{"name", "Rent"}, {"amountCents", -1}}, "amount", "Enter a valid amount cents."},
  };
  for (const auto& [changes, field, message] : rows) {
    views::FormCheck<Bill> check;
    // The last argument maps the schema's `amountCents` to the form's `amount`, the key the error
    // must appear under.
    EXPECT_FALSE(views::checkDraft(check, billSchema(), Bill{"b", "", 0}, changes, keys, {{"amountCents", "amount"}}))
        << changes.dump();
    EXPECT_EQ(check.errors, json({{field, message}})) << changes.dump();
  }
  views::FormCheck<Bill> check;
  // As typed, " Rent " is six characters; it passes the limit of five only because it is trimmed
  // to four first.
  const auto bill =
      views::checkDraft(check, billSchema(), Bill{"b", "", 0}, json{{"name", " Rent "}, {"amountCents", 5}}, keys);
  ASSERT_TRUE(bill);
  EXPECT_EQ(bill->name, "Rent");
  EXPECT_TRUE(check.errors.empty());
}

TEST(FormCheck, TypedWholeNumbersAnswerWithTheRulesSentences) {
  const views::WholeNumberRule rule{1, 365, "Use 1 or more.", "Use 365 or less."};
  // The last row has too many digits for 64 bits, yet must answer as too large, not as something
  // other than a number.
  const std::tuple<json, std::optional<std::int64_t>, const char*> rows[] = {
      {" 12 ", 12, nullptr},
      {7, 7, nullptr},
      {"", std::nullopt, "Enter a number."},
      {"x", std::nullopt, "Enter a number."},
      {"1.5", std::nullopt, "Use a whole number."},
      {"0", std::nullopt, "Use 1 or more."},
      {"366", std::nullopt, "Use 365 or less."},
      {"99999999999999999999", std::nullopt, "Use 365 or less."},
  };
  for (const auto& [typed, number, message] : rows) {
    json errors = json::object();
    EXPECT_EQ(views::wholeNumberIn(errors, json{{"n", typed}}, "n", rule), number) << typed.dump();
    // A null `message` means no error is expected; it becomes "" because a string can't be
    // compared with a null pointer.
    EXPECT_EQ(errors.value("n", ""), message ? message : "") << typed.dump();
  }
}

TEST(FormCheck, AnInvalidFormIsRefusedWithItsFirstMessageAtItsField) {
  views::FormCheck<int> check;
  check.fail("name", "Give the bill a name.");
  check.fail("name", "A later message for the same field.");
  check.fail("amount", "Enter an amount.");
  // Accepting a value after failures must not make the form valid.
  check.accept(1);
  EXPECT_FALSE(check.valid());
  EXPECT_EQ(check.toJson(),
            json({{"valid", false}, {"errors", {{"amount", "Enter an amount."}, {"name", "Give the bill a name."}}}}));
  try {
    check.validInput();
    ADD_FAILURE() << "an invalid form was taken";
  } catch (const UserError& e) {
    // `name` failed first, but the JSON object keeps its keys sorted, so "first" means `amount`.
    EXPECT_EQ(e.field(), "amount");
    EXPECT_STREQ(e.what(), "Enter an amount.");
  }
  views::FormCheck<int> valid;
  valid.accept(3);
  EXPECT_EQ(valid.validInput(), 3);
}

}  // namespace
