// The generator over chosen store contents: what each step adds, how it
// merges with the user's records and links to its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "core/dates/calendar_date.hpp"
#include "core/testing/test_now.hpp"
#include "shell/sample/sample_steps.hpp"

using namespace quorbit;
using namespace quorbit::sample;

namespace {

// Runs the whole generator for a chosen day over the records in held, keyed by table name. Tables
// left out of held count as empty, and the week starts on day 1 unless the test says otherwise.
SampleDraft generated(std::string today, std::map<std::string, json> held = {}, int weekStartsOn = 1) {
  SampleInputs inputs;
  inputs.today = std::move(today);
  inputs.weekStartsOn = weekStartsOn;
  // Fixes the moment of loading at 10:00 UTC on the chosen day, so results do not depend on the
  // real clock.
  inputs.nowMs = quorbit::testing::instantOf(inputs.today + "T10:00:00.000Z");
  // held is captured by value because the callback is stored with the inputs and can outlive this
  // function's parameter.
  inputs.current = [held](std::string_view table) {
    auto found = held.find(std::string(table));
    return found == held.end() ? json::array() : found->second;
  };
  // Every table claims to have both stamp fields, so add() stamps each record that brings none.
  // The createdAt check in the count test depends on this.
  inputs.fields = [](std::string_view) { return std::vector<std::string>{"createdAt", "updatedAt"}; };
  return generateSample(std::move(inputs));
}

// Returns the first match as a reference into records, so the draft behind it must stay alive.
// Without a match the test is marked failed but goes on with a null value.
const json& byField(const json& records, std::string_view field, std::string_view value) {
  for (const json& record : records)
    if (record.contains(field) && record[field] == value) return record;
  // Static, so the reference returned below stays valid after the call.
  static const json none;
  ADD_FAILURE() << "no record with " << field << " " << value;
  return none;
}

// A record without the field gives an empty string instead of being skipped, so the result has one
// entry per record, in the order they were added.
std::vector<std::string> fieldOf(const json& records, std::string_view field) {
  std::vector<std::string> out;
  for (const json& record : records) out.push_back(record.value(std::string(field), ""));
  return out;
}

// Held as the user's life areas in tests that check goal links: the paperwork goal must end up
// with the id of the "Finance" entry.
const json kDefaultAreas = json::array({{{"id", "area-health"}, {"name", "Health"}},
                                        {{"id", "area-finance"}, {"name", "Finance"}},
                                        {{"id", "area-personal-growth"}, {"name", "Personal growth"}}});

}  // namespace

TEST(SampleGenerator, CountsPerTableOnAnEmptyDatabase) {
  const SampleDraft draft = generated("2026-03-05", {{"lifeAreas", kDefaultAreas}});
  // Exact counts for the listed tables. Tables missing here, such as trips or meters, are not
  // counted by this test, so a new step needs its own row to be covered.
  const std::map<std::string, std::size_t> expected = {
      {"lists", 3},
      {"tasks", 15},
      {"categories", 7},
      {"bills", 14},
      {"habits", 4},
      {"journal", 7},
      {"goals", 3},
      {"noteFolders", 2},
      {"notes", 4},
      {"deadlines", 7},
      {"media", 9},
      {"readingGoals", 1},
      {"checklistTemplates", 3},
      {"checklistRuns", 2},
      {"vehicles", 2},
      {"vehicleLogs", 92},
      {"vehicleReminders", 6},
      {"recipes", 5},
      {"mealPlan", 8},
      {"groceryItems", 2},
      {"vaultItems", 4},
      {"bizProfile", 1},
      {"bizClients", 2},
      {"bizTimeEntries", 6},
      {"bizInvoices", 3},
      {"bizExpenses", 4},
      {"dreams", 4},
      {"wheelRatings", 3},
      {"yearThemes", 1},
      {"futureLetters", 1},
  };
  // added() returns an empty array for a table nothing was written to, so a step that did not run
  // shows up as 0 against its expected count.
  for (const auto& [table, count] : expected) EXPECT_EQ(draft.added(table).size(), count) << table;
  // Payments get a lower bound instead of an exact count; 61 is the smallest number that passes.
  EXPECT_GT(draft.added("payments").size(), 60u);
  for (const TableDraft& table : draft.tables()) {
    // Only life areas are held in this run, and no step may alter them.
    EXPECT_TRUE(table.changed.empty()) << table.table << ": nothing of the user's to change";
    for (const json& record : table.added) EXPECT_EQ(record.value("createdAt", "") != "", true) << table.table;
  }
}

