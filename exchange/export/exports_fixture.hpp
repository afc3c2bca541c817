/*
 * Supplies sample records and a test base that loads them the way a user's backup would arrive:
 * wrapped as a backup file, put in the inbox, read, then merged. Export answers come back as
 * base64, which the base turns into raw bytes for comparing, reading again or handing to a checker
 * outside the process. Setup only unlocks the session, so a test that needs records must load them
 * itself.
 */
#pragma once
// Bridge tests of the exports: a session unlocked and filled through the
// backup's import with a few records of every landed module, then each file
// made through the bridge.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/testing/bridge_test.hpp"
#include "core/crypto/base64.hpp"

namespace quorbit::testing {

// One fixed moment for the records below, nine days before the clock that ExportsBridgeTest pins,
// so no result depends on when the tests run.
inline const char* const kExportsCreated = "2026-03-01T10:00:00.000Z";

// Builds the "data" part of a backup: an object with one list of records per collection. Records
// point at each other by id, such as bill b1 at category c1 and goal g1 at task t1. The id "gone"
// belongs to no record, so the task, payment, deadline and time entry that use it cover a link
// whose target is missing. Ids need to be unique only within their own list: "s1" is a subtask as
// well as a checklist section.
inline json exportsSampleData() {
  const json created = kExportsCreated;
  // The extra braces around a lone record matter: without them the JSON library would build one
  // object in place of a list holding it. Several values are picked for the CSV rules: "=Water"
  // and "=HYPERLINK()" start like formulas, "Landlord; flat 2" holds a separator, and t1's notes
  // hold a line break. The amounts fit together, so keep them in step: the expense of 12100 cents
  // includes 2100, which is 21 percent of the other 10000. Bill b1 runs over month ends, from 31
  // January through 28 February to 31 March.
  return {
      {"lists", {{{"id", "l1"}, {"name", "Home"}, {"createdAt", created}}}},
      {"tasks",
       {{{"id", "t1"},
         {"title", "=Water"},
         {"listId", "l1"},
         {"dueDate", "2026-03-12"},
         {"dueTime", "09:00"},
         {"priority", "high"},
         {"tags", {"home", "garden"}},
         {"recurrence", {{"freq", "weekly"}, {"interval", 2}, {"weekdays", {1, 3}}}},
         {"subtasks", {{{"id", "s1"}, {"title", "a"}, {"done", true}}, {{"id", "s2"}, {"title", "b"}}}},
         {"notes", "line 1\nline 2"},
         {"order", 1},
         {"createdAt", created}},
        {{"id", "t2"}, {"title", "Inbox one"}, {"order", 2}, {"listId", "gone"}, {"createdAt", created}},
        {{"id", "t3"}, {"title", "No list"}, {"order", 3}, {"completed", true}, {"createdAt", created}}}},
      {"categories", {{{"id", "c1"}, {"name", "Housing"}, {"createdAt", created}}}},
      {"bills",
       {{{"id", "b1"},
         {"name", "Rent"},
         {"amountCents", 123450},
         {"categoryId", "c1"},
         {"frequency", "monthly"},
         {"nextDueDate", "2026-03-31"},
         {"paymentMethod", "iDEAL"},
         {"notes", "Landlord; flat 2"},
         {"createdAt", created}}}},
      {"payments",
       {{{"id", "p1"},
         {"billId", "b1"},
         {"billName", "Rent"},
         {"amountCents", 123450},
         {"categoryId", "c1"},
         {"dueDate", "2026-01-31"},
         {"paidDate", "2026-01-30"},
         {"createdAt", created}},
        {{"id", "p2"},
         {"billId", "b1"},
         {"billName", "Rent"},
         {"amountCents", 5},
         {"categoryId", "gone"},
         {"dueDate", "2026-02-28"},
         {"paidDate", "2026-02-27"},
         {"createdAt", created}}}},
      {"noteFolders", {{{"id", "f1"}, {"name", "Work"}, {"createdAt", created}}}},
      {"notes",
       {{{"id", "n1"},
         {"title", "Plan"},
         {"body", "=1+1"},
         {"folderId", "f1"},
         {"tags", {"a", "b"}},
         {"pinned", true},
         {"createdAt", created},
         {"updatedAt", "2026-03-02T10:00:00.000Z"}}}},
      {"deadlines",
       {{{"id", "d1"},
         {"title", "Tax return"},
         {"category", "tax"},
         {"date", "2026-05-01"},
         {"repeatUnit", "year"},
         {"repeatInterval", 1},
         {"reminderDays", {0, 1, 7}},
         {"noteIds", {"n1", "gone"}},
         {"taskIds", {"t1"}},
         {"createdAt", created}}}},
      {"lifeAreas", {{{"id", "a1"}, {"name", "Health"}, {"createdAt", created}}}},
      {"goals",
       {{{"id", "g1"},
         {"title", "Run 10 km"},
         {"status", "active"},
         {"deadline", "2026-06-30"},
         {"taskIds", {"t1"}},
         {"areaId", "a1"},
         {"timeframe", "custom"},
         {"startDate", "2026-01-01"},
         {"keyResults",
          {{{"id", "k1"}, {"title", "Distance"}, {"unit", "km"}, {"start", 0}, {"target", 10}, {"current", 2.5}},
           {{"id", "k2"}, {"title", "Runs"}, {"target", 20}, {"current", 3}}}},
         {"milestones", {{{"id", "m1"}, {"title", "5 km"}, {"done", true}}, {{"id", "m2"}, {"title", "10 km"}}}},
         {"createdAt", created}}}},
      {"dreams",
       {{{"id", "dr1"},
         {"title", "Sail"},
         {"areaId", "a1"},
         {"targetYear", 2030},
         {"costCents", 500000},
         {"why", "Freedom"},
         {"createdAt", created}}}},
      {"goalCheckins",
       {{{"id", "gc1"},
         {"goalId", "g1"},
         {"date", "2026-03-01"},
         {"confidence", 4},
         {"progress", 25},
         {"wentWell", "Two runs"},
         {"createdAt", created}}}},
      {"checklistTemplates",
       {{{"id", "ct1"},
         {"name", "Trip"},
         {"description", "Before leaving"},
         {"sections",
          {{{"id", "s1"},
            {"title", "Bag"},
            {"items", {{{"id", "i1"}, {"text", "Passport"}}, {{"id", "i2"}, {"text", "Charger"}}}}},
           {{"id", "s2"}, {"title", ""}, {"items", {{{"id", "i3"}, {"text", "Lock door"}}}}}}},
         {"schedule",
          {{"recurrence", {{"freq", "monthly"}, {"interval", 1}}}, {"nextDate", "2026-04-01"}, {"paused", true}}},
         {"createdAt", created}}}},
      {"checklistRuns",
       {{{"id", "cr1"},
         {"templateId", "ct1"},
         {"name", "Trip"},
         {"status", "open"},
         {"sections",
          {{{"id", "s1"},
            {"title", "Bag"},
            {"items", {{{"id", "i1"}, {"text", "Passport"}, {"done", true}}, {{"id", "i2"}, {"text", "Charger"}}}}}}},
         {"startedAt", created},
         {"createdAt", created}}}},
      {"bizClients",
       {{{"id", "cl1"},
         {"name", "Acme BV"},
         {"email", "a@acme.nl"},
         {"hourlyRateCents", 9500},
         {"createdAt", created}}}},
      {"bizInvoices",
       {{{"id", "inv1"},
         {"kind", "invoice"},
         {"number", "2026-001"},
         {"clientId", "cl1"},
         {"clientName", "Acme BV"},
         {"issueDate", "2026-03-01"},
         {"dueDate", "2026-03-31"},
         {"status", "sent"},
         {"lines",
          {{{"id", "ln1"}, {"description", "Work"}, {"quantity", 10}, {"unitPriceCents", 9500}, {"btwRate", 21}}}},
         {"createdAt", created}}}},
      {"bizTimeEntries",
       {{{"id", "te1"},
         {"clientId", "cl1"},
         {"date", "2026-03-02"},
         {"minutes", 95},
         {"invoiceId", "inv1"},
         {"createdAt", created}},
        {{"id", "te2"}, {"clientId", "gone"}, {"date", "2026-03-03"}, {"minutes", 30}, {"createdAt", created}}}},
      {"bizExpenses",
       {{{"id", "e1"},
         {"date", "2026-03-04"},
         {"supplier", "=HYPERLINK()"},
         {"amountCents", 12100},
         {"btwCents", 2100},
         {"btwRate", 21},
         {"createdAt", created}}}},
      {"journal",
       {{{"id", "2026-03-01"},
         {"mood", 4},
         {"gratitude", {"sun", "", "tea"}},
         {"text", "Good day"},
         {"createdAt", created}},
        {{"id", "2026-03-05"}, {"text", "Later"}, {"createdAt", created}}}},
  };
}

// Records of the media, vehicles, meals and vault modules, kept apart from
// the samples above so their counts stay as they are.
inline json exportsHouseholdData() {
  // Shared by the stamped records and by those that set createdAt themselves.
  const json created = kExportsCreated;
  // Takes the record by value, so it changes and returns its own copy. Both times are overwritten
  // if the record already has them. The meal plan and grocery records don't go through it and
  // carry no updatedAt.
  const auto stamped = [&created](json record) {
    record["createdAt"] = created;
    record["updatedAt"] = created;
    return record;
  };
  // Vehicle v1 lists bill b1, which exists only in exportsSampleData, so that link resolves only
  // when both sets are merged. The other links stay inside this set: the logs belong to v1,
  // reminder r3 to the archived v2, and meal mp1 to recipe rc1, while mp2 has a title in place of
  // a recipe. The two fuel logs lie 500 apart on the odometer, from 10000 to 10500. Many
  // collections pair a full record with a sparse one, so fields left out are covered too.
  return {
      {"media",
       {stamped({{"id", "m1"}, {"kind", "film"}, {"title", "Alien"}}),
        stamped({{"id", "m2"},
                 {"kind", "book"},
                 {"title", "Dune"},
                 {"creator", "Herbert"},
                 {"status", "inProgress"},
                 {"rating", 5},
                 {"startedOn", "2026-03-01"},
                 {"tags", {"sf", "classic"}},
                 {"highlights",
                  {{{"id", "h1"}, {"text", "Fear"}, {"location", "p. 12"}, {"createdAt", created}},
                   {{"id", "h2"}, {"text", "Spice"}, {"createdAt", created}}}}})}},
      {"vehicles",
       {stamped({{"id", "v1"},
                 {"name", "Golf"},
                 {"plate", "AB-123-C"},
                 {"make", "VW"},
                 {"model", "Golf"},
                 {"year", 2019},
                 {"fuelType", "hybrid"},
                 {"batteryKwh", 8.8},
                 {"tankLitres", 40},
                 {"billIds", {"b1", "gone"}}}),
        stamped({{"id", "v2"}, {"name", "Old"}, {"fuelType", "diesel"}, {"archived", true}})}},
      {"vehicleLogs",
       {stamped({{"id", "vl1"},
                 {"vehicleId", "v1"},
                 {"date", "2026-02-01"},
                 {"odometer", 10000},
                 {"kind", "fuel"},
                 {"amount", 40},
                 {"costCents", 7000},
                 {"location", "station"}}),
        stamped({{"id", "vl2"},
                 {"vehicleId", "v1"},
                 {"date", "2026-03-01"},
                 {"odometer", 10500},
                 {"kind", "fuel"},
                 {"amount", 32.5},
                 {"costCents", 5550},
                 {"location", "station"}})}},
      {"vehicleReminders",
       {stamped({{"id", "r1"},
                 {"vehicleId", "v1"},
                 {"kind", "apk"},
                 {"dueDate", "2026-05-01"},
                 {"repeatMonths", 12},
                 {"notes", "Garage"}}),
        stamped({{"id", "r2"},
                 {"vehicleId", "v1"},
                 {"kind", "service"},
                 {"title", "Big service"},
                 {"dueDate", "2026-02-01"},
                 {"lastDoneDate", "2026-02-01"},
                 {"done", true}}),
        stamped({{"id", "r3"}, {"vehicleId", "v2"}, {"kind", "tyres"}, {"dueDate", "2026-04-01"}})}},
      {"recipes",
       {stamped({{"id", "rc1"},
                 {"title", "Pancakes"},
                 {"servings", 4},
                 {"prepMinutes", 10},
                 {"cookMinutes", 15},
                 {"favorite", true},
                 {"ingredients",
                  {{{"id", "in1"}, {"name", "flour"}, {"amount", 250}, {"unit", "g"}, {"note", "sifted"}},
                   {{"id", "in2"}, {"name", "eggs"}, {"amount", 2.5}}}},
                 {"steps", {"Mix", "Fry"}}})}},
      {"mealPlan",
       {{{"id", "mp1"},
         {"date", "2026-03-11"},
         {"slot", "dinner"},
         {"recipeId", "rc1"},
         {"servings", 4},
         {"createdAt", created}},
        {{"id", "mp2"},
         {"date", "2026-03-11"},
         {"slot", "breakfast"},
         {"title", "Toast"},
         {"servings", 2},
         {"createdAt", created}}}},
      {"groceryItems",
       {{{"id", "gi1"},
         {"name", "Flour"},
         {"amount", 250},
         {"unit", "g"},

         {"source", "plan"},
         {"recipes", {"Pancakes", "Crepes"}},
         {"createdAt", created}},
        {{"id", "gi2"}, {"name", "Milk"}, {"checked", true}, {"createdAt", created}}}},
      {"vaultItems",
       {stamped({{"id", "vi1"},
                 {"kind", "id"},
                 {"title", "Passport"},
                 {"number", "X123"},
                 {"holder", "Sam"},
                 {"issuer", "Town hall"},
                 {"issueDate", "2017-01-31"},
                 {"expiryDate", "2027-01-31"}}),
        stamped({{"id", "vi2"}, {"kind", "warranty"}, {"title", "Fridge"}})}},
      {"wishItems",
       {stamped({{"id", "wi1"},
                 {"name", "Road bike"},
                 {"priceCents", 100000},
                 {"priority", "high"},
                 {"category", "Sport"},
                 {"link", "shop.nl/bike"},
                 {"saving", true},
                 {"savedCents", 25000},
                 {"addedOn", "2026-02-01"}}),
        stamped({{"id", "wi2"},
                 {"name", "Lamp"},
                 {"savedCents", 500},
                 {"addedOn", "2026-01-10"},
                 {"status", "bought"},
                 {"boughtOn", "2026-03-01"},
                 {"paidCents", 4999},
                 {"store", "IKEA"}})}},
  };
}

// Base for the bridge tests of the exports. The helpers build on each other: fillWithSamples calls
// merge, which calls read. bytesOf and check are static because they work only on what they are
// given, not on the session.
class ExportsBridgeTest : public BridgeTest {
 protected:
  // Today is fixed at 10 March 2026, which is where the date in an expected file name such as
  // "quorbit-2026-03-10.sqlite" comes from. The sample dates are chosen around it: task t1 is due
  // two days later and bill b1 three weeks later. Moving this clock changes what counts as past or
  // upcoming.
  ExportsBridgeTest() : BridgeTest(pinnedAt("2026-03-10T11:00:00Z")) {}
  // GoogleTest runs this before each test body, so a test starts unlocked but without the samples.
  void SetUp() override { setUpUnlocked(); }

