/*
 * Checks the CSV exports through the bridge calls exports.page and exports.csv, from stored
 * records to the finished bytes. A test fills the store with sample records, asks for the card or
 * a file and compares it with text written out in full. Where check is called, it gets the file
 * with the separator and the number of rows it should hold, and has to return 0. Since the
 * expected text is exact, a change to a column, a word or the sort order of an export has to be
 * made here too.
 */
#include "exchange/export/exports_fixture.hpp"

namespace quorbit {
namespace {

class CsvExportsBridge : public testing::ExportsBridgeTest {
 protected:
  // The whole file for one key, with the byte order mark and the header line still in front.
  std::string csv(const std::string& key) { return bytesOf(result("exports.csv", {{"key", key}})); }
};

TEST_F(CsvExportsBridge, CardListsEveryLandedExportWithItsRows) {
  fillWithSamples();
  const json card = result("exports.page")["csv"];
  EXPECT_EQ(card["intro"],
            "Opens in Excel, Numbers or Google Sheets. Columns are separated by semicolons with decimal commas, "
            "following your number format.");
  std::vector<std::string> keys;
  for (const auto& row : card["rows"]) keys.push_back(row["key"]);
  // The same keys in the same order as kCsvExportOrder, so a new export has to be added in both
  // places.
  EXPECT_EQ(keys, (std::vector<std::string>{"tasks",
                                            "bills",
                                            "payments",
                                            "habits",
                                            "goals",
                                            "dreams",
                                            "goalCheckins",
                                            "journal",
                                            "notes",
                                            "deadlines",
                                            "media",
                                            "checklistRuns",
                                            "checklistTemplates",
                                            "vehicles",
                                            "vehicleLogs",
                                            "recipes",
                                            "mealPlan",
                                            "groceryItems",
                                            "vehicleReminders",
                                            "vaultItems",
                                            "homeMaintenance",
                                            "homeAppliances",
                                            "meterReadings",
                                            "homeContracts",
                                            "trips",
                                            "tripBookings",
                                            "wishItems",
                                            "bizClients",
                                            "bizTimeEntries",
                                            "bizInvoices",
                                            "bizExpenses",
                                            "careerApplications",
                                            "peActivities",
                                            "courses"}));
  // Rows 0, 1 and 3 are tasks, bills and habits, which cover the plural, the singular and the
  // empty wording. An export without records stays on the card, with hasRows false.
  EXPECT_EQ(card["rows"][0]["countLine"], "3 rows");
  EXPECT_EQ(card["rows"][0]["downloadName"], "Download Tasks as CSV");
  EXPECT_EQ(card["rows"][1]["countLine"], "1 row");
  EXPECT_EQ(card["rows"][3]["countLine"], "Nothing to export yet");
  EXPECT_FALSE(card["rows"][3]["hasRows"]);
}

TEST_F(CsvExportsBridge, FilesHoldTheColumnsOfEachExport) {
  fillWithSamples();
  // The UTF-8 byte order mark, by which Excel recognises the encoding; without it accented letters
  // can come out garbled.
  const std::string bom = "\xEF\xBB\xBF";
  // The default number format writes decimal commas, so the separator is a semicolon and 1234,50
  // or "home, garden" needs no quotes. A cell that holds a semicolon or a line break does get
  // them. Text that starts with "=" gets an apostrophe in front, so that a spreadsheet shows it
  // and does not run it as a formula. Payments and journal entries come latest first, and 5 cents
  // are written as 0,05. Habits has no records and still gives its header line.
  const std::pair<std::string, std::string> files[] = {
      {"tasks",
       bom + "Title;List;Due date;Due time;Priority;Tags;Repeats;Subtasks done;Completed;Completed at;Notes;Created\r\n"
             "'=Water;Home;2026-03-12;09:00;high;home, garden;every 2 weekly;1/2;no;;\"line 1\nline 2\";"
             "2026-03-01T10:00:00.000Z\r\n"
             "Inbox one;;;;none;;;;no;;;2026-03-01T10:00:00.000Z\r\n"
             "No list;Inbox;;;none;;;;yes;;;2026-03-01T10:00:00.000Z\r\n"},
      {"bills", bom + "Name;Type;Amount;Category;Frequency;Next due date;Payment method;Active;Paid (one-off);Notes\r\n"
                      "Rent;bill;1234,50;Housing;monthly;2026-03-31;iDEAL;yes;no;\"Landlord; flat 2\"\r\n"},
      {"payments", bom + "Paid on;Bill;Amount;Category;Due date\r\n"
                         "2026-02-27;Rent;0,05;;2026-02-28\r\n"
                         "2026-01-30;Rent;1234,50;Housing;2026-01-31\r\n"},
      {"notes", bom + "Title;Folder;Tags;Pinned;Text (Markdown);Last edited\r\n"
                      "Plan;Work;a, b;yes;'=1+1;2026-03-02T10:00:00.000Z\r\n"},
      {"deadlines", bom + "Title;Category;Next date;Repeats;Reminders;Done;Times done;Last done;Linked notes;Linked "
                          "tasks;Notes\r\n"
                          "Tax return;Taxes;2026-05-01;Yearly;1 week before, 1 day before, On the day;no;0;;Plan;"
                          "'=Water;\r\n"},
      {"journal", bom + "Date;Mood (1-5);Grateful for;Entry;Wins;Challenges;Lessons;Next week's focus\r\n"
                        "2026-03-05;;;Later;;;;\r\n"
                        "2026-03-01;4;sun | tea;Good day;;;;\r\n"},
      {"habits", bom + "Name;Schedule;Times done;Last done;Dates done;Archived\r\n"},
  };
  for (const auto& [key, expected] : files) {
    const std::string text = csv(key);
    EXPECT_EQ(text, expected) << key;
    // One line break belongs to the header, hence the 1. The tasks text has 5 line breaks, of
    // which one is the header's and one lies inside the notes, which leaves 3 rows. A sample with
    // another line break inside a cell needs its own correction here.
    const auto rows = std::count(expected.begin(), expected.end(), '\n') - 1 -
                      (key == "tasks" ? 1 : 0);  // the notes cell holds one line break
    EXPECT_EQ(check("csv", text, std::string("';' ") + std::to_string(rows)), 0) << key;
  }
}

TEST_F(CsvExportsBridge, PlanningAndBusinessFilesNameWhatTheyLinkTo) {
  fillWithSamples();
  // Only the lines after the header are compared. Goals and their milestones are joined with "; "
  // inside one cell, which is the separator too, so those cells are quoted; the checklist items
  // use " | " and are not. The invoice shows net, tax and total: 950,00 + 199,50 = 1149,50. For
  // the expense the 21,00 is already part of the 121,00.
  const std::pair<const char*, const char*> rows[] = {
      {"goals",
       "Run 10 km;active;2026-06-30;1;0;;;Health;onTrack;2026-01-01;\"Distance: 2.5/10 km; Runs: 3/20\";"
       "\"[x] 5 km; [ ] 10 km\""},
      {"dreams", "Sail;Health;dreaming;big;2030;5000,00;Freedom;;;"},
      {"goalCheckins", "2026-03-01;Run 10 km;25;4;Two runs;;"},
      {"checklistTemplates",
       "Trip;Before leaving;Bag: Passport, Charger | Lock door;every 1 monthly (paused);2026-04-01;"
       "2026-03-01T10:00:00.000Z"},
      {"checklistRuns", "Trip;in progress;;2026-03-01T10:00:00.000Z;;1/2;Charger;"},
      {"bizClients", "Acme BV;;a@acme.nl;;;;95,00;no;"},
      {"bizInvoices", "2026-001;invoice;sent;Acme BV;2026-03-01;2026-03-31;950,00;199,50;1149,50;no;;"},
      // 95 minutes are 1.58 hours; a client that is gone leaves its cell empty; latest first.
      {"bizTimeEntries", "2026-03-03;;;;0,50;yes;\r\n2026-03-02;Acme BV;;;1,58;yes;2026-001"},
      {"bizExpenses", "2026-03-04;'=HYPERLINK();;Other;121,00;21,00;21;no;"},
  };
  for (const auto& [key, expected] : rows) {
    const std::string text = csv(key);
    // The first CR LF ends the header, so cutting after it removes the byte order mark and the
    // column names together.
    EXPECT_EQ(text.substr(text.find("\r\n") + 2), std::string(expected) + "\r\n") << key;
  }
}

TEST_F(CsvExportsBridge, HouseholdAndMediaFilesUseTheModulesWords) {
  fillWithSamples();
  // Comes on top of the samples and before the first file is asked for, as each file is made from
  // what the store holds at that moment.
  merge(testing::exportsHouseholdData(), "household.json");
  const std::string bom = "\xEF\xBB\xBF";
  // Numbers in cells of their own follow the number format, such as 8,8 or 32,5, while a number
  // inside a text keeps its point, as in "2.5 eggs". The last fuel stop took 32,5 litres over the
  // 500 km since the one before: 32.5 / 500 * 100 = 6,5 per 100 km. The vehicle reminder that is
  // done comes last, although its date is the earliest. Kinds and states appear in the words of
  // the module, such as "APK (MOT)" or "Would like".
  const std::pair<std::string, std::string> files[] = {
      {"media", bom + "Type;Title;Author / creator;Status;Rating (1-5);Started;Finished;Tags;Notes;Highlights\r\n"
                      "book;Dune;Herbert;in progress;5;2026-03-01;;sf, classic;;p. 12: Fear | Spice\r\n"
                      "film;Alien;;want;;;;;;\r\n"},
      {"vehicles", bom + "Name;Plate;Make;Model;Year;Fuel type;Battery (kWh);Tank (L);Linked bills;Archived;Notes\r\n"
                         "Golf;AB-123-C;VW;Golf;2019;Hybrid;8,8;40;Rent;no;\r\n"
                         "Old;;;;;Diesel;;;;yes;\r\n"},
      // The first stop only sets the start; latest first.
      {"vehicleLogs", bom + "Date;Vehicle;Odometer (km);Type;Amount;Unit;Cost;Location;Km since previous;Per 100 km;"
                            "Notes\r\n"
                            "2026-03-01;Golf;10500;Fuel;32,5;L;55,50;Fuel station;500;6,5;\r\n"
                            "2026-02-01;Golf;10000;Fuel;40;L;70,00;Fuel station;;;\r\n"},
      {"vehicleReminders", bom + "Vehicle;Type;Title;Due date;Repeats every (months);Last done;Done;Notes\r\n"
                                 "Old;Tyre change;;2026-04-01;;;no;\r\n"
                                 "Golf;APK (MOT);;2026-05-01;12;;no;Garage\r\n"
                                 "Golf;Service;Big service;2026-02-01;;2026-02-01;yes;\r\n"},
      {"recipes", bom + "Title;Servings;Prep (min);Cook (min);Tags;Favourite;Ingredients;Steps;Description;Source\r\n"
                        "Pancakes;4;10;15;;yes;250 g flour (sifted) | 2.5 eggs;\"1. Mix\n2. Fry\";;\r\n"},
      {"mealPlan", bom + "Date;Meal;Recipe or meal;Servings\r\n"
                         "2026-03-11;breakfast;Toast;2\r\n"
                         "2026-03-11;dinner;Pancakes;4\r\n"},
      {"groceryItems", bom + "Item;Amount;Unit;Section;Bought;From\r\n"
                             "Flour;250;g;Other;no;Meal plan: Pancakes, Crepes\r\n"
                             "Milk;;;Other;yes;Added by hand\r\n"},
      {"vaultItems", bom + "Name;Type;Number;Whose;Issued by;Issued on;Expires on;Files;Notes\r\n"
                           "Passport;ID & passport;X123;Sam;Town hall;2017-01-31;2027-01-31;0;\r\n"
                           "Fridge;Warranty;;;;;;0;\r\n"},
      // Store order (the day added); a saved amount only while saving for it.
      {"wishItems", bom + "Name;Price;Priority;Category;Status;Saved;Added;Bought;Paid;Store;Link;Notes\r\n"
                          "Lamp;;Would like;;Bought;;2026-01-10;2026-03-01;49,99;IKEA;;\r\n"
                          "Road bike;1000,00;Must have;Sport;Wanted;250,00;2026-02-01;;;;shop.nl/bike;\r\n"},
  };
  for (const auto& [key, expected] : files) {
    const std::string text = csv(key);
    EXPECT_EQ(text, expected) << key;
    // The recipes text has 3 line breaks: the header's, the one between the two steps and the one
    // that ends the row. That leaves 3 - 1 - 1 = 1 row.
    const auto rows = std::count(expected.begin(), expected.end(), '\n') - 1 -
                      (key == "recipes" ? 1 : 0);  // the steps cell holds one line break
    EXPECT_EQ(check("csv", text, std::string("';' ") + std::to_string(rows)), 0) << key;
  }
}

TEST_F(CsvExportsBridge, CommasAndDecimalPointsFollowAnEnglishNumberFormat) {
  fillWithSamples();
  // Changed after the records are in, which shows that the number format is read when the file is
  // made and is not stored with the amounts.
  result("settings.update", {{"numberLocale", "en-GB"}});
  const std::string text = csv("bills");
  // The separator and the decimal sign change together, so 1234.50 needs no quotes between commas,
  // and it has no thousands separator that would. The notes lose the quotes they have in the
  // semicolon file, because their semicolon is now an ordinary character.
  EXPECT_EQ(text.substr(text.find("\r\n") + 2),
            "Rent,bill,1234.50,Housing,monthly,2026-03-31,iDEAL,yes,no,Landlord; flat 2\r\n");
  EXPECT_EQ(check("csv", text, "',' 1"), 0);
  // The intro on the card follows the same setting, so that it describes the file the user will
  // get.
  EXPECT_EQ(result("exports.page")["csv"]["intro"],
            "Opens in Excel, Numbers or Google Sheets. Columns are separated by commas, following your number format.");
}

// The add method refuses a key outside kCsvExportOrder, so no export can exist under this one. The
// call answers with an error and a message for the user, not with an empty file.
TEST_F(CsvExportsBridge, UnknownExportIsRefused) {
  // A table that is never a CSV file of its own.
  EXPECT_EQ(error("exports.csv", {{"key", "packingTemplates"}})["message"], "Could not make the CSV file.");
}

}  // namespace
}  // namespace quorbit
