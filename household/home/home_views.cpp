/*
 * Turns the records of the home store into finished JSON for the screens: formatted money and
 * dates, counts in words, headings and the texts for empty lists. Each page function reads from a
 * HomeContext, which also builds the single rows, and adds the totals and groupings itself. The
 * overview, the dashboard card and the badge count all draw on context.comingUp(), with different
 * day windows or row limits. Nothing is kept between calls, so the functions can be called in any
 * order.
 */
#include "household/home/home_views.hpp"

#include <algorithm>

namespace quorbit::home {

using nlohmann::json;

namespace {

// Limits the rows of the cost log only; the total spent is still summed over all jobs.
constexpr std::size_t kHomeCostLogMax = 50;
constexpr std::size_t kHomeCardRows = 6;

std::string homeCount(std::size_t n, std::string_view one, std::string_view many) {
  return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

json homeEmpty(std::string title, std::string text, std::string action) {
  return {{"title", std::move(title)}, {"text", std::move(text)}, {"action", std::move(action)}};
}

// Starts from json::array() so that an empty list is sent as [] and not as null. The rows keep the
// order of items.
json homeRows(const HomeContext& context, const std::vector<ComingUp>& items, std::size_t limit) {
  json rows = json::array();
  for (std::size_t i = 0; i < items.size() && i < limit; ++i) rows.push_back(context.comingUpRow(items[i]));
  return rows;
}

}  // namespace

json overviewPage(const HomeContext& context) {
  const HomeStore& store = context.store();
  // The texts for this list, here and in dashboardCard(), spell out 30 days instead of using
  // kComingUpDays, so they have to be changed along with it.
  const auto items = context.comingUp(kComingUpDays);
  const std::string subtitle = items.empty() ? "Nothing due in the next 30 days"
                                             : homeCount(items.size(), "thing coming up", "things coming up");
  // An empty store gets an invitation in place of figures, with the same keys as the normal answer
  // so that it fits the same shape. A store with records but nothing due goes on below and gets
  // the nothing text instead.
  if (store.empty())
    return {{"title", "Home"},
            {"subtitle", subtitle},
            {"empty", homeEmpty("Look after your home",
                                "Plan maintenance like the boiler service, keep appliances with their manuals and "
                                "warranties, track meter readings, and get reminded before contracts can be cancelled.",
                                "Add a maintenance job")},
            {"figures", json::array()},
            {"comingUp", json::array()},
            {"nothing", nullptr},
            {"footnote", ""}};
  const OverviewFigures f =
      overviewFigures(store.jobs(), store.contracts(), store.appliances(), store.meters(), context.today());
  json figures = json::array({
      {{"label", "Contracts per month"},
       {"value", context.money(f.contractsMonthlyCents)},
       {"hint",
        std::to_string(f.activeContracts) + " active · " + context.money(f.contractsMonthlyCents * 12) + " a year"}},
      {{"label", "Upkeep this year"},
       {"value", context.money(f.upkeepThisYearCents)},
       {"hint", homeCount(f.plannedJobs, "planned job", "planned jobs")}},
      {{"label", "Appliances"},
       {"value", std::to_string(f.appliances)},
       {"hint", std::to_string(f.underWarranty) + " under warranty"}},
      {{"label", "Meters"}, {"value", std::to_string(f.meters)}, {"hint", "Readings and monthly use"}},
  });
  return {{"title", "Home"},
          {"subtitle", subtitle},
          {"empty", nullptr},
          {"figures", std::move(figures)},
          {"comingUp", homeRows(context, items, items.size())},
          {"nothing", items.empty() ? json("Nothing due in the next 30 days.") : json(nullptr)},
          {"footnote",
           "Warranties show 30 days before they end, contracts from their reminder date before the last "
           "day to cancel. Last checked " +
               context.date(context.today()) + "."}};
}

json upkeepPage(const HomeContext& context) {
  const auto jobs = context.store().jobs();
  json planned = json::array(), done = json::array();
  std::int64_t spent = 0;
  // Pairs a log entry with its job, whose title the log row needs. Both members point at existing
  // records, not copies, and are used only within this call.
  struct Entry {
    const CostEntry* entry;
    const Job* job;
  };
  std::vector<Entry> entries;
  for (const Job* job : jobs) {
    (job->done ? done : planned).push_back(context.jobRow(*job));
    spent += loggedCents(*job);
    // The loop variable has to be a reference: its address is kept after the loop, and the address
    // of a copy would dangle.
    for (const CostEntry& e : job->log) entries.push_back({&e, job});
  }
  // Newest first, and entries of the same date stay in the order they were collected. Sorting
  // comes before the cut below, so with 60 entries the 10 oldest are the ones left out.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& a, const Entry& b) { return a.entry->date > b.entry->date; });
  json log = json::array();
  for (std::size_t i = 0; i < entries.size() && i < kHomeCostLogMax; ++i) {
    const Entry& e = entries[i];
    // A note is joined to the job title, as in "Boiler service · new filter". A cost of zero shows
    // as a dash instead of an amount.
    log.push_back({{"id", e.entry->id},
                   {"date", context.date(e.entry->date)},
                   {"title", e.entry->note.empty() ? e.job->title : e.job->title + " · " + e.entry->note},
                   {"cost", e.entry->costCents > 0 ? context.money(e.entry->costCents) : "–"}});
  }
  // planned is read for the subtitle and moved out further down. That works because a braced list
  // is evaluated from left to right, so the subtitle has to stay above the planned field.
  return {{"title", "Upkeep"},
          {"subtitle", jobs.empty() ? json(nullptr)
                                    : json(std::to_string(planned.size()) + " planned · " + context.money(spent) +
                                           " spent in total")},
          {"newLabel", "New maintenance job"},
          {"empty", jobs.empty() ? homeEmpty("No maintenance jobs yet",
                                             "Add jobs like the yearly boiler service or new ventilation filters every "
                                             "3 months. Mark them done to log the cost and plan the next one.",
                                             "Add a job")
                                 : json(nullptr)},
          {"planned", std::move(planned)},
          {"plannedEmpty", "Nothing planned."},
          {"done", std::move(done)},
          {"costLog", std::move(log)}};
}

// The subtitle is text even when there is nothing to list ("0 appliances"), where Upkeep, Meters
// and Contracts send null; the shape of this page doesn't accept null there.
json appliancesPage(const HomeContext& context) {
  const auto appliances = context.store().appliances();
  json rows = json::array();
  for (const Appliance* a : appliances) rows.push_back(context.applianceRow(*a));
  return {{"title", "Appliances"},
          {"subtitle", homeCount(appliances.size(), "appliance", "appliances")},
          {"empty", appliances.empty() ? homeEmpty("No appliances yet",
                                                   "Keep brand, model, price and warranty end for each appliance, with "
                                                   "its manual and receipt attached.",
                                                   "Add an appliance")
                                       : json(nullptr)},
          {"rows", std::move(rows)}};
}

json appliancePage(const HomeContext& context, std::string_view id) {
  const Appliance* a = context.store().findAppliance(id);
  if (!a) return {{"notFound", homeEmpty("Appliance not found", "It may have been deleted.", "All appliances")}};
  json details = json::array();
  // Skips blank values, so details may end up as []; the noDetails text is sent in either case.
  const auto detail = [&](const char* label, const std::string& value) {
    if (!value.empty()) details.push_back({{"label", label}, {"value", value}});
  };
  detail("Brand", a->brand);
  detail("Model", a->model);
  detail("Serial number", a->serial);
  detail("Room", a->room);
  if (a->purchaseDate) detail("Bought on", context.date(*a->purchaseDate));
  // Tests whether a price is present, not whether it is above zero, so a price of 0 cents is still
  // listed.
  if (a->priceCents) detail("Price", context.money(*a->priceCents));
  if (const auto end = context.warrantyEndOf(*a)) detail("Warranty ends", context.date(*end));
  // An appliance is shown as linked only if the context finds the item; having a vaultItemId is
  // not enough. The linked branch below dereferences that id, so it relies on warrantyOf()
  // returning an item only when the id is set.
  const auto item = context.warrantyOf(*a);
  json jobs = json::array();
  for (const Job* job : context.store().jobsOf(a->id)) jobs.push_back(context.jobRow(*job));
  return {{"row", context.applianceRow(*a)},
          {"notes", a->notes},
          {"details", std::move(details)},
          {"noDetails", "No details yet. Use Edit to add brand, model and warranty."},
          {"warranty",
           item ? json{{"linked", true},
                       {"text", "Stored in the Vault as “" + item->title + "”."},
                       {"vaultItemId", *a->vaultItemId}}
                : json{{"linked", false},
                       {"text", "Keep the warranty with its receipt in the Vault, so you're reminded before it ends."},
                       {"vaultItemId", nullptr}}},
          {"jobs", std::move(jobs)},
          {"noJobs", "No maintenance jobs for this appliance."}};
}

json contractsPage(const HomeContext& context) {
  const auto contracts = context.store().contracts();
  json active = json::array(), ended = json::array();
  std::int64_t monthly = 0;
  for (const Contract* c : contracts) {
    // Ended contracts are listed but add nothing to the total. Active ones of 3000 and 4500 cents
    // beside an ended one of 2000 give 7500 a month and 90000 a year.
    if (isActive(*c, context.today())) {
      monthly += c->monthlyCents;
      active.push_back(context.contractRow(*c));
    } else {
      ended.push_back(context.contractRow(*c));
    }
  }
  return {{"title", "Contracts"},
          {"subtitle", contracts.empty() ? json(nullptr)
                                         : json(context.money(monthly) + " per month · " + context.money(monthly * 12) +
                                                " per year")},
          {"empty", contracts.empty() ? homeEmpty("No contracts yet",
                                                  "Energy, internet, insurance: add the end date and notice period and "
                                                  "you're reminded before the last day to cancel.",
                                                  "Add a contract")
                                      : json(nullptr)},
          {"active", std::move(active)},
          {"activeEmpty", "No active contracts."},
          {"ended", std::move(ended)}};
}

json dashboardCard(const HomeContext& context) {
  const auto items = context.comingUp(kComingUpDays);
  std::size_t overdue = 0;
  // An item dated today is not overdue. Overdue ones are part of the list already, so 5 items with
  // 2 in the past read "5 coming up · 2 overdue", not 7.
  for (const ComingUp& item : items)
    if (item.date < context.today()) ++overdue;
  std::string subtitle;
  if (!items.empty()) {
    subtitle = std::to_string(items.size()) + " coming up";
    if (overdue > 0) subtitle += " · " + std::to_string(overdue) + " overdue";
  }
  // The subtitle counts all items while the rows stop at kHomeCardRows: with 9 items the card says
  // 9 and lists 6.
  return {{"subtitle", subtitle.empty() ? json(nullptr) : json(subtitle)},
          {"rows", homeRows(context, items, kHomeCardRows)},
          {"emptyText", "Nothing due at home in the next 30 days."},
          {"link", {{"label", "Open Home"}, {"to", "/home"}}}};
}

json countsJson(const HomeContext& context) { return {{"dueSoon", context.comingUp(kBadgeDays).size()}}; }

json deleteJobQuestion(const Job& job) {
  return {{"title", "Delete “" + job.title + "”?"},
          {"text", "The job and its cost history are deleted."},
          {"confirm", "Delete"}};
}

json deleteApplianceQuestion(const HomeContext& context, const Appliance& appliance) {
  std::string text = "The appliance and its attached files are deleted.";
  // Uses the same lookup as appliancePage(), so the sentence appears when that page shows the
  // warranty as linked.
  if (context.warrantyOf(appliance)) text += " Its warranty stays in the Vault.";
  return {{"title", "Delete “" + appliance.name + "”?"}, {"text", text}, {"confirm", "Delete"}};
}

json deleteMeterQuestion(const HomeContext& context, const Meter& meter) {
  // The verb is part of the two forms passed to homeCount(), so one reading gives "its 1 reading
  // is deleted" and none gives "its 0 readings are deleted".
  const std::size_t n = context.store().readingsOf(meter.id).size();
  return {{"title", "Delete “" + meter.name + "”?"},
          {"text", "The meter and its " + homeCount(n, "reading is", "readings are") + " deleted."},
          {"confirm", "Delete"}};
}

json deleteContractQuestion(const Contract& contract) {
  return {{"title", "Delete “" + contract.provider + "”?"},
          {"text", "The contract is removed. Bills in Finance are not touched."},
          {"confirm", "Delete"}};
}

}  // namespace quorbit::home