  // Returns the whole answer, not just its result, so a test can look at "error" when a file is
  // refused.
  json read(const std::string& bytes, const std::string& name) {
    // The call doesn't carry the bytes themselves: they go into the app's inbox first, and what
    // put() returns stands for them as the upload.
    return call("backup.read", {{"upload", app_.inbox().put(bytes)}, {"name", name}});
  }
  // Adds records on top of what the session holds, so it can be called more than once, for example
  // with exportsHouseholdData after the samples.
  void merge(const json& data, const std::string& name = "samples.json") {
    // Wraps the records in the format name and version of a backup and turns them into text, so
    // they pass through the same reader as a real file.
    read(json{{"format", "quorbit-backup"}, {"version", 1}, {"data", data}}.dump(), name);
    // This call names only the mode and no data, so it relies on the read just before it. Swapping
    // the two would leave it without these records.
    result("backup.import", {{"mode", "merge"}});
  }
  // Loads only the first set. The household records need their own merge call, which keeps counts
  // over the samples stable.
  void fillWithSamples() { merge(exportsSampleData()); }
  // Expects an answer that has a "base64" field, as the file exports give.
  static std::string bytesOf(const json& file) {
    const auto bytes = crypto::fromBase64(file["base64"].get<std::string>());
    // Copying by range keeps zero bytes, which a SQLite file has from its header on. Building the
    // string from a C string would stop at the first one.
    return std::string(bytes.begin(), bytes.end());
  }
  // Writes the file and runs the independent checker on it.
  static int check(const std::string& kind, const std::string& bytes, const std::string& arguments) {
    // The process id keeps test programs that run at the same time from writing to each other's
    // file. Calls within one process share the name for a kind, which works because each call
    // finishes with its file before the next begins.
    const auto path = std::filesystem::temp_directory_path() /
                      (std::string("quorbit-export-check-") + std::to_string(::getpid()) + "." + kind);
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the command opens the file. Binary mode keeps the bytes as they are.
    std::ofstream(path, std::ios::binary) << bytes;
    // The path is quoted for the shell, but the arguments are not, so the shell splits them at
    // spaces. A call passing "tasks id=TEXT title=TEXT" gives the checker three words: a table
    // name and two columns with their types.
    const std::string command =
        // Debian's own Python, which holds the Debian checkers.
        std::string("/usr/bin/python3 ") + QUORBIT_EXPORT_CHECKER + " " + kind + " '" + path.string() + "' " +
        arguments;
    // Waits for the checker to end. The status is kept in a variable so the file can be removed
    // before returning, whether the check passed or not.
    const int status = std::system(command.c_str());
    std::filesystem::remove(path);
    return status;
  }
};

}  // namespace quorbit::testing