TEST(SampleGenerator, LinksGoToRecordsOfTheSameLoad) {
  const SampleDraft draft = generated("2026-03-05", {{"lifeAreas", kDefaultAreas}});
  // Looks ids up through byField, so a missing record is reported as a test failure naming the
  // field and value, where the draft's own idOf would throw.
  const auto idOf = [&](const char* table, const char* field, const char* value) {
    return byField(draft.added(table), field, value)["id"].get<std::string>();
  };
  const json& paperwork = byField(draft.added("goals"), "title", "Get my paperwork in order");
  // JSON arrays compare element by element, so the order of the linked tasks counts as well as
  // their ids.
  EXPECT_EQ(paperwork["taskIds"],
            json({idOf("tasks", "title", "Renew passport"), idOf("tasks", "title", "Prepare BTW quarterly return"),
                  idOf("tasks", "title", "Reply to accountant"), idOf("tasks", "title", "Back up photos")}));
  EXPECT_EQ(paperwork["areaId"], "area-finance");
  const json& fitness = byField(draft.added("goals"), "title", "Run 5 km without stopping");
  EXPECT_EQ(fitness["habitIds"], json({idOf("habits", "name", "Gym"), idOf("habits", "name", "Drink 2 litres of water"),
                                       idOf("habits", "name", "Meditate")}));
  const std::string reading = idOf("goals", "title", "Read 12 books this year");
  EXPECT_EQ(draft.added("readingGoals")[0]["goalId"], reading);
  // The id is the year as a string, which is what lets a held goal for the same year be recognised
  // in the merge test.
  EXPECT_EQ(draft.added("readingGoals")[0]["id"], "2026");
  EXPECT_EQ(draft.added("futureLetters")[0]["goalId"], fitness["id"]);
  EXPECT_EQ(draft.added("futureLetters")[0]["openOn"], "2027-06-01");
  // Every vehicle links to the same two bills, in this order.
  for (const json& vehicle : draft.added("vehicles"))
    EXPECT_EQ(vehicle["billIds"], json({idOf("bills", "name", "Road tax"), idOf("bills", "name", "Car insurance")}));

  EXPECT_EQ(byField(draft.added("homeAppliances"), "name", "Washing machine")["vaultItemId"],
            idOf("vaultItems", "title", "Washing machine warranty"));
  const json& renewal = byField(draft.added("tasks"), "title", "Renew Certified usability analyst");
  // Day +40 from 2026-03-05 is 2026-04-14, and 60 days earlier is 2026-02-13, so the task is
  // already past due on the day of loading.
  EXPECT_EQ(renewal["dueDate"], "2026-02-13") << "60 days before the expiry at day +40";
  EXPECT_EQ(byField(draft.added("courses"), "title", "Certified usability analyst")["reminderTaskId"], renewal["id"]);
  // A course without a renewal task must leave the field out altogether, not set it to null.
  EXPECT_FALSE(byField(draft.added("courses"), "title", "Data visualisation").contains("reminderTaskId"));
  // Here the field is present but null, unlike the missing reminderTaskId above.
  EXPECT_TRUE(draft.added("trips")[0]["categoryId"].is_null()) << "no \"Other\" category here";
  const std::string lisbon = draft.added("trips")[0]["id"];
  int bookings = 0;
  // Counts only the first trip's bookings, so bookings of another trip would not disturb the
  // result.
  for (const json& booking : draft.added("tripBookings")) bookings += booking["tripId"] == lisbon ? 1 : 0;
  EXPECT_EQ(bookings, 4);

  const json& paid = byField(draft.added("bizInvoices"), "status", "paid");
  // Collected in the order the entries were added. The invoice line must list the same ids in the
  // same order, so the link is checked from both sides.
  std::vector<std::string> invoiced;
  for (const json& entry : draft.added("bizTimeEntries"))
    if (entry.value("invoiceId", "") == paid["id"]) invoiced.push_back(entry["id"]);
  EXPECT_EQ(invoiced.size(), 2u);
  EXPECT_EQ(paid["lines"][0]["timeEntryIds"], json(invoiced));
  // Relies on the expense that is linked to a payment being the last one added; a new expense
  // after it would break this lookup.
  const json& booked = draft.added("bizExpenses").back();
  const json& payment = byField(draft.added("payments"), "id", booked["paymentId"].get<std::string>());
  EXPECT_EQ(booked["amountCents"], payment["amountCents"]);
  // Either bill is accepted, so the test does not fix which of the two payments gets booked.
  EXPECT_TRUE(payment["billName"] == "Internet" || payment["billName"] == "Mobile phone");
}

