#pragma once
// Pure invoice rules: line amounts and totals in integer cents with BTW per
// rate group, lines made from time entries, which time entries an invoice
// bills (the linking rule), numbering and its check, the shown status, and
// reading the draft editor's lines. No store and no clock.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "money/business/business_records.hpp"

namespace quorbit::business {

// sign(x) × round-half-up(|x| + 0.000000001): 2.5 -> 3, -2.5 -> -3.
std::int64_t roundHalfAway(long double x);
// quantity × unit price, rounded as above; nothing when the result does not
// fit the exact range every peer's JSON carries (±(2^53 − 1)).
std::optional<std::int64_t> lineAmount(const InvoiceLine& line);

struct RateGroup {
  std::optional<double> rate;  // nothing: reverse charge
  std::int64_t baseCents = 0, btwCents = 0;
};
struct Totals {
  std::vector<RateGroup> groups;  // highest rate first, reverse charge last
  std::int64_t netCents = 0, btwCents = 0, grossCents = 0;
  bool reverseCharge = false;
};
// BTW once per group on the summed base. A line out of range counts as 0
// (the store never keeps one).
Totals totals(std::span<const InvoiceLine> lines);
// Adds a group into a list kept in group order (same rate: summed).
void addGroup(std::vector<RateGroup>& groups, const RateGroup& group);

// A new line: quantity 1, price 0, rate 0 under KOR, else the profile's
// first rate (21 when it has none).
InvoiceLine newLine(const Profile& profile);
// The client's own rate, else the profile's default; the default without a client.
std::int64_t effectiveRate(const Client* client, const Profile& profile);

// "dd-MM-yyyy" of a `yyyy-MM-dd` date.
std::string dutchDate(std::string_view isoDate);
// One line per project (first-appearance order) over entries sorted by date:
// "{project} ({first} – {last})", hours to two decimals, `rateCents` each.
// `newLine` is a new line with the profile's defaults.
std::vector<InvoiceLine> linesFromTime(std::span<const TimeEntry* const> entries, std::int64_t rateCents,
                                       const InvoiceLine& newLine);

// The entries whose `invoiceId` must change so that they name the new
// version when its lines list them, and no invoice when they left it.
// Either version may be missing (created, deleted).
std::vector<TimeEntry> linkedEntries(std::span<const TimeEntry* const> entries, const Invoice* newVersion,
                                     const Invoice* previous);

bool isValidNumberFormat(std::string_view format);
// {YYYY}, {YY} and every {N…} filled: the third of 2025 is "2025-003".
std::string formatInvoiceNumber(std::string_view format, int year, std::int64_t sequence);
// 1 + the highest sequence of that year over invoices and credits alike.
std::int64_t nextSequence(std::span<const Invoice* const> invoices, int year);
struct NumberingCheck {
  std::vector<std::int64_t> missing, duplicates;
  bool ok() const { return missing.empty() && duplicates.empty(); }
};
NumberingCheck numberingCheck(std::span<const Invoice* const> invoices, int year);

// The invoice date plus the payment term; the same day for a credit invoice.
std::string dueDateFor(const Invoice& invoice, std::string_view issueDate, int termDays);

// "credit" for an issued credit invoice (never open, never overdue: the
// money goes the other way); "overdue" while sent and past due; else the
// stored status.
std::string shownStatus(const Invoice& invoice, std::string_view today);

// The editor's lines as typed: {id, description, quantity, price, rate ("21",
// "reverse"), timeEntryIds}. The first bad line is refused with
// "Line {n}: …" at the field "lines".
std::vector<InvoiceLine> readDraftLines(const nlohmann::json& lines);

// "7", "1,5", "-0,33": two decimals at most, trailing zeros dropped; "1.5"
// with a point as the separator.
std::string quantityText(double quantity, std::string_view separator = ",");
// "21", "5,5" (for "21%" labels).
std::string rateText(double rate, std::string_view separator = ",");

}  // namespace quorbit::business
