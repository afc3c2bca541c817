// Table tests over the invoice rules: amounts and totals, lines from time,
// the linking rule, numbering and its check, and reading draft lines.
#include "money/business/invoice_rules.hpp"

#include <gtest/gtest.h>

#include "core/errors.hpp"
#include "core/testing/user_error.hpp"
#include "money/business/testing/rule_rows.hpp"

using namespace quorbit;
using namespace quorbit::business;

namespace {

using quorbit::business::testing::line;
using quorbit::business::testing::pointers;

TimeEntry entry(std::string id, std::string date, std::int64_t minutes, std::string project = "",
                std::optional<std::string> invoiceId = {}) {
  TimeEntry e;
  e.id = std::move(id);
  e.date = std::move(date);
  e.minutes = minutes;
  e.project = std::move(project);
  e.invoiceId = std::move(invoiceId);
  return e;
}

// Fills in what numbering and status read; kind and due date stay at their defaults until a test
// sets them.
Invoice issued(int year, std::int64_t sequence) {
  Invoice invoice;
  invoice.status = "sent";
  invoice.year = year;
  invoice.sequence = sequence;
  return invoice;
}

}  // namespace

TEST(InvoiceTotals, LineAmountsRoundHalfAwayFromZero) {
  // 0.25 × 10 = 2.5 goes to 3 and its negative to -3; 1.5 × 333 = 499.5 goes to 500. In the last
  // row the product is about 9 × 10^21, past even a 64-bit integer, so lineAmount has to refuse it
  // before converting.
  const std::pair<InvoiceLine, std::optional<std::int64_t>> rows[] = {
      {line(0.25, 10), 3},
      {line(-0.25, 10), -3},
      {line(7, 9000), 63000},
      {line(1.5, 333), 500},
      {line(0.33, 9000), 2970},
      {line(2, -250), -500},
      // Beyond what every peer's JSON carries: refused, never wrapped.
      {line(1000000, 9007199254740991), {}},
  };
  for (const auto& [l, expected] : rows) EXPECT_EQ(lineAmount(l), expected) << l.quantity << " × " << l.unitPriceCents;
}

TEST(InvoiceTotals, BtwOncePerRateGroup) {
  struct Row {
    const char* what;
    std::vector<InvoiceLine> lines;
    std::int64_t net, btw, gross;
    std::vector<std::optional<double>> rates;
  };
  // In the 9 % row the base of 10 cents gives 0.9 and so 1 cent. The reverse-charge line carries a
  // rate of 21 that must be ignored: its 10000 counts in the net of 30000, while the BTW of 2100 +
  // 900 comes from the other two lines.
  const Row rows[] = {
      {"7 × 90.00 and 1 × 120.00 at 21 %", {line(7, 9000), line(1, 12000)}, 75000, 15750, 90750, {21.0}},
      {"two 0.05 lines at 9 % give 1 cent", {line(1, 5, 9), line(1, 5, 9)}, 10, 1, 11, {9.0}},
      {"reverse charge adds no BTW and comes last",
       {line(1, 10000, 21, true), line(1, 10000, 9), line(1, 10000, 21)},
       30000,
       2100 + 900,
       33000,
       {21.0, 9.0, std::nullopt}},
      {"a single 0 % group", {line(3, 1000, 0)}, 3000, 0, 3000, {0.0}},
      {"a credit mirrors its invoice", {line(-7, 9000), line(-1, 12000)}, -75000, -15750, -90750, {21.0}},
      {"no lines", {}, 0, 0, 0, {}},
  };
  for (const auto& row : rows) {
    const Totals t = totals(row.lines);
    EXPECT_EQ(t.netCents, row.net) << row.what;
    EXPECT_EQ(t.btwCents, row.btw) << row.what;
    EXPECT_EQ(t.grossCents, row.gross) << row.what;
    // Comparing the list of rates as a whole checks the order and number of groups too, with an
    // empty rate for reverse charge.
    std::vector<std::optional<double>> rates;
    for (const auto& g : t.groups) rates.push_back(g.rate);
    EXPECT_EQ(rates, row.rates) << row.what;
  }
  EXPECT_TRUE(totals(std::vector{line(1, 1, 21, true)}).reverseCharge);
}