TEST(SampleGenerator, PaymentsBackFillEachScheduleForHalfAYear) {
  const SampleDraft draft = generated("2026-03-05");
  // Keeps the order in which the payments were added, which the expectations below need to be
  // newest first. Along the way it checks that each payment was made on its due date.
  const auto paymentsOf = [&](const char* bill) {
    const std::string id = byField(draft.added("bills"), "name", bill)["id"];
    std::vector<std::string> dates;
    for (const json& payment : draft.added("payments"))
      if (payment["billId"] == id) {
        EXPECT_EQ(payment["paidDate"], payment["dueDate"]);
        dates.push_back(payment["dueDate"]);
      }
    return dates;
  };
  // Six monthly payments on the 10th. The one for March is absent because 2026-03-10 is still
  // ahead of today.
  EXPECT_EQ(paymentsOf("Rent"), (std::vector<std::string>{"2026-02-10", "2026-01-10", "2025-12-10", "2025-11-10",
                                                          "2025-10-10", "2025-09-10"}));
  const auto gym = paymentsOf("Gym membership");
  // Thirteen payments fit a two-week rhythm: from 2025-09-08 to 2026-02-23 is 168 days, or 12
  // steps of 14.
  EXPECT_EQ(gym.size(), 13u);
  EXPECT_EQ(gym.front(), "2026-02-23");
  EXPECT_EQ(gym.back(), "2025-09-08");
  EXPECT_TRUE(paymentsOf("Municipal taxes").empty()) << "a one-off bill has no history";
  // The monthly bill stores its day of the month, while the gym bill must not have the field at
  // all.
  EXPECT_EQ(byField(draft.added("bills"), "name", "Rent")["anchorDay"], 10);
  EXPECT_FALSE(byField(draft.added("bills"), "name", "Gym membership").contains("anchorDay"));
  // Two days before today, so this bill is open and past due when loaded.
  EXPECT_EQ(byField(draft.added("bills"), "name", "Internet")["nextDueDate"], "2026-03-03");
}

TEST(SampleGenerator, MergesWithTheUsersRecords) {
  // An empty company name marks a profile still to be filled in. The number format and the 30-day
  // term are the user's own and must survive the merge.
  const json profile = {
      {"id", "profile"}, {"companyName", ""}, {"invoiceNumberFormat", "INV-{YY}{NN}"}, {"paymentTermDays", 30}};
  const SampleDraft draft = generated(
      "2026-03-05", {{"categories", json::array({{{"id", "mine"}, {"name", "housing"}, {"budgetCents", nullptr}},
                                                 {{"id", "taxes"}, {"name", "TAXES"}, {"budgetCents", 1000}},
                                                 {{"id", "other"}, {"name", "other"}}})},
                     {"noteFolders", json::array({{{"id", "folder"}, {"name", "Work"}, {"order", 4}}})},
                     {"journal", json::array({{{"id", "2026-03-04"}, {"text", "mine"}}})},
                     {"readingGoals", json::array({{{"id", "2026"}, {"target", 30}}})},
                     {"wheelRatings", json::array({{{"id", "2026-02"}}})},
                     {"bizProfile", json::array({profile})},
                     {"bizInvoices", json::array({{{"id", "old"},
                                                   {"number", "INV-2607"},
                                                   {"year", 2026},
                                                   {"sequence", 7},
                                                   {"status", "sent"},
                                                   {"issueDate", "2026-01-10"},
                                                   {"dueDate", "2026-02-09"}}})}});

  // Two of the seven sample categories match held ones despite the different case, "housing" and
  // "TAXES", which leaves five to add.
  EXPECT_EQ(fieldOf(draft.added("categories"), "name"),
            (std::vector<std::string>{"Utilities", "Insurance", "Subscriptions", "Phone & internet", "Transport"}));
  EXPECT_EQ(byField(draft.added("categories"), "name", "Utilities")["order"], 101);
  EXPECT_EQ(byField(draft.added("categories"), "name", "Utilities")["color"], "#FF9F0A");
  // Returns a copy of the table's changed records, or an empty array when the table was never
  // touched.
  const auto changedIn = [&](const char* table) {
    for (const TableDraft& t : draft.tables())
      if (t.table == table) return t.changed;
    return json::array();
  };
  // Only "mine" changes, since its budget is null; "taxes" already has 1000 and is left alone.
  ASSERT_EQ(changedIn("categories").size(), 1u) << "a category with a budget keeps it";
  EXPECT_EQ(changedIn("categories")[0]["id"], "mine");
  EXPECT_EQ(changedIn("categories")[0]["budgetCents"], 140000);
  EXPECT_EQ(byField(draft.added("bills"), "name", "Rent")["categoryId"], "mine");

  EXPECT_EQ(fieldOf(draft.added("noteFolders"), "name"), (std::vector<std::string>{"Home"}));
  // The held folder has order 4, so the new one follows with 5.
  EXPECT_EQ(byField(draft.added("noteFolders"), "name", "Home")["order"], 5);
  int inWork = 0;
  for (const json& note : draft.added("notes")) inWork += note["folderId"] == "folder" ? 1 : 0;
  // Two of the four notes go into the user's existing "Work" folder, found by name, instead of
  // into a second one.
  EXPECT_EQ(inWork, 2);

  EXPECT_EQ(draft.added("trips")[0]["categoryId"], "other");
  // One fewer than the seven on an empty database, because the user already has an entry for
  // 2026-03-04.
  EXPECT_EQ(draft.added("journal").size(), 6u);
  EXPECT_TRUE(draft.added("readingGoals").empty());
  // The held 2026-02 rating is skipped, leaving two of the three months.
  EXPECT_EQ(fieldOf(draft.added("wheelRatings"), "id"), (std::vector<std::string>{"2025-03", "2025-12"}));

  ASSERT_EQ(changedIn("bizProfile").size(), 1u);
  EXPECT_TRUE(draft.added("bizProfile").empty());
  EXPECT_EQ(changedIn("bizProfile")[0]["invoiceNumberFormat"], "INV-{YY}{NN}");
  EXPECT_EQ(changedIn("bizProfile")[0]["companyName"], "Studio Voorbeeld");
  const json& paid = byField(draft.added("bizInvoices"), "status", "paid");
  // The held invoice has sequence 7 in 2026, so the next is 8, and INV-{YY}{NN} turns that into
  // INV-2608. The sent invoice below takes 9.
  EXPECT_EQ(paid["number"], "INV-2608");
  EXPECT_EQ(paid["dueDate"], "2026-03-15") << "issued 2026-02-13 with a 30-day term";
  EXPECT_EQ(byField(draft.added("bizInvoices"), "status", "sent")["number"], "INV-2609");
  // A draft invoice has no number yet and so uses up none of the sequence.
  EXPECT_FALSE(byField(draft.added("bizInvoices"), "status", "draft").contains("number"));
}

