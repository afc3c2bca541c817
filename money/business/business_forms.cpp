/*
 * Turns the text typed in the business dialogs into record changes, and a stored profile back into
 * text. A check first parses the fields whose text needs reading and notes a failure under the
 * form's own field name. It then fills a stand-by value for what it could not read and passes the
 * whole draft to finish(), which runs the schema. That way one pass can report both the form's and
 * the schema's problems, and the stand-by values are not accepted, because a noted failure keeps
 * the input unset.
 */
#include "money/business/business_forms.hpp"

#include <cmath>

#include "core/errors.hpp"
#include "core/settings/amount.hpp"
#include "core/text/formats.hpp"
#include "core/text/unicode.hpp"
#include "core/views/form_values.hpp"
#include "money/business/invoice_rules.hpp"
#include "money/business/time_rules.hpp"

namespace quorbit::business {
namespace {

using views::flagOf;
using views::textOf;

// An empty choice becomes null, so the record's optional id is unset instead of holding an empty
// string.
nlohmann::json idOrNull(const std::string& id) { return id.empty() ? nlohmann::json(nullptr) : nlohmann::json(id); }

// A whole number from min to max typed in a field, or nothing.
std::optional<std::int64_t> wholeIn(const std::string& typed, std::int64_t min, std::int64_t max) {
  std::int64_t n = 0;
  // Both bounds are included: with 0 to 365, "365" passes while "366" and "1.5" give nothing.
  if (texts::readWholeNumber(typed, n) != texts::TypedNumber::Whole || n < min || n > max) return std::nullopt;
  return n;
}

// Takes either decimal mark, unlike parseRates, where a comma has already split the text.
std::optional<double> readNumber(const std::string& text) {
  return texts::readDecimal(text, texts::DecimalMark::PointOrComma);
}

// Runs the record's schema on a new draft with the changes; keeps them when
// neither the form nor the schema refused.
template <class Record>
FormCheck finish(FormCheck check, const stores::Schema<Record>& schema, nlohmann::json changes,
                 const std::vector<std::string_view>& keys, std::initializer_list<views::FieldName> names = {}) {
  // `names` maps a record key to the form field it came from, so a schema problem on btwCents is
  // shown at btw. The changes are moved only after the check has finished reading them.
  if (views::checkNewDraft(check, schema, changes, keys, names)) check.accept(std::move(changes));
  return check;
}

}  // namespace

// One piece that is unreadable or outside 0 to 100 refuses the whole list. Repeats are kept here
// and dropped later by normaliseProfile. As a comma separates rates, "5,5" reads as the two rates
// 5 and 5; a broken rate needs a point, as in "5.5%".
std::optional<std::vector<double>> parseRates(std::string_view typed) {
  std::vector<double> rates;
  std::string piece;
  const auto take = [&]() -> bool {
    std::string cleaned;
    for (char c : piece)
      if (c != '%') cleaned += c;
    piece.clear();
    // Neighbouring separators leave an empty piece, which is no error: "9 ,0" ends a piece at the
    // space and an empty one at the comma, giving 9 and 0. A lone "%" is skipped in the same way.
    if (cleaned.empty()) return true;
    const auto value = texts::readDecimal(cleaned);
    if (!value || *value < 0 || *value > 100) return false;
    rates.push_back(*value);
    return true;
  };
  for (char c : typed) {
    if (c == ',' || c == ';' || c == ' ' || c == '\t' || c == '\n') {
      if (!take()) return std::nullopt;
    } else {
      piece += c;
    }
  }
  // The last rate has no separator after it, so it is taken here. Text without a single rate is
  // refused.
  if (!take() || rates.empty()) return std::nullopt;
  return rates;
}

FormCheck checkProfileForm(const nlohmann::json& form) {
  FormCheck check;
  nlohmann::json changes;
  for (const char* key : {"companyName", "address", "email", "phone", "website", "kvkNumber", "btwNumber", "iban",
                          "bic", "invoiceFooter"})
    changes[key] = texts::trim(textOf(form, key));
  const auto term = wholeIn(texts::trim(textOf(form, "paymentTermDays")), 0, 365);
  if (!term) check.fail("paymentTermDays", "Use a number of days from 0 to 365.");
  const std::string format = texts::trim(textOf(form, "invoiceNumberFormat"));
  if (!isValidNumberFormat(format))
    check.fail("invoiceNumberFormat", "Include {N}, {NN}, {NNN} or {NNNN} for the number.");
  const auto rates = parseRates(textOf(form, "btwRates"));
  if (!rates) check.fail("btwRates", "List rates like 21, 9, 0.");
  // An empty field is neither valid nor invalid: it passes here and is stored as 0 below.
  const auto rate = parseOptionalAmount(textOf(form, "defaultHourlyRate"));
  if (rate.invalid()) check.fail("defaultHourlyRate", "Not a valid amount.");
  const auto target = wholeIn(texts::trim(textOf(form, "yearlyHoursTarget")), 0, 8784);
  if (!target) check.fail("yearlyHoursTarget", "Use a whole number of hours.");
  // The 0 used for an unreadable term or target lies within the schema's range, so it brings no
  // second complaint about that field.
  changes["paymentTermDays"] = term.value_or(0);
  changes["invoiceNumberFormat"] = format;
  changes["btwRates"] = rates.value_or(std::vector<double>{});
  changes["defaultHourlyRateCents"] = rate.valid() ? rate.cents : 0;
  changes["yearlyHoursTarget"] = target.value_or(0);
  // Anything but "en" becomes "nl", so the schema's oneOf is given one of its two values.
  changes["invoiceLanguage"] = textOf(form, "invoiceLanguage") == "en" ? "en" : "nl";
  changes["kor"] = flagOf(form, "kor", false);
  return finish(std::move(check), profileSchema(), std::move(changes), profileInputKeys(),
                {{"defaultHourlyRateCents", "defaultHourlyRate"}});
}

nlohmann::json profileForm(const Profile& profile, std::string_view decimalSeparator) {
  std::string rates;
  // The comma and the space both separate rates in parseRates, which skips the empty piece between
  // them, so the text can be read back.
  for (double rate : profile.btwRates) rates += (rates.empty() ? "" : ", ") + rateText(rate);
  return {{"companyName", profile.companyName},
          {"address", profile.address},
          {"email", profile.email},
          {"phone", profile.phone},
          {"website", profile.website},
          {"kvkNumber", profile.kvkNumber},
          {"btwNumber", profile.btwNumber},
          {"iban", profile.iban},
          {"bic", profile.bic},
          {"paymentTermDays", std::to_string(profile.paymentTermDays)},
          {"invoiceNumberFormat", profile.invoiceNumberFormat},
          {"btwRates", rates},
          {"defaultHourlyRate", profile.defaultHourlyRateCents
                                    ? amountWithSeparator(profile.defaultHourlyRateCents, decimalSeparator)
                                    : std::string()},
          {"invoiceLanguage", profile.invoiceLanguage},
          {"kor", profile.kor},
          {"invoiceFooter", profile.invoiceFooter},
          {"yearlyHoursTarget", std::to_string(profile.yearlyHoursTarget)}};
}

// Trims the single fields but leaves the notes as typed.
FormCheck checkClientForm(const nlohmann::json& form) {
  FormCheck check;
  nlohmann::json changes;
  for (const char* key : {"name", "contactPerson", "email", "phone", "address", "btwNumber"})
    changes[key] = texts::trim(textOf(form, key));
  changes["notes"] = textOf(form, "notes");
  const auto rate = parseOptionalAmount(textOf(form, "hourlyRate"));
  if (rate.invalid()) check.fail("hourlyRate", "The hourly rate is not a valid amount.");
  // An empty rate is stored as null, not as 0 like the profile's, so a client without a rate
  // differs from one with a rate of zero.
  changes["hourlyRateCents"] = rate.valid() ? nlohmann::json(rate.cents) : nlohmann::json(nullptr);
  return finish(std::move(check), clientSchema(), std::move(changes), clientInputKeys(),
                {{"hourlyRateCents", "hourlyRate"}});
}

FormCheck checkTimeForm(const nlohmann::json& form) {
  FormCheck check;
  const auto minutes = parseDuration(textOf(form, "time"));
  // Zero has to be refused here, because timeEntrySchema accepts 0 minutes: "0:00" can be read but
  // fails, while "1,5" gives 90.
  if (!minutes || *minutes == 0 || *minutes > kMaxEntryMinutes)
    check.fail("time", "Type the time like 1:30, 1,5 or 90m.");
  return finish(std::move(check), timeEntrySchema(),
                {{"date", textOf(form, "date")},
                 {"minutes", minutes.value_or(0)},
                 {"clientId", idOrNull(textOf(form, "clientId"))},
                 {"project", texts::trim(textOf(form, "project"))},
                 {"description", texts::trim(textOf(form, "description"))},
                 {"billable", flagOf(form, "billable", true)}},
                timeEntryInputKeys(), {{"minutes", "time"}});
}

FormCheck checkExpenseForm(const nlohmann::json& form) {
  FormCheck check;
  const auto amount = parseAmount(textOf(form, "amount"));
  const std::string btwText = texts::trim(textOf(form, "btw"));
  // An empty BTW field means 0; only text that cannot be read is an error.
  const auto btw = btwText.empty() ? std::optional<std::int64_t>(0) : parseAmount(btwText);
  if (!amount) check.fail("amount", "Type the amount you paid, including BTW.");
  if (!btw) check.fail("btw", "The BTW is not a valid amount.");
  const std::string rateText = textOf(form, "btwRate");
  // "other" gives no rate, and null is stored; so does a rate that cannot be read, without an
  // error.
  const auto rate = rateText == "other" ? std::nullopt : readNumber(rateText);
  std::string category = textOf(form, "category");
  // An unknown category falls back to "Other" here, since the schema limits only its length.
  if (std::find(kExpenseCategories.begin(), kExpenseCategories.end(), category) == kExpenseCategories.end())
    category = "Other";
  // The BTW is compared with the amount only when both were read.
  return finish(std::move(check), expenseSchema(),
                {{"date", textOf(form, "date")},
                 {"supplier", texts::trim(textOf(form, "supplier"))},
                 {"description", texts::trim(textOf(form, "description"))},
                 {"amountCents", amount.value_or(0)},
                 {"btwCents", amount ? btw.value_or(0) : 0},
                 {"btwRate", rate ? nlohmann::json(*rate) : nlohmann::json(nullptr)},
                 {"category", category},
                 {"paymentId", idOrNull(textOf(form, "paymentId"))},
                 {"notes", textOf(form, "notes")}},
                expenseInputKeys(), {{"amountCents", "amount"}, {"btwCents", "btw"}});
}

}  // namespace quorbit::business