TEST(LinesFromTime, OneLinePerProjectInFirstAppearanceOrder) {
  // The projects alternate, so grouping has to look past neighbours: 20 + 100 and 90 + 30 minutes
  // both make 2.00 hours. Site leads because its first entry comes first.
  const std::vector<TimeEntry> entries = {entry("a", "2026-03-02", 20, "Site"), entry("b", "2026-03-03", 90),
                                          entry("c", "2026-03-05", 100, "Site"), entry("d", "2026-03-05", 30)};
  // Price 0 and rate 9 tell the sources apart: the price must be replaced by 8500, while the rate
  // must be taken over from this line.
  InvoiceLine fresh = line(1, 0, 9);
  const auto lines = linesFromTime(pointers(entries), 8500, fresh);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].description, "Site (02-03-2026 – 05-03-2026)");
  EXPECT_DOUBLE_EQ(lines[0].quantity, 2.0);  // 120 minutes
  EXPECT_EQ(lines[0].timeEntryIds, (std::vector<std::string>{"a", "c"}));
  EXPECT_EQ(lines[0].unitPriceCents, 8500);
  EXPECT_EQ(lines[0].btwRate, 9);
  EXPECT_EQ(lines[1].description, "Werkzaamheden (03-03-2026 – 05-03-2026)");
  EXPECT_DOUBLE_EQ(lines[1].quantity, 2.0);

  // One entry means equal first and last dates, so a single date is shown. (20 × 100 + 30) / 60 is
  // 33 in whole numbers, so 0.33 hours, and the amount is 0.33 × 6000 = 1980, not the 2000 of an
  // exact third.
  const std::vector<TimeEntry> one = {entry("x", "2026-04-01", 20)};
  const auto single = linesFromTime(pointers(one), 6000, fresh);
  EXPECT_EQ(single[0].description, "Werkzaamheden (01-04-2026)");
  EXPECT_DOUBLE_EQ(single[0].quantity, 0.33);
  EXPECT_EQ(lineAmount(single[0]), 1980);
}

TEST(Linking, SetsAndReleasesExactlyTheChangedEntries) {
  Invoice previous;
  previous.id = "inv";
  previous.lines = {line(1, 100)};
  previous.lines[0].timeEntryIds = {"a", "b"};
  Invoice next = previous;
  next.lines[0].timeEntryIds = {"b", "c"};
  // Entry b is on both versions and e names another invoice, so neither may appear in the first
  // result; a leaves, c joins, and d is released though no line listed it.
  const std::vector<TimeEntry> entries = {entry("a", "2026-03-01", 60, "", "inv"),
                                          entry("b", "2026-03-01", 60, "", "inv"), entry("c", "2026-03-01", 60),
                                          entry("d", "2026-03-01", 60, "", "inv"),  // names it, on no line
                                          entry("e", "2026-03-01", 60, "", "other")};
  // Writes a change as id=invoice, with "-" for none; the order is that of the entries.
  const auto ids = [](const std::vector<TimeEntry>& changed) {
    std::vector<std::string> out;
    for (const auto& e : changed) out.push_back(e.id + "=" + e.invoiceId.value_or("-"));
    return out;
  };
  using Ids = std::vector<std::string>;
  EXPECT_EQ(ids(linkedEntries(pointers(entries), &next, &previous)), (Ids{"a=-", "c=inv", "d=-"}));
  // Deleting: with no new version, what belonged to the old one is freed. c had no invoice and is
  // not reported.
  EXPECT_EQ(ids(linkedEntries(pointers(entries), nullptr, &previous)), (Ids{"a=-", "b=-", "d=-"}));
  // Creating with a and b already linked leaves nothing to change. d names the invoice too but
  // stays, as nothing is released without a previous version.
  EXPECT_EQ(ids(linkedEntries(pointers(entries), &previous, nullptr)), (Ids{}));
  EXPECT_EQ(ids(linkedEntries(pointers(entries), &next, nullptr)), (Ids{"c=inv"}));
}

