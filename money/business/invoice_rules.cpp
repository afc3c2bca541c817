/*
 * Turns typed rows or time entries into invoice lines, and lines into totals in whole cents.
 * readDraftLines and linesFromTime build the lines, lineAmount prices one, and totals gathers
 * those amounts into rate groups before it works out the BTW. roundHalfAway sits under line
 * amounts, BTW and quantity texts, so a change there moves all three. The functions share no state
 * and change no invoice or time entry passed in: linkedEntries hands back altered copies for the
 * caller to keep.
 */
#include "money/business/invoice_rules.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <set>

#include "core/dates/calendar_date.hpp"
#include "core/errors.hpp"
#include "core/settings/amount.hpp"
#include "core/stores/record_conventions.hpp"
#include "core/text/formats.hpp"
#include "core/text/unicode.hpp"
#include "core/views/form_values.hpp"

namespace quorbit::business {
namespace {

using views::textOf;

// Group order: highest rate first; reverse charge counts as −1.
double groupKey(const std::optional<double>& rate) { return rate ? *rate : -1.0; }

// A line's amount fits this range, but a sum of lines may not; such a total is held at the limit.
std::int64_t clampExact(std::int64_t cents) { return std::clamp(cents, -kMaxExactCents, kMaxExactCents); }

bool isDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "-12", "3.5", "0.25": an optional minus, digits, and at most two decimals.
std::optional<double> readQuantity(std::string text) {
  // Only the first comma becomes a point, so "1,234.5" turns into "1.234.5" and is refused below
  // for its second point.
  if (const auto comma = text.find(','); comma != std::string::npos) text[comma] = '.';
  std::string_view rest = text;
  if (!rest.empty() && rest.front() == '-') rest.remove_prefix(1);
  const auto point = rest.find('.');
  const std::string_view whole = rest.substr(0, point);
  // isDigits refuses an empty part, so ".5" does not pass, nor does "5." further down. Seven
  // digits keep the later conversion small; 9999999 still gets through here and is stopped by the
  // limit of one million.
  if (!isDigits(whole) || whole.size() > 7) return std::nullopt;
  if (point != std::string_view::npos) {
    const std::string_view fraction = rest.substr(point + 1);
    if (!isDigits(fraction) || fraction.size() > 2) return std::nullopt;
  }
  const double value = std::stod(text);
  if (std::fabs(value) > 1000000) return std::nullopt;
  return value;
}

UserError lineError(std::size_t n, std::string_view what) {
  return UserError("Line " + std::to_string(n) + ": " + std::string(what), "lines");
}

}  // namespace

std::int64_t roundHalfAway(long double x) {
  // The small addition lifts products that binary fractions leave just under a half: 2.4999999999
  // becomes 3, while 2.499 stays 2. Working on the magnitude and putting the sign back makes a
  // credit line round to the exact mirror of its invoice line.
  const long double magnitude = std::floor(std::fabs(x) + 0.000000001L + 0.5L);
  return static_cast<std::int64_t>(x < 0 ? -magnitude : magnitude);
}

std::optional<std::int64_t> lineAmount(const InvoiceLine& line) {
  const long double exact = static_cast<long double>(line.quantity) * static_cast<long double>(line.unitPriceCents);
  // The range is checked before rounding, because converting a value too large for 64 bits to an
  // integer is undefined.
  if (!std::isfinite(exact) || std::fabs(exact) > static_cast<long double>(kMaxExactCents)) return std::nullopt;
  const std::int64_t amount = roundHalfAway(exact);
  // Checked again after rounding: where long double is no wider than double, adding 0.5 to 2^53 −
  // 1 already gives 2^53.
  if (amount > kMaxExactCents || amount < -kMaxExactCents) return std::nullopt;
  return amount;
}

void addGroup(std::vector<RateGroup>& groups, const RateGroup& group) {
  // An empty rate equals an empty rate, so reverse-charge lines share one group, apart from a 0 %
  // group.
  for (auto& existing : groups)
    if (existing.rate == group.rate) {
      existing.baseCents += group.baseCents;
      existing.btwCents += group.btwCents;
      return;
    }
  // Inserts before the first group with a lower key, which works only if the list is already in
  // order. With 21 and 0 present, 9 goes in before 0.
  const auto at = std::find_if(groups.begin(), groups.end(),
                               [&](const RateGroup& g) { return groupKey(g.rate) < groupKey(group.rate); });
  groups.insert(at, group);
}

Totals totals(std::span<const InvoiceLine> lines) {
  Totals out;
  for (const auto& line : lines) {
    RateGroup group;
    if (!line.reverseCharge) group.rate = line.btwRate;
    group.baseCents = lineAmount(line).value_or(0);
    addGroup(out.groups, group);
  }
  // BTW waits until the bases are summed: two lines of 5 cents at 9 % give 0.9, so 1 cent, where
  // rounding 0.45 per line would give 0.
  for (auto& group : out.groups) {
    if (group.rate)
      group.btwCents = roundHalfAway(static_cast<long double>(group.baseCents) * *group.rate / 100.0L);
    else
      out.reverseCharge = true;
    out.netCents += group.baseCents;
    out.btwCents += group.btwCents;
  }
  // Net and BTW are clamped before they are added, so the addition for the gross cannot overflow.
  out.netCents = clampExact(out.netCents);
  out.btwCents = clampExact(out.btwCents);
  out.grossCents = clampExact(out.netCents + out.btwCents);
  return out;
}

InvoiceLine newLine(const Profile& profile) {
  InvoiceLine line;
  line.id = stores::newId();
  line.btwRate = profile.kor ? 0 : (profile.btwRates.empty() ? 21 : profile.btwRates.front());
  line.quantity = 1;
  line.unitPriceCents = 0;
  return line;
}

std::int64_t effectiveRate(const Client* client, const Profile& profile) {
  return client && client->hourlyRateCents ? *client->hourlyRateCents : profile.defaultHourlyRateCents;
}

std::string dutchDate(std::string_view isoDate) {
  if (isoDate.size() != 10) return std::string(isoDate);
  return std::string(isoDate.substr(8, 2)) + "-" + std::string(isoDate.substr(5, 2)) + "-" +
         std::string(isoDate.substr(0, 4));
}

std::vector<InvoiceLine> linesFromTime(std::span<const TimeEntry* const> entries, std::int64_t rateCents,
                                       const InvoiceLine& newLine) {
  struct Group {
    std::string project;
    std::int64_t minutes = 0;
    std::string first, last;
    std::vector<std::string> ids;
  };
  std::vector<Group> groups;
  for (const TimeEntry* entry : entries) {
    auto group =
        std::find_if(groups.begin(), groups.end(), [&](const Group& g) { return g.project == entry->project; });
    if (group == groups.end()) group = groups.insert(groups.end(), Group{entry->project, 0, entry->date, {}, {}});
    // Minutes are summed before hours are rounded: three entries of 20 minutes make 1.00 hour, not
    // 3 × 0.33 = 0.99.
    group->minutes += entry->minutes;
    // Overwritten by each entry, so it ends as the latest date only because the entries come
    // sorted.
    group->last = entry->date;
    group->ids.push_back(entry->id);
  }
  std::vector<InvoiceLine> out;
  for (auto& group : groups) {
    InvoiceLine line = newLine;
    line.id = stores::newId();
    const std::string project = group.project.empty() ? "Werkzaamheden" : group.project;
    const std::string first = dutchDate(group.first), last = dutchDate(group.last);
    line.description = project + " (" + first + (first == last ? "" : " – " + last) + ")";
    // Hours to two decimals, half up, in whole hundredths: 20 minutes is 0.33.
    line.quantity = static_cast<double>((group.minutes * 100 + 30) / 60) / 100.0;
    line.unitPriceCents = rateCents;
    line.timeEntryIds = std::move(group.ids);
    out.push_back(std::move(line));
  }
  return out;
}

std::vector<TimeEntry> linkedEntries(std::span<const TimeEntry* const> entries, const Invoice* newVersion,
                                     const Invoice* previous) {
  // A missing version gives an empty set, so creating and deleting an invoice run through the same
  // loop as an edit.
  const auto idsOf = [](const Invoice* invoice) {
    std::set<std::string, std::less<>> ids;
    if (invoice)
      for (const auto& line : invoice->lines) ids.insert(line.timeEntryIds.begin(), line.timeEntryIds.end());
    return ids;
  };
  const auto a = idsOf(newVersion), b = idsOf(previous);
  std::vector<TimeEntry> changed;
  for (const TimeEntry* entry : entries) {
    const bool inA = a.contains(entry->id);
    if (newVersion && inA) {
      if (entry->invoiceId != newVersion->id) {
        TimeEntry linked = *entry;
        linked.invoiceId = newVersion->id;
        changed.push_back(std::move(linked));
      }
    } else if (!inA && (b.contains(entry->id) || (previous && entry->invoiceId == previous->id)) && entry->invoiceId) {
      // Releases an entry that left the lines, and also one that names the previous version
      // without being on a line. An entry with no invoice has nothing to release and is passed
      // over.
      TimeEntry released = *entry;
      released.invoiceId.reset();
      changed.push_back(std::move(released));
    }
  }
  return changed;
}

bool isValidNumberFormat(std::string_view format) {
  // Without a sequence in the pattern, the invoices of a year would share one number. A failed run
  // such as "{NX}" does not end the search; it goes on one character later.
  for (std::size_t open = format.find("{N"); open != std::string_view::npos; open = format.find("{N", open + 1)) {
    std::size_t end = open + 1;
    while (end < format.size() && format[end] == 'N') ++end;
    if (end < format.size() && format[end] == '}') return true;
  }
  return false;
}

std::string formatInvoiceNumber(std::string_view format, int year, std::int64_t sequence) {
  const std::string yyyy = std::to_string(year);
  const std::string yy = yyyy.size() >= 2 ? yyyy.substr(yyyy.size() - 2) : yyyy;
  const std::string seq = std::to_string(sequence);
  std::string out;
  for (std::size_t i = 0; i < format.size();) {
    if (format.substr(i, 6) == "{YYYY}") {
      out += yyyy;
      i += 6;
      continue;
    }
    if (format.substr(i, 4) == "{YY}") {
      out += yy;
      i += 4;
      continue;
    }
    if (format[i] == '{') {
      std::size_t end = i + 1;
      while (end < format.size() && format[end] == 'N') ++end;
      if (end > i + 1 && end < format.size() && format[end] == '}') {
        const std::size_t width = end - i - 1;
        // Pads but does not cut: width 3 turns 7 into 007 and leaves 1000 whole.
        if (seq.size() < width) out.append(width - seq.size(), '0');
        out += seq;
        i = end + 1;
        continue;
      }
    }
    out += format[i++];
  }
  return out;
}

std::int64_t nextSequence(std::span<const Invoice* const> invoices, int year) {
  // Gaps are not refilled: 1, 2 and 4 give 5.
  std::int64_t highest = 0;
  for (const Invoice* invoice : invoices)
    if (invoice->year == year && invoice->sequence) highest = std::max(highest, *invoice->sequence);
  return highest + 1;
}

NumberingCheck numberingCheck(std::span<const Invoice* const> invoices, int year) {
  std::map<std::int64_t, int> seen;
  for (const Invoice* invoice : invoices)
    if (invoice->year == year && invoice->sequence) ++seen[*invoice->sequence];
  NumberingCheck out;
  // Reading the last element of an empty map is undefined, so this return has to come first.
  if (seen.empty()) return out;
  // Counts from 1, so a series that starts at 3 reports 1 and 2 as missing.
  for (std::int64_t n = 1; n <= seen.rbegin()->first; ++n)
    if (!seen.contains(n)) out.missing.push_back(n);
  for (const auto& [n, count] : seen)
    if (count > 1) out.duplicates.push_back(n);
  return out;
}

std::string dueDateFor(const Invoice& invoice, std::string_view issueDate, int termDays) {
  return invoice.isCredit() ? std::string(issueDate) : addDays(issueDate, termDays);
}

std::string shownStatus(const Invoice& invoice, std::string_view today) {
  if (invoice.isCredit() && (invoice.status == "sent" || invoice.status == "paid")) return "credit";
  // Dates written yyyy-MM-dd sort correctly as text. The comparison is strict: on the due date
  // itself the invoice is still "sent".
  if (invoice.status == "sent" && invoice.dueDate < today) return "overdue";
  return invoice.status;
}

std::vector<InvoiceLine> readDraftLines(const nlohmann::json& lines) {
  std::vector<InvoiceLine> out;
  if (!lines.is_array()) return out;
  std::size_t n = 0;
  for (const auto& row : lines) {
    ++n;
    if (!row.is_object()) throw lineError(n, "the quantity is not a number.");
    InvoiceLine line;
    line.id = textOf(row, "id");
    if (line.id.empty()) line.id = stores::newId();
    line.description = texts::trim(textOf(row, "description"));
    if (texts::charCount(line.description) > kLineDescriptionMax)
      throw lineError(n, "keep the description to " + std::to_string(kLineDescriptionMax) + " characters.");
    const auto quantity = readQuantity(texts::trim(textOf(row, "quantity")));
    if (!quantity) throw lineError(n, "the quantity is not a number.");
    line.quantity = *quantity;
    std::string price = texts::trim(textOf(row, "price"));
    // The minus comes off before parseAmount and goes back on the cents it returns.
    const bool negative = !price.empty() && price.front() == '-';
    if (negative) price.erase(0, 1);
    const auto cents = parseAmount(price);
    if (!cents) throw lineError(n, "the price is not a valid amount.");
    line.unitPriceCents = negative ? -*cents : *cents;
    const std::string rate = textOf(row, "rate");
    line.reverseCharge = rate == "reverse";
    line.btwRate = 0;
    if (!line.reverseCharge) {
      // The rate's choice reads as "5,5" where the rate has a fraction.
      const auto value = texts::readDecimal(rate, texts::DecimalMark::PointOrComma);
      if (!value || *value < 0 || *value > 100) throw lineError(n, "the BTW rate is not a rate from 0 to 100 %.");
      line.btwRate = *value;
    }
    if (const auto ids = row.find("timeEntryIds"); ids != row.end() && ids->is_array())
      for (const auto& id : *ids)
        if (id.is_string()) line.timeEntryIds.push_back(id.get<std::string>());
    // Quantity and price can each be in range while their product is not. Refusing it here keeps
    // totals from counting the line as 0.
    if (!lineAmount(line)) throw lineError(n, "the amount is too large.");
    out.push_back(std::move(line));
  }
  return out;
}

std::string quantityText(double quantity, std::string_view separator) {
  // Works in whole hundredths: -0.333 becomes -33. The sign is written apart, because -33 / 100 is
  // 0 in whole numbers and would lose it.
  const std::int64_t hundredths = roundHalfAway(static_cast<long double>(quantity) * 100);
  const std::int64_t magnitude = hundredths < 0 ? -hundredths : hundredths;
  std::string out = (hundredths < 0 ? "-" : "") + std::to_string(magnitude / 100);
  const std::int64_t fraction = magnitude % 100;
  if (fraction == 0) return out;
  out += std::string(separator) + (fraction < 10 ? "0" : "") + std::to_string(fraction);
  // 1.5 arrives here as "1,50". Whole numbers have returned above, so a zero at the end is a
  // decimal one.
  if (out.back() == '0') out.pop_back();
  return out;
}

std::string rateText(double rate, std::string_view separator) { return quantityText(rate, separator); }

}  // namespace quorbit::business
