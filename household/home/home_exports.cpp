/*
 * Registers the home module's tables and reminders with the export registry. For the CSV files,
 * jobs, appliances and contracts go through a typed add whose lambda turns one record into one
 * row. Meter readings register a lambda that builds the whole table itself, because each row also
 * needs data from its meter. The calendar lambdas read their records from the input they are given
 * when called, so registering loads no records.
 */
#include "household/home/home_exports.hpp"

#include <algorithm>
#include <map>

#include "household/home/home_rules.hpp"

namespace quorbit::home {
namespace {

using exports::CsvRow;
using exports::CsvValue;
using exports::RecordSource;

// Cells are matched to columns by position, so a new column needs its cell at the same place in
// the returned CsvRow.
void addHomeJobsCsv(exports::CsvExports& csv) {
  using namespace exports;
  csv.add<Job>("homeMaintenance", "Home maintenance", "homeMaintenance", jobSchema(),
               {textColumn("Job"), textColumn("Where"), textColumn("Repeats"), textColumn("Next due"),
                textColumn("Last done"), moneyColumn("Total cost"), textColumn("Supplier"), textColumn("Notes")},
               [](const Job& job, const RecordSource&) {
                 // Blank supplier parts are skipped before joining, so a job with only a name and
                 // an email gives "name · email" with no empty slot between them.
                 std::vector<std::string> supplier;
                 for (const std::string* part : {&job.supplierName, &job.supplierPhone, &job.supplierEmail})
                   if (!part->empty()) supplier.push_back(*part);
                 // An interval of 0 marks a job that does not repeat, so it must not be written as
                 // "every 0".
                 const std::string repeats =
                     job.every == 0 ? "one-off" : "every " + std::to_string(job.every) + " " + job.unit;
                 // A finished job gets an empty next-due cell, even if nextDue still holds a date.
                 return CsvRow{job.title,
                               job.area,
                               repeats,
                               job.done ? std::string() : job.nextDue,
                               optionalCell(job.lastDone),
                               loggedCents(job),
                               joined(supplier, " · "),
                               job.notes};
               });
}

// Price is an optional number: an unset one becomes an empty cell, while a stored 0 is still
// written as an amount.
void addHomeAppliancesCsv(exports::CsvExports& csv) {
  using namespace exports;
  csv.add<Appliance>(
      "homeAppliances", "Appliances", "homeAppliances", applianceSchema(),
      {textColumn("Name"), textColumn("Brand"), textColumn("Model"), textColumn("Serial"), textColumn("Room"),
       textColumn("Bought on"), moneyColumn("Price"), textColumn("Warranty ends"), textColumn("Notes")},
      [](const Appliance& a, const RecordSource&) {
        return CsvRow{a.name,
                      a.brand,
                      a.model,
                      a.serial,
                      a.room,
                      optionalCell(a.purchaseDate),
                      a.priceCents ? CsvValue(*a.priceCents) : CsvValue(),
                      optionalCell(a.warrantyEnd),
                      a.notes};
      });
}

// Joins each reading to its meter by id, then writes the rows grouped by meter and in date order
// within a meter.
void addHomeReadingsCsv(exports::CsvExports& csv) {
  using namespace exports;
  csv.add(CsvExport{"meterReadings",
                    "Meter readings",
                    "meterReadings",
                    {textColumn("Meter"), textColumn("Type"), textColumn("Date"), numberColumn("Reading", 3),
                     textColumn("Unit"), textColumn("Note")},
                    [](const RecordSource& source) {
                      std::vector<Reading> readings = source.typed("meterReadings", readingSchema());
                      // Keyed by meter id for the lookups below. If two meters shared an id,
                      // emplace would keep the first.
                      std::map<std::string, Meter, std::less<>> meters;
                      for (Meter& m : source.typed("meters", meterSchema())) meters.emplace(m.id, std::move(m));
                      // Dates are ISO text, so comparing strings also compares days. The sort is
                      // stable, so readings of one meter on the same day keep their stored order.
                      // Groups follow the meter's id, not its name.
                      std::stable_sort(readings.begin(), readings.end(), [](const Reading& a, const Reading& b) {
                        return a.meterId != b.meterId ? a.meterId < b.meterId : a.date < b.date;
                      });
                      std::vector<CsvRow> rows;
                      for (const Reading& r : readings) {
                        const auto meter = meters.find(r.meterId);
                        // A reading whose meter is not found is still exported, with its date,
                        // value and note. Only the name, type and unit cells stay empty.
                        const bool known = meter != meters.end();
                        rows.push_back(
                            CsvRow{known ? meter->second.name : std::string(),
                                   known ? std::string(meterKindOf(meter->second.kind).label) : std::string(), r.date,
                                   r.value, known ? meter->second.unit : std::string(), r.note});
                      }
                      return rows;
                    }});
}

// The last day to cancel is not a stored field; noticeDeadline works it out from the contract for
// each row.
void addHomeContractsCsv(exports::CsvExports& csv) {
  using namespace exports;
  csv.add<Contract>("homeContracts", "Contracts", "homeContracts", contractSchema(),
                    {textColumn("Provider"), textColumn("Type"), textColumn("What"), moneyColumn("Per month"),
                     textColumn("Start"), textColumn("End"), textColumn("Notice (days)"),
                     textColumn("Last day to cancel"), textColumn("Contact"), textColumn("Notes")},
                    [](const Contract& c, const RecordSource&) {
                      return CsvRow{c.provider,
                                    std::string(contractKindLabel(c.kind)),
                                    c.description,
                                    c.monthlyCents,
                                    optionalCell(c.startDate),
                                    optionalCell(c.endDate),
                                    c.noticeDays,
                                    optionalCell(noticeDeadline(c)),
                                    c.contact,
                                    c.notes};
                    });
}

}  // namespace

// Jobs and contracts share calendarReminders, which takes one list of each. Each source fills its
// own list and passes the other empty, so neither repeats the other's reminders.
void addHomeExports(exports::ExportRegistry& registry) {
  addHomeJobsCsv(registry.csv);
  addHomeAppliancesCsv(registry.csv);
  addHomeReadingsCsv(registry.csv);
  addHomeContractsCsv(registry.csv);
  registry.calendar.addReminders("homeMaintenance", [](const exports::CalendarInput& input) {
    // Kept in a named local so the records outlive the pointers handed to calendarReminders.
    const auto jobs = input.records.typed("homeMaintenance", jobSchema());
    return calendarReminders(exports::pointersTo(jobs), {});
  });
  registry.calendar.addReminders("homeContracts", [](const exports::CalendarInput& input) {
    const auto contracts = input.records.typed("homeContracts", contractSchema());
    return calendarReminders({}, exports::pointersTo(contracts));
  });
}

}  // namespace quorbit::home
