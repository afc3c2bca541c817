/*
 * Turns stored invoices, time entries, clients and the profile into the JSON behind the business
 * screens, with sums, labels and wording already worked out. A BusinessView comes first: it takes
 * the date, the time and the profile once, and the functions below read from it without changing
 * it. Larger answers contain smaller ones, so overview, timePage and dashboardCard each include
 * timerBar, and profileEditor includes numberHint. The keys written here have to match those
 * declared in viewShapes.
 */
#include "money/business/business_views.hpp"
#include "core/text/counted.hpp"

#include <algorithm>
#include <map>

#include "core/dates/calendar_date.hpp"
#include "core/settings/amount.hpp"
#include "core/settings/instant.hpp"
#include "core/text/unicode.hpp"
#include "money/business/btw_rules.hpp"
#include "money/business/business_forms.hpp"
#include "money/business/invoice_rules.hpp"
#include "money/business/time_rules.hpp"

namespace quorbit::business {
namespace {

using nlohmann::json;

// Empty parts are skipped before the separator is added, so callers can pass "" for something that
// does not apply. For example "Acme", "" and "Website" give "Acme · Website", without a doubled or
// trailing dot.
std::string joined(const std::vector<std::string>& parts, std::string_view separator = " · ") {
  std::string out;
  for (const auto& part : parts) {
    if (part.empty()) continue;
    if (!out.empty()) out += separator;
    out += part;
  }
  return out;
}

// The total is in minutes and the target in hours, hence the 60. Multiplying by 100 before
// dividing keeps the whole percentage: 36750 minutes against 1225 hours is 3675000 / 73500 = 50. A
// target of zero or less returns 0 early, which also avoids dividing by zero, and working past the
// target stays at 100.
int percentOf(std::int64_t total, std::int64_t targetHours) {
  if (targetHours <= 0) return 0;
  return static_cast<int>(std::clamp<std::int64_t>(total * 100 / (targetHours * 60), 0, 100));
}

// An unreadable date gives 1970 instead of failing, so callers need no check of their own.
int yearOf(std::string_view iso) {
  const auto date = parseIsoDate(iso);
  return date ? date->year : 1970;
}

// The description wins over the project, and "Work" is the last resort, so a row is never without
// a title. timerBar follows the same order but ends with another text, which is why it does not
// call this.
std::string entryTitle(const TimeEntry& entry) {
  if (!entry.description.empty()) return entry.description;
  return entry.project.empty() ? "Work" : entry.project;
}

}  // namespace

// The clock is read once here, so durations made from one view agree with each other, such as a
// running entry in the list and in the timesheet. A view kept for later goes on using the old
// moment, so make a new one for each answer. The initialisers use the parameters and not the
// members, so they do not depend on the order of declaration.
BusinessView::BusinessView(const BusinessStore& s, const Formatter& f)
    : store(s), formatter(f), today(f.todayIso()), nowMs(f.clock().nowMs()), profile(s.profile()) {}

// Tells apart an entry that never had a client from one whose client can no longer be found in the
// store.
std::string BusinessView::clientName(const std::optional<std::string>& clientId) const {
  if (!clientId) return "No client";
  const Client* client = store.findClient(*clientId);
  return client ? client->name : "Deleted client";
}

// Reads the name held on the invoice itself and not the client record, so a client renamed or
// deleted later does not change what the invoice shows.
std::string BusinessView::invoiceClient(const Invoice& invoice) {
  return invoice.clientName.empty() ? "No client" : invoice.clientName;
}

// Archived clients are left out, except the one given as keep, so that editing an old entry does
// not lose its archived client from the choices. An empty keep equals no id, so then just the
// active clients remain. The first choice has an empty value and stands for no client.
json BusinessView::clientChoices(const std::optional<std::string>& keep) const {
  json out = json::array({{{"value", ""}, {"label", "No client"}}});
  for (const auto& client : store.clients())
    if (!client.archived || client.id == keep) out.push_back({{"value", client.id}, {"label", client.name}});
  return out;
}

// Worked out against the view's own date. The functions below compare the result with "sent" and
// "overdue" literally, so those words have to stay the same on both sides.
std::string BusinessView::shown(const Invoice& invoice) const { return shownStatus(invoice, today); }

json counts(const BusinessView& view) {
  int overdue = 0;
  for (const auto& invoice : view.store.invoices()) overdue += view.shown(invoice) == "overdue";
  return {{"overdueInvoices", overdue},
          {"invoices", static_cast<int>(view.store.invoices().size())},
          {"clients", static_cast<int>(view.store.clients().size())}};
}

json timerBar(const BusinessView& view) {
  json running = nullptr;
  if (const TimeEntry* entry = view.store.runningTimer()) {
    // A missing or unreadable start counts as zero running time instead of an error.
    const auto started = parseIsoInstant(entry->startedAt.value_or(""));
    // Held at zero or more, so a start that lies after the view's time, for instance when the
    // clock was set back, cannot shorten the time already stored.
    const std::int64_t ranMs = started ? std::max<std::int64_t>(0, view.nowMs - *started) : 0;
    const std::string title =
        !entry->description.empty() ? entry->description : (!entry->project.empty() ? entry->project : "Timer running");
    // Stored minutes and the current run are added together: 15 stored minutes and a run of 90500
    // ms give 900 + 90 = 990 seconds.
    running = {{"id", entry->id},
               {"title", title},
               {"subtitle", joined({view.clientName(entry->clientId), entry->project})},
               {"elapsedSeconds", entry->minutes * 60 + ranMs / 1000}};
  }
  return {{"running", running}, {"clients", view.clientChoices()}};
}

json hoursSection(const BusinessView& view, int year) {
  const auto entries = view.store.entryList();
  const YearHours hours = yearHours(entries, year, view.nowMs);
  const std::int64_t target = view.profile.yearlyHoursTarget;
  // What should have been worked by now depends on the year: the current one counts up to today, a
  // past one needs the full target, and a future one needs nothing. For a past year with a target
  // of 1225 hours, that is 73500 minutes.
  const int thisYear = yearOf(view.today);
  const std::int64_t expected =
      year == thisYear ? expectedMinutesToDate(target, view.today) : (year < thisYear ? target * 60 : 0);
  // The remark stays null when nothing is expected, so a future year is neither praised nor called
  // behind. Exactly meeting the expected minutes counts as on track.
  json remark = nullptr;
  if (expected > 0) {
    remark = hours.total >= expected
                 ? json{{"text", "on track"}, {"tone", "success"}}
                 : json{{"text", formatDuration(expected - hours.total) + " h behind"}, {"tone", "danger"}};
  }
  // Bars are scaled to the busiest month, but to no less than 60 minutes. That avoids dividing by
  // zero in a year without hours and keeps a few minutes from filling the chart: a single month
  // with 30 minutes gets height 50, not 100.
  const std::int64_t busiest = std::max<std::int64_t>(60, *std::max_element(hours.months.begin(), hours.months.end()));
  json months = json::array();
  for (int m = 1; m <= 12; ++m) {
    const std::int64_t minutes = hours.months[static_cast<std::size_t>(m - 1)];
    const std::string name(englishMonthShort(m));
    // A month with any hours gets at least height 2, so it stays visible beside a busy one. With
    // 10 minutes against 6000 the division gives 0, which becomes 2, while a month without hours
    // stays at 0.
    const int height = minutes == 0 ? 0 : std::max(2, static_cast<int>(minutes * 100 / busiest));
    months.push_back({{"label", name}, {"height", height}, {"tooltip", name + ": " + formatDuration(minutes) + " h"}});
  }
  return {{"title", "Hours in " + std::to_string(year)},
          {"line", formatDuration(hours.total) + " of " + std::to_string(target) + " h target · " +
                       formatDuration(hours.billable) + " billable"},
          {"remark", remark},
          {"percent", percentOf(hours.total, target)},
          {"progressLabel", "Hours towards the " + std::to_string(target) + " hour target"},
          {"months", months},
          {"note",
           "All hours count (billable or not), as for the Dutch urencriterium. Change the target in your business "
           "profile."}};
}

// An overdue invoice is also an open one and counts in both figures. With one sent invoice of
// 100.00 and one overdue of 50.00, the open figure is 150.00 over two invoices and the overdue
// amount is 50.00. Drafts, paid invoices and credits are passed over by the status check.
json overview(const BusinessView& view) {
  std::int64_t openCents = 0, overdueCents = 0, unbilled = 0;
  int open = 0;
  json overdueRows = json::array();
  for (const auto& invoice : view.store.invoices()) {
    const std::string status = view.shown(invoice);
    if (status != "sent" && status != "overdue") continue;
    const std::int64_t gross = totals(invoice.lines).grossCents;
    ++open;
    openCents += gross;
    if (status == "overdue") {
      overdueCents += gross;
      overdueRows.push_back({{"id", invoice.id},
                             {"title", invoice.number.value_or("") + " · " + BusinessView::invoiceClient(invoice)},
                             {"due", "Was due " + view.date(invoice.dueDate)},
                             {"amount", view.money(gross)}});
    }
  }
  // An entry with a running timer is left out until it is stopped, because its stored minutes do
  // not yet include the current run.
  for (const auto& entry : view.store.timeEntries())
    if (entry.billable && !entry.startedAt && !entry.invoiceId) unbilled += entry.minutes;
  // Both the BTW figure and the yearly hours take their period from this quarter, so they always
  // refer to the same year.
  const Quarter quarter = quarterOf(view.today);
  const auto report = quarterReport(view.store.invoiceList(), view.store.expenseList(), quarter.year, quarter.quarter);
  const std::int64_t target = view.profile.yearlyHoursTarget;
  const YearHours hours = yearHours(view.store.entryList(), quarter.year, view.nowMs);
  // When nothing is expected yet, the line here reads "on track", while hoursSection leaves its
  // remark out.
  const std::int64_t expected = expectedMinutesToDate(target, view.today);
  const std::int64_t overdue = static_cast<std::int64_t>(overdueRows.size());
  const bool named = !view.profile.companyName.empty();
  // The balance is shown without its sign, and the hint says which way the money goes: -4500 cents
  // appears as 45.00 with "To get back". Zero counts as "To pay".
  return {{"subtitle", named ? view.profile.companyName : "ZZP admin: hours, invoices, expenses and BTW"},
          {"setupLink", named ? json(nullptr)
                              : json("Set up your business profile (name, KvK, BTW number, IBAN) so it appears on your "
                                     "invoices.")},
          {"figures",
           json::array({{{"label", "Open invoices"},
                         {"value", view.money(openCents)},
                         {"hint", texts::counted(open, "invoice")},
                         {"danger", false}},
                        {{"label", "Overdue"},
                         {"value", std::to_string(overdue)},
                         {"hint", overdue ? view.money(overdueCents) : "Nothing overdue"},
                         {"danger", overdue > 0}},
                        {{"label", "Unbilled hours"},
                         {"value", formatDuration(unbilled)},
                         {"hint", "Billable, not on an invoice"},
                         {"danger", false}},
                        {{"label", "BTW Q" + std::to_string(quarter.quarter) + " so far"},
                         {"value", view.money(report.balanceCents < 0 ? -report.balanceCents : report.balanceCents)},
                         {"hint", report.balanceCents >= 0 ? "To pay" : "To get back"},
                         {"danger", false}}})},
          {"hours",
           {{"title", "Hours in " + std::to_string(quarter.year)},
            {"line", formatDuration(hours.total) + " of " + std::to_string(target) + " h · " +
                         (hours.total >= expected ? "on track"
                                                  : formatDuration(expected - hours.total) + " h behind schedule")},
            {"percent", percentOf(hours.total, target)}}},
          {"overdue", overdueRows},
          {"invoicesLink", "All invoices (" + std::to_string(view.store.invoices().size()) + ")"},
          {"expensesLink", "Expenses (" + std::to_string(view.store.expenses().size()) + ")"},
          {"timer", timerBar(view)}};
}

json timePage(const BusinessView& view, const std::string& weekOf, std::size_t limit) {
  // Any setting other than 0 is treated as 1, so weekStart gets one of two values.
  const int weekStartsOn = view.formatter.settings().weekStartsOn == 0 ? 0 : 1;
  // Gives the first day of the week that a date falls in, which serves as the key for grouping. A
  // date that cannot be read is returned unchanged and so forms a group of its own.
  const auto startOf = [&](std::string_view iso) {
    const auto date = parseIsoDate(iso);
    return date ? toIsoDate(weekStart(*date, weekStartsOn)) : std::string(iso);
  };
  // The list: weeks newest first (the collection's order is by date, newest
  // first, so a week's entries come together). Past the page only the week
  // cut short is read on, for its total.
  json groups = json::array();
  std::string current;
  std::int64_t groupTotal = 0;
  // A week's total is known after its last entry, so the group starts with an empty total that is
  // filled in here. It has to run both when the week changes and after the loop, or the last week
  // would keep its blank. Before the first group there is nothing to close.
  const auto closeGroup = [&] {
    if (!groups.empty()) groups.back()["total"] = formatDuration(groupTotal) + " h";
  };
  const auto entries = view.store.timeEntries();
  views::Paging page(limit);
  for (const auto& entry : entries) {
    const std::string week = startOf(entry.date);
    const bool drawn = page.take();
    if (!drawn && week != current) {
      // The remaining entries are passed on as a number instead of being walked through: with 200
      // entries and a total of 60 so far, skip receives 140.
      page.skip(entries.size() - page.total());
      break;
    }
    if (week != current) {
      closeGroup();
      current = week;
      groupTotal = 0;
      groups.push_back({{"title", "Week of " + view.date(week)}, {"total", ""}, {"rows", json::array()}});
    }
    const std::int64_t minutes = elapsedMinutes(entry, view.nowMs);
    groupTotal += minutes;
    // Comes after the sum on purpose, so entries of the cut-off week count in its total although
    // they get no row.
    if (!drawn) continue;
    const bool running = entry.startedAt.has_value();
    const bool invoiced = entry.invoiceId.has_value();
    groups.back()["rows"].push_back({{"id", entry.id},
                                     {"title", entryTitle(entry)},
                                     {"subtitle", joined({view.date(entry.date), view.clientName(entry.clientId),
                                                          entry.project, entry.billable ? "" : "Not billable",
                                                          invoiced ? "Invoiced" : "", running ? "Running" : ""})},
                                     {"duration", formatDuration(minutes)},
                                     {"running", running},
                                     {"invoiced", invoiced}});
  }
  closeGroup();

  // The timesheet of one week.
  const std::string first = startOf(weekOf.empty() ? view.today : weekOf);
  json days = json::array();
  std::vector<std::string> dates;
  for (int i = 0; i < 7; ++i) {
    const std::string day = addDays(first, i);
    dates.push_back(day);
    const auto d = parseIsoDate(day);
    days.push_back({{"label", std::string(englishWeekday(weekdayOf(*d))).substr(0, 3) + " " + std::to_string(d->day)},
                    {"today", day == view.today}});
  }
  // Rows are keyed by their label, so entries with the same client name and project share one, and
  // the map keeps the rows sorted by label. A new key starts with seven zeros. The loop runs over
  // all entries and not just the page, so the sheet is complete whatever the limit.
  std::map<std::string, std::array<std::int64_t, 7>> rows;
  std::array<std::int64_t, 7> dayTotals{};
  for (const auto& entry : entries) {
    const auto at = std::find(dates.begin(), dates.end(), entry.date);
    if (at == dates.end()) continue;
    const auto index = static_cast<std::size_t>(at - dates.begin());
    const std::int64_t minutes = elapsedMinutes(entry, view.nowMs);
    rows[joined({view.clientName(entry.clientId), entry.project})][index] += minutes;
    // The same minutes go to the row and to the day, so the footer's grand total equals the sum of
    // the row totals.
    dayTotals[index] += minutes;
  }
  // Zero is drawn as a dash in a day's cell, but the total is always a duration. Rows and footer
  // both go through this, so they look alike.
  const auto cells = [](const std::array<std::int64_t, 7>& minutes) {
    json out = json::array();
    std::int64_t total = 0;
    for (auto m : minutes) {
      out.push_back(m ? formatDuration(m) : "–");
      total += m;
    }
    return std::make_pair(out, formatDuration(total));
  };
  json sheetRows = json::array();
  for (const auto& [label, minutes] : rows) {
    auto [row, total] = cells(minutes);
    sheetRows.push_back({{"label", label}, {"cells", row}, {"total", total}});
  }
  auto [footer, grand] = cells(dayTotals);
  // empty looks at all entries and not at the chosen week, so a week without hours still comes
  // with empty set to false when there are hours elsewhere.
  json answer = {{"empty", entries.size() == 0},
                 {"groups", groups},
                 {"timesheet",
                  {{"title", "Week of " + view.date(first)},
                   {"previous", addDays(first, -7)},
                   {"next", addDays(first, 7)},
                   {"days", days},
                   {"rows", sheetRows},
                   {"footer", {{"label", "Total"}, {"cells", footer}, {"total", grand}}}}},
                 {"timer", timerBar(view)}};
  page.addTo(answer);
  return answer;
}

// A null entry means a new one, dated today and with the time left blank instead of showing zero.
// When editing, the time is the stored minutes, without the current run of a timer.
json timeEditor(const BusinessView& view, const TimeEntry* entry) {
  const bool editing = entry != nullptr;
  TimeEntry blank;
  blank.date = view.today;
  const TimeEntry& shown = editing ? *entry : blank;
  return {{"title", editing ? "Edit time" : "Add time"},
          {"text",
           shown.invoiceId ? "These hours are on an invoice." : "Hours you worked, for your timesheet and invoices."},
          {"submitLabel", editing ? "Save" : "Add time"},
          {"entryId", editing ? json(entry->id) : json(nullptr)},
          {"form",
           {{"date", shown.date},
            {"time", editing ? formatDuration(shown.minutes) : ""},
            {"clientId", shown.clientId.value_or("")},
            {"project", shown.project},
            {"description", shown.description},
            {"billable", shown.billable}}},
          {"clients", view.clientChoices(shown.clientId)}};
}

json clientsPage(const BusinessView& view, bool archived) {
  bool anyArchived = false;
  json rows = json::array();
  for (const auto& client : view.store.clients()) {
    // Noted before the filter below, so the page knows that archived clients exist even while it
    // lists the active ones.
    anyArchived = anyArchived || client.archived;
    if (client.archived != archived) continue;
    int count = 0;
    std::int64_t invoiced = 0, unbilled = 0;
    for (const auto& invoice : view.store.invoices()) {
      if (invoice.clientId != client.id) continue;
      ++count;
      // Drafts count as invoices but their amount is left out, and the amount is net. A draft of
      // 500.00 and a sent invoice of 1000.00 give two invoices and 1000.00 invoiced.
      if (!invoice.isDraft()) invoiced += totals(invoice.lines).netCents;
    }
    for (const TimeEntry* entry : view.store.unbilledTime(client.id)) unbilled += entry->minutes;
    const std::string contact = joined({client.contactPerson, client.email});
    std::string line = view.money(effectiveRate(&client, view.profile)) + "/h · " + texts::counted(count, "invoice") +
                       " · " + view.money(invoiced) + " invoiced";
    if (unbilled) line += " · " + formatDuration(unbilled) + " h not billed";
    rows.push_back({{"id", client.id},
                    {"initial", client.name.substr(0, 1)},
                    {"name", client.name},
                    {"contact", contact.empty() ? "No contact details" : contact},
                    {"line", line},
                    {"archived", client.archived}});
  }
  for (auto& row : rows) {
    // The first letter in upper case (a whole UTF-8 character).
    const std::string name = row["name"];
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so they are taken along. "É" is C3
    // 89: the length goes from 1 to 2 and the letter stays whole. An empty name ends the loop at
    // once and gives an empty initial.
    std::size_t length = 1;
    while (length < name.size() && (static_cast<unsigned char>(name[length]) & 0xC0) == 0x80) ++length;
    row["initial"] = texts::upperCase(name.substr(0, length));
  }
  json empty = nullptr;
  if (rows.empty())
    empty = {{"title", archived ? "No archived clients" : "No clients yet"},
             {"text", "Add the companies you work for. Their details are copied onto invoices."},
             {"action", !archived}};
  return {{"hasArchived", anyArchived}, {"rows", rows}, {"empty", empty}};
}

json clientEditor(const BusinessView& view, const Client* client) {
  const bool editing = client != nullptr;
  const Client blank;
  const Client& shown = editing ? *client : blank;
  // The comma is used when the formatter's input context names no separator.
  const std::string separator = view.formatter.inputContext().value("decimalSeparator", ",");
  return {{"title", editing ? "Edit client" : "New client"},
          {"description", "Name and address are printed on invoices."},
          {"submitLabel", editing ? "Save" : "Add client"},
          {"clientId", editing ? json(client->id) : json(nullptr)},
          {"form",
           {{"name", shown.name},
            {"contactPerson", shown.contactPerson},
            {"email", shown.email},
            {"phone", shown.phone},
            {"btwNumber", shown.btwNumber},
            {"address", shown.address},
            {"hourlyRate", shown.hourlyRateCents ? amountWithSeparator(*shown.hourlyRateCents, separator) : ""},
            {"notes", shown.notes}}}};
}

// The flag follows the same check as the text and the button, so what the dialog says and what the
// answer asks for cannot differ.
json deleteClientConfirmation(const BusinessView& view, const Client& client) {
  const bool blocked = view.store.hasInvoices(client.id);
  return {
      {"title", "Delete " + client.name + "?"},
      {"text", blocked ? "This client has invoices, so it can only be archived. Invoices keep their own copy of the "
                         "client details."
                       : "Time entries for this client are kept, without a client."},
      {"confirmLabel", blocked ? "Archive instead" : "Delete"},
      {"archiveInstead", blocked}};
}

json dashboardCard(const BusinessView& view) {
  // Holds pointers to the store's invoices, so the store must not change before the rows are
  // built.
  std::vector<const Invoice*> open;
  int overdue = 0;
  for (const auto& invoice : view.store.invoices()) {
    const std::string status = view.shown(invoice);
    if (status != "sent" && status != "overdue") continue;
    open.push_back(&invoice);
    overdue += status == "overdue";
  }
  // Due dates are compared as text, which puts ISO dates in order of time, so the earliest comes
  // first. Invoices due on the same day keep the store's order.
  std::stable_sort(open.begin(), open.end(),
                   [](const Invoice* a, const Invoice* b) { return a->dueDate < b->dueDate; });
  json rows = json::array();
  // Five rows at most, while the subtitle counts them all: seven open with two overdue gives five
  // rows and "7 open · 2 overdue".
  for (std::size_t i = 0; i < open.size() && i < 5; ++i) {
    const Invoice& invoice = *open[i];
    const std::string status = view.shown(invoice);
    rows.push_back({{"id", invoice.id},
                    {"title", invoice.number.value_or("") + " · " + BusinessView::invoiceClient(invoice)},
                    {"amount", view.money(totals(invoice.lines).grossCents)},
                    {"status", status},
                    {"statusLabel", status == "overdue" ? "Overdue" : "Sent"}});
  }
  json subtitle = nullptr;
  if (!open.empty())
    subtitle = std::to_string(open.size()) + " open" + (overdue ? " · " + std::to_string(overdue) + " overdue" : "");
  return {{"subtitle", subtitle},
          {"emptyText", open.empty() ? json("No open invoices.") : json(nullptr)},
          {"invoices", rows},
          {"timer", timerBar(view)}};
}

// Shows the format with this year and number 1 as a sample, not the number the next invoice will
// really get. An invalid format gives null, which the shape allows.
json numberHint(const BusinessView& view, const std::string& format) {
  if (!isValidNumberFormat(format)) return nullptr;
  return "Next looks like " + formatInvoiceNumber(format, yearOf(view.today), 1) + ". Restarts at 1 every year.";
}

json profileEditor(const BusinessView& view) {
  const std::string separator = view.formatter.inputContext().value("decimalSeparator", ",");
  // Stays null both when no logo is set and when the profile names a file that the store cannot
  // find, so the editor opens either way.
  json logo = nullptr;
  if (view.profile.logoFileId)
    if (const BizFile* file = view.store.findFile(*view.profile.logoFileId))
      logo = {{"id", file->id}, {"name", file->name}, {"type", file->type}, {"dataUrl", file->dataUrl}};
  return {{"form", profileForm(view.profile, separator)},
          {"updatedAt", view.profile.updatedAt},
          {"logo", logo},
          {"numberHint", numberHint(view, view.profile.invoiceNumberFormat)}};
}

}  // namespace quorbit::business