TEST(Numbering, FormatsAndSequences) {
  // The sequence may outgrow its width, as 1000 does with three Ns, and may appear twice with
  // different widths. "{X}" is no placeholder and comes out unchanged.
  const std::tuple<const char*, int, std::int64_t, const char*> formatted[] = {
      {"{YYYY}-{NNN}", 2025, 3, "2025-003"},         {"{YYYY}-{NNN}", 2025, 1000, "2025-1000"},
      {"F{YY}{NNNN}", 2026, 42, "F260042"},          {"{N}/{YYYY}", 2026, 7, "7/2026"},
      {"{YYYY}-{NNN}-{NN}", 2026, 5, "2026-005-05"}, {"{X}{NNN}", 2026, 1, "{X}001"},
  };
  for (const auto& [format, year, seq, expected] : formatted)
    EXPECT_EQ(formatInvoiceNumber(format, year, seq), expected) << format;
  EXPECT_TRUE(isValidNumberFormat("INV-{N}"));
  EXPECT_FALSE(isValidNumberFormat("{YYYY}-001"));
  EXPECT_FALSE(isValidNumberFormat("{NX}"));

  // The draft has no sequence set and must not affect the results below.
  Invoice lastYear = issued(2025, 57), credit = issued(2026, 2), first = issued(2026, 1), draft;
  credit.kind = "credit";
  const std::vector<const Invoice*> all = {&lastYear, &credit, &first, &draft};
  EXPECT_EQ(nextSequence(all, 2026), 3);   // a credit shares the series
  EXPECT_EQ(nextSequence(all, 2025), 58);  // back-dated continues last year
  EXPECT_EQ(nextSequence(all, 2027), 1);   // a new year restarts

  // Here 3 is absent and 4 is used twice. The year 2025 has no invoices in this list, which counts
  // as in order.
  std::vector<Invoice> gappy = {issued(2026, 1), issued(2026, 2), issued(2026, 4), issued(2026, 4)};
  const auto check = numberingCheck(pointers(gappy), 2026);
  EXPECT_EQ(check.missing, (std::vector<std::int64_t>{3}));
  EXPECT_EQ(check.duplicates, (std::vector<std::int64_t>{4}));
  EXPECT_TRUE(numberingCheck(pointers(gappy), 2025).ok());
}

TEST(InvoiceStatus, OverdueOnlyWhileSentAndPastDue) {
  Invoice invoice = issued(2026, 1);
  invoice.dueDate = "2026-03-09";
  EXPECT_EQ(shownStatus(invoice, "2026-03-10"), "overdue");
  // The due date itself is still in time; the day after is not.
  EXPECT_EQ(shownStatus(invoice, "2026-03-09"), "sent");
  invoice.status = "paid";
  EXPECT_EQ(shownStatus(invoice, "2026-03-10"), "paid");
}

TEST(InvoiceStatus, AnIssuedCreditInvoiceIsNeverOpenNorOverdue) {
  Invoice credit = issued(2026, 2);
  credit.kind = "credit";
  // Well before the date asked about below, so a credit that fell through to the overdue check
  // would show it.
  credit.dueDate = "2026-03-09";
  for (const char* status : {"sent", "paid"}) {
    credit.status = status;
    EXPECT_EQ(shownStatus(credit, "2026-05-01"), "credit") << status;
  }
  credit.status = "draft";
  EXPECT_EQ(shownStatus(credit, "2026-05-01"), "draft");
}

TEST(DraftLines, ALongDescriptionIsRefusedNamingItsLine) {
  using nlohmann::json;
  // 500 characters is the last length accepted, 501 the first refused. The long one stands second,
  // so the message also shows that lines are counted from 1.
  const json fine = {{"description", std::string(500, 'x')}, {"quantity", "1"}, {"price", "1"}, {"rate", "21"}};
  json tooLong = fine;
  tooLong["description"] = std::string(501, 'x');
  EXPECT_EQ(readDraftLines(json::array({fine})).size(), 1u);
  EXPECT_EQ(quorbit::testing::userErrorOf([&] {
              readDraftLines(json::array({fine, tooLong}));
            }),
            "Line 2: keep the description to 500 characters.");
}

