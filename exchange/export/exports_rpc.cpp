/*
 * Registers the exports.* handlers on the router and fills the CSV and calendar registries in the
 * shared context. Each handler first requires an unlocked session, then builds its answer from the
 * collections at the time of the call. The file handlers make the whole file in memory and return
 * it as base64 in one common JSON shape, which the page saves. The calendar count and the calendar
 * file run through the same event builder, so both follow the switches in the same way.
 */
#include "exchange/export/exports_rpc.hpp"

#include <set>

#include "app/params.hpp"
#include "core/crypto/base64.hpp"
#include "core/stores/record_conventions.hpp"
#include "core/text/counted.hpp"
#include "exchange/backup/import_plan.hpp"
#include "exchange/export/csv_exports.hpp"
#include "exchange/export/exports_view_shapes.hpp"
#include "exchange/export/landed_calendar_sources.hpp"
#include "exchange/export/landed_csv_exports.hpp"
#include "exchange/export/sqlite_export.hpp"

namespace quorbit {
namespace {

// The bytes travel as base64 because a JSON string must be valid UTF-8 and a SQLite file is not
// text.
json exportFileJson(std::string fileName, std::string_view type, std::string_view bytes, std::string notice) {
  // This view only borrows the caller's buffer; the encoded copy is complete before the function
  // returns.
  const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  return json{{"fileName", std::move(fileName)},
              {"type", type},
              {"base64", crypto::toBase64({data, bytes.size()})},
              {"notice", std::move(notice)}};
}

// Asks the store for a count instead of building rows. A collection that is not found, or has no
// store, counts as 0, so its card reads as empty instead of failing.
std::size_t csvRowCount(const backup::Collections& collections, const exports::CsvExport& csv) {
  const backup::Collection* collection = collections.find(csv.collection);
  stores::StoreBase* store = collection ? collection->store() : nullptr;
  return store ? store->count(csv.collection) : 0;
}

json csvCardJson(const backup::Collections& collections, const exports::CsvExports& csv, const Settings& settings) {
  // Uses the same csvStyleOf as exports.csv, so the separator named in the intro is the one the
  // file is written with.
  const bool semicolons = exports::csvStyleOf(settings.numberLocale).separator == ';';
  json rows = json::array();
  for (const exports::CsvExport* file : csv.inOrder()) {
    const std::size_t count = csvRowCount(collections, *file);
    rows.push_back({{"key", file->key},
                    {"label", file->label},
                    {"countLine", count > 0 ? texts::counted(count, "row", "rows") : "Nothing to export yet"},
                    {"hasRows", count > 0},
                    {"downloadName", "Download " + file->label + " as CSV"}});
  }
  return {{"intro", semicolons ? "Opens in Excel, Numbers or Google Sheets. Columns are separated by semicolons with "
                                 "decimal commas, following your number format."
                               : "Opens in Excel, Numbers or Google Sheets. Columns are separated by commas, "
                                 "following your number format."},
          {"rows", std::move(rows)}};
}

// The switches that are on: every one when the page opens.
std::set<std::string, std::less<>> calendarSwitchesOn(const json& params) {
  std::set<std::string, std::less<>> on;
  // A missing list and an empty one differ: without "switches" everything is on, while a list that
  // is present turns on only the keys it names.
  if (!params.contains("switches")) {
    for (const auto& item : exports::calendarSwitches()) on.emplace(item.key);
    return on;
  }
  for (const std::string& key : Params(params).ids("switches")) on.insert(key);
  return on;
}

json calendarCountJson(std::size_t count) {
  return {{"count", count}, {"countLine", texts::counted(count, "event", "events")}};
}

json calendarCardJson(std::size_t count) {
  json switches = json::array();
  // The accessible name falls back to the label, so a switch without its own still gets one.
  for (const auto& item : exports::calendarSwitches())
    switches.push_back({{"key", item.key},
                        {"label", item.label},
                        {"hint", item.hint},
                        {"accessibleName", item.accessibleName.empty() ? item.label : item.accessibleName}});
  // Extends the plain count answer, so the card carries the same count and countLine fields as
  // exports.calendarCount.
  json card = calendarCountJson(count);
  card["switches"] = std::move(switches);
  return card;
}

}  // namespace

void registerExports(Router& router, AppContext& context) {
  // The handlers keep references into the context, so it must outlive the router's use of them.
  auto& session = context.session;
  const backup::Collections& collections = context.collections;
  exports::CsvExports& csv = context.exports.csv;
  // The registries are read on each request, not copied here, so an export that another module
  // adds after this call is listed too.
  exports::addPlanningCsvExports(csv);
  exports::addMoneyCsvExports(csv);
  exports::CalendarSources& calendar = context.exports.calendar;
  exports::addLandedCalendarSources(calendar);
  router.declare(exports::viewShapes());

  // Does not check the lock itself: each handler calls requireUnlocked before using it. A new
  // RecordSource is made for each call.
  const auto calendarEvents = [&session, &collections, &calendar](const json& params) {
    const exports::RecordSource records(collections);
    return calendar.events(calendarSwitchesOn(params), {records, session.formatter()});
  };

  router.add("exports.page", [&session, &collections, &csv, calendarEvents](const json&) {
    session.requireUnlocked();
    // The empty object has no "switches", so this first count covers all of them.
    return json{{"csv", csvCardJson(collections, csv, session.settings())},
                {"calendar", calendarCardJson(calendarEvents(json::object()).size())}};
  });
  // params: switches (the keys of those on).
  router.add("exports.calendarCount", [&session, calendarEvents](const json& params) {
    session.requireUnlocked();
    return calendarCountJson(calendarEvents(params).size());
  });
  router.add("exports.calendar", [&session, calendarEvents](const json& params) {
    session.requireUnlocked();
    // The events are built once, so the count in the notice is that of the very list that was
    // written.
    const auto events = calendarEvents(params);
    const std::string text = exports::writeCalendar(events, exports::calendarStamp(session.clock().nowMs()));
    return exportFileJson(exports::calendarFileName(session.formatter().todayIso()), exports::kCalendarMediaType, text,
                          "Calendar file saved with " + texts::counted(events.size(), "event", "events"));
  });
  // params: key (the export's).
  router.add("exports.csv", [&session, &collections, &csv](const json& params) {
    session.requireUnlocked();
    const exports::CsvExport* file = csv.find(Params(params).optionalText("key"));
    // Checked before anything is read from the collections; a key that matches no registered
    // export ends here.
    if (!file) throw UserError("Could not make the CSV file.");
    const std::string text = exports::writeCsv(file->columns, file->rows(exports::RecordSource(collections)),
                                               exports::csvStyleOf(session.settings().numberLocale));
    return exportFileJson(exports::csvFileName(file->key, session.formatter().todayIso()), exports::kCsvMediaType, text,
                          file->label + " saved as CSV");
  });

  // The page saves the file, then calls backup.saved: like a backup, a saved
  // SQLite file restarts the backup reminder.
  router.add("exports.sqlite", [&session, &collections](const json&) {
    session.requireUnlocked();
    // The string is used as a byte buffer: it may hold zero bytes, which survive because the
    // encoder gets the length explicitly.
    const std::string bytes =
        exports::sqliteExport(collections, backup::currentData(collections), stores::nowIso(session.clock()));
    return exportFileJson(exports::sqliteFileName(session.formatter().todayIso()), exports::kSqliteMediaType, bytes,
                          "SQLite database saved");
  });
}

}  // namespace quorbit