// A company name that is already filled in means the profile is neither added nor changed. With no
// number format in it and no invoices held, numbering starts at 2026-001.
TEST(SampleGenerator, AProfileWithACompanyNameIsKept) {
  const SampleDraft draft =
      generated("2026-03-05", {{"bizProfile", json::array({{{"id", "profile"}, {"companyName", "Mine BV"}}})}});
  EXPECT_TRUE(draft.added("bizProfile").empty());
  for (const TableDraft& t : draft.tables()) EXPECT_TRUE(t.changed.empty()) << t.table;
  EXPECT_EQ(byField(draft.added("bizInvoices"), "status", "paid")["number"], "2026-001");
}

TEST(SampleGenerator, DatesFollowTodayTheMonthsAndTheWeekStart) {
  struct Case {
    const char* today;
    int weekStartsOn;
    const char* firstMeal;
    const char* passport;    // month +5
    const char* achievedOn;  // the 14th two months ago
  };
  // 2026-03-05 is a Thursday, so its week begins on Monday the 2nd with start 1 and on Sunday the
  // 1st with start 0. The last row adds five months to 30 September and lands on 28 February, the
  // end of the shorter month.
  const Case cases[] = {
      {"2026-03-05", 1, "2026-03-02", "2026-08-05", "2026-01-14"},  // a Thursday
      {"2026-03-05", 0, "2026-03-01", "2026-08-05", "2026-01-14"},
      {"2026-03-31", 1, "2026-03-30", "2026-08-31", "2026-01-14"},
      {"2025-09-30", 0, "2025-09-28", "2026-02-28", "2025-07-14"},
  };
  for (const Case& c : cases) {
    const SampleDraft draft = generated(c.today, {}, c.weekStartsOn);
    EXPECT_EQ(draft.added("mealPlan")[0]["date"], c.firstMeal) << c.today;
    // The eighth and last meal falls on the final day of the same week, six days after the first.
    EXPECT_EQ(draft.added("mealPlan")[7]["date"], addDays(c.firstMeal, 6)) << c.today;
    EXPECT_EQ(byField(draft.added("vaultItems"), "title", "Passport")["expiryDate"], c.passport) << c.today;
    EXPECT_EQ(byField(draft.added("dreams"), "status", "achieved")["achievedOn"], c.achievedOn) << c.today;
  }
  // 31 March minus one month is cut back to the end of February: the 28th in 2026, the 29th in the
  // leap year 2028.
  EXPECT_EQ(generated("2026-03-31").month(-1), "2026-02-28");
  EXPECT_EQ(generated("2028-03-31").month(-1), "2028-02-29");
}