TEST(InvoiceDates, TheDueDateFollowsTheInvoiceDate) {
  struct Row {
    const char* kind;
    int term;
    const char* issueDate;
    const char* due;
  } rows[] = {
      {"invoice", 14, "2026-01-25", "2026-02-08"},
      {"invoice", 30, "2026-02-15", "2026-03-17"},
      {"invoice", 0, "2026-12-31", "2026-12-31"},
      {"credit", 30, "2026-02-15", "2026-02-15"},
  };
  // The rows cross a month end, a 28-day February (15 February + 30 days is 17 March), and stay on
  // the same day with a term of 0. The credit row has a term of 30 that must be ignored.
  for (const auto& row : rows) {
    Invoice invoice;
    invoice.kind = row.kind;
    EXPECT_EQ(dueDateFor(invoice, row.issueDate, row.term), row.due) << row.kind << " " << row.issueDate;
  }
}

TEST(DraftLines, ReadsTypedLinesOrNamesTheFirstBadOne) {
  using nlohmann::json;
  // The second row has no id and must get a new one, and its empty description is allowed. The
  // third leaves out description and timeEntryIds altogether.
  const json typed = json::array({{{"id", "l1"},
                                   {"description", " Design "},
                                   {"quantity", "1,5"},
                                   {"price", "90,00"},
                                   {"rate", "21"},
                                   {"timeEntryIds", {"t1"}}},
                                  {{"description", ""}, {"quantity", "-2"}, {"price", "-12,50"}, {"rate", "reverse"}},
                                  {{"quantity", "1"}, {"price", "1"}, {"rate", "5,5"}}});
  const auto lines = readDraftLines(typed);
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].btwRate, 21);
  EXPECT_EQ(lines[2].btwRate, 5.5) << "a rate's choice with a fraction reads as it is shown";
  EXPECT_EQ(lines[0].id, "l1");
  EXPECT_EQ(lines[0].description, "Design");
  EXPECT_DOUBLE_EQ(lines[0].quantity, 1.5);
  EXPECT_EQ(lines[0].unitPriceCents, 9000);
  EXPECT_EQ(lines[0].timeEntryIds, std::vector<std::string>{"t1"});
  EXPECT_FALSE(lines[1].id.empty());
  EXPECT_EQ(lines[1].unitPriceCents, -1250);
  EXPECT_TRUE(lines[1].reverseCharge);
  EXPECT_EQ(lines[1].btwRate, 0);

  // The order of checks decides the message: quantity, then price, then rate. So "1.234" is named
  // although its row has no rate, and "abc" is named before the bad price "x". For "--5" one minus
  // is taken off, and the "-5" that is left is no amount.
  const std::pair<json, const char*> bad[] = {
      {json::array({{{"quantity", "1"}, {"price", "1"}, {"rate", "0"}}, {{"quantity", "1.234"}, {"price", "1"}}}),
       "Line 2: the quantity is not a number."},
      {json::array({{{"quantity", "abc"}, {"price", "x"}}}), "Line 1: the quantity is not a number."},
      {json::array({{{"quantity", "1"}, {"price", "twelve"}}}), "Line 1: the price is not a valid amount."},
      {json::array({{{"quantity", "1"}, {"price", "--5"}}}), "Line 1: the price is not a valid amount."},
      // An unreadable rate is refused, never taken as 0 %.
      {json::array({{{"quantity", "1"}, {"price", "1"}, {"rate", "21abc"}}}),
       "Line 1: the BTW rate is not a rate from 0 to 100 %."},
      {json::array({{{"quantity", "1"}, {"price", "1"}, {"rate", "high"}}}),
       "Line 1: the BTW rate is not a rate from 0 to 100 %."},
      {json::array({{{"quantity", "1"}, {"price", "1"}, {"rate", "150"}}}),
       "Line 1: the BTW rate is not a rate from 0 to 100 %."},
      {json::array({{{"quantity", "1"}, {"price", "1"}}}), "Line 1: the BTW rate is not a rate from 0 to 100 %."},
  };
  for (const auto& [input, message] : bad) {
    EXPECT_EQ(quorbit::testing::userErrorOf([&] { readDraftLines(input); }), message) << input.dump();
  }
}

TEST(InvoiceText, QuantitiesWithADecimalComma) {
  // -0.333 keeps its minus although the whole part is 0, 0.05 keeps the zero after the comma, and
  // 2.1 drops the one at the end of "2,10".
  const std::pair<double, const char*> rows[] = {
      {7, "7"}, {1.5, "1,5"}, {-0.333, "-0,33"}, {0.05, "0,05"}, {2.1, "2,1"}};
  for (const auto& [q, text] : rows) EXPECT_EQ(quantityText(q), text);
}
