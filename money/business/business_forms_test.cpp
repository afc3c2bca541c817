// The business dialogs' checks: each message at its field, and the values
// stored from a valid form.
#include "money/business/business_forms.hpp"

#include <gtest/gtest.h>

using namespace quorbit::business;
using nlohmann::json;

namespace {
// A form that passes the checks, so an error in a test comes from the changes laid over it. Fields
// left out, such as the company name, count as empty.
json profileTyped(json changes) {
  json form = {{"paymentTermDays", "14"}, {"invoiceNumberFormat", "{YYYY}-{NNN}"}, {"btwRates", "21, 9, 0"},
               {"defaultHourlyRate", ""}, {"yearlyHoursTarget", "1225"},           {"invoiceLanguage", "nl"}};
  form.update(changes);
  return form;
}
}  // namespace

TEST(ProfileForm, EachCheckAnswersAtItsField) {
  // Several rows sit one step past a limit: 366 days, 8785 hours, 121 and 41 characters. The last
  // two messages come from profileSchema and the others from the form's own parsing, so both paths
  // are covered.
  const std::tuple<json, const char*, const char*> rows[] = {
      {{{"paymentTermDays", "366"}}, "paymentTermDays", "Use a number of days from 0 to 365."},
      {{{"paymentTermDays", "1.5"}}, "paymentTermDays", "Use a number of days from 0 to 365."},
      {{{"invoiceNumberFormat", "{YYYY}-001"}},
       "invoiceNumberFormat",
       "Include {N}, {NN}, {NNN} or {NNNN} for the number."},
      {{{"btwRates", ""}}, "btwRates", "List rates like 21, 9, 0."},
      {{{"btwRates", "21, 101"}}, "btwRates", "List rates like 21, 9, 0."},
      {{{"btwRates", "21, x"}}, "btwRates", "List rates like 21, 9, 0."},
      {{{"defaultHourlyRate", "abc"}}, "defaultHourlyRate", "Not a valid amount."},
      {{{"yearlyHoursTarget", "8785"}}, "yearlyHoursTarget", "Use a whole number of hours."},
      {{{"companyName", std::string(121, 'x')}}, "companyName", "Keep the company name under 120 characters."},
      {{{"iban", std::string(41, 'x')}}, "iban", "Keep the IBAN under 40 characters."},
  };
  for (const auto& [typed, field, message] : rows) {
    const auto check = checkProfileForm(profileTyped(typed));
    EXPECT_FALSE(check.input) << typed.dump();
    // The empty default turns a missing message into a failed comparison that prints the typed
    // row.
    EXPECT_EQ(check.errors.value(field, ""), message) << typed.dump();
  }
}

TEST(ProfileForm, ValidValuesAreReadForStoring) {
  const auto check = checkProfileForm(
      profileTyped({{"btwRates", "21; 9 ,0 21%"}, {"defaultHourlyRate", "85,00"}, {"companyName", " Noord "}}));
  // An assertion that stops the test, because the lines below dereference the input.
  ASSERT_TRUE(check.input);
  EXPECT_EQ((*check.input)["btwRates"], json({21, 9, 0, 21}));  // the schema drops repeats
  // "85,00" is 85 whole units, so 8500 cents.
  EXPECT_EQ((*check.input)["defaultHourlyRateCents"], 8500);
  EXPECT_EQ((*check.input)["companyName"], "Noord");
  EXPECT_EQ(parseRates("5.5%"), std::vector<double>{5.5});
}

TEST(TimeAndExpenseForms, RefuseWhatCannotBeRead) {
  EXPECT_EQ(checkTimeForm({{"date", "2026-03-10"}, {"time", "0:00"}}).errors["time"],
            "Type the time like 1:30, 1,5 or 90m.");
  // One and a half hours is 90 minutes.
  EXPECT_EQ((*checkTimeForm({{"date", "2026-03-10"}, {"time", "1,5"}}).input)["minutes"], 90);
  EXPECT_EQ(checkExpenseForm({{"date", "2026-03-10"}, {"amount", "x"}}).errors["amount"],
            "Type the amount you paid, including BTW.");
  // Comparing the whole error object also proves that no other field was refused.
  EXPECT_EQ(checkExpenseForm({{"date", "2026-03-10"}, {"amount", "10"}, {"btw", "y"}}).errors,
            json({{"btw", "The BTW is not a valid amount."}}));
  // The record's own rule answers at the form's BTW field, not the record's btwCents.
  EXPECT_EQ(checkExpenseForm({{"date", "2026-03-10"}, {"amount", "10"}, {"btw", "12"}}).errors,
            json({{"btw", "The BTW cannot be more than the amount."}}));
  // A day-first date is refused by the schema, as the form passes the date on unread.
  EXPECT_EQ(checkExpenseForm({{"date", "10-03-2026"}, {"amount", "10"}}).errors, json({{"date", "Pick a date."}}));
  // "121,00" with an empty BTW field and the rate "other" is valid: the BTW becomes 0 and the rate
  // null.
  const auto valid =
      checkExpenseForm({{"date", "2026-03-10"}, {"amount", "121,00"}, {"btw", ""}, {"btwRate", "other"}});
  EXPECT_EQ((*valid.input)["btwCents"], 0);
  EXPECT_TRUE((*valid.input)["btwRate"].is_null());
  // Both errors arrive together: the blank name is found by the schema and the rate by the form,
  // so a failure in the form does not stop the schema from running.
  EXPECT_EQ(checkClientForm({{"name", " "}, {"hourlyRate", "x"}}).errors,
            json({{"name", "Give the client a name."}, {"hourlyRate", "The hourly rate is not a valid amount."}}));
}
