// CSV exports of tasks, habits, goals, dreams, check-ins, journal, notes,
// deadlines and checklists.
#include "exchange/export/landed_csv_exports.hpp"
#include "planning/deadlines/deadline.hpp"
#include "planning/deadlines/deadline_rules.hpp"
#include "planning/deadlines/lead_days.hpp"
#include "planning/tasks/task.hpp"

namespace quorbit::exports {
namespace {

using nlohmann::json;

// A missing field, or one that is not an array, gives an empty list, and items that are not text
// are skipped. Callers can therefore join the result without checking the record first.
std::vector<std::string> csvTextsOf(const json& record, std::string_view field) {
  std::vector<std::string> out;
  const auto found = record.find(field);
  if (found == record.end() || !found->is_array()) return out;
  for (const auto& item : *found)
    if (item.is_string()) out.push_back(item.get<std::string>());
  return out;
}

// "every 2 weekly", or empty without a rule.
std::string csvEveryLine(const json& rule) {
  // A null rule, which callers pass when the record has none, stops here; value() would throw on
  // anything that is not an object.
  if (!rule.is_object() || !rule.contains("freq")) return {};
  std::string line = "every ";
  // A missing interval counts as 1, giving "every 1 weekly".
  line += std::to_string(rule.value("interval", std::int64_t{1}));
  line += ' ';
  return line + rule.value("freq", std::string());
}

// "{done}/{total}"
std::string doneFraction(int done, std::size_t total) {
  // A total of 0 gives "0/0"; a caller that wants an empty cell instead must test for it, as the
  // tasks export does.
  std::string text = std::to_string(done);
  text += '/';
  return text + std::to_string(total);
}

// Writes the number as JSON does, with a decimal point whatever the number format of the file, so
// 12.5 stays "12.5". A missing value arrives as null and gives an empty text.
std::string keyResultNumber(const json& value) { return value.is_number() ? value.dump() : std::string(); }

// "{done}/{total}" over the items of the sections, and the open items' texts.
struct ChecklistItems {
  // After counting, done plus the size of open equals total.
  int done = 0, total = 0;
  std::vector<std::string> open;
};
// Flattens the sections into one list, with the open items in the order in which they stand in the
// record. Missing sections or items count as empty.
ChecklistItems checklistItemsOf(const json& record) {
  ChecklistItems items;
  for (const auto& section : record.value("sections", json::array()))
    for (const auto& item : section.value("items", json::array())) {
      ++items.total;
      // An item without a done field counts as open.
      if (item.value("done", false))
        ++items.done;
      else
        items.open.push_back(item.value("text", std::string()));
    }
  return items;
}

// Sorts the later text first, which for ISO dates means the newest. Equal texts give false both
// ways, as a sort order requires.
bool csvLaterText(const json& a, const json& b, std::string_view field) { return textOf(a, field) > textOf(b, field); }

// "every {interval} {freq}"
std::string csvEveryRule(const tasks::Recurrence& rule) {
  // The typed counterpart of csvEveryLine. Both produce the same wording, so a change to one
  // belongs in the other as well.
  std::string line = "every ";
  line += std::to_string(rule.interval);
  line += ' ';
  return line + rule.freq;
}

// Reads tasks through their schema, so the row works with typed fields and optionals instead of
// JSON lookups. Cells follow the order of the columns.
void addTasksCsv(CsvExports& csv) {
  using tasks::Task;
  csv.add<Task>("tasks", "Tasks", "tasks", tasks::taskSchema(),
                {textColumn("Title"), textColumn("List"), textColumn("Due date"), textColumn("Due time"),
                 textColumn("Priority"), textColumn("Tags"), textColumn("Repeats"), textColumn("Subtasks done"),
                 booleanColumn("Completed"), textColumn("Completed at"), textColumn("Notes"), textColumn("Created")},
                [](const Task& task, const RecordSource& source) {
                  int done = 0;
                  for (const auto& subtask : task.subtasks) done += subtask.done ? 1 : 0;
                  // Turns an unset date or time into an empty cell; reading the optional directly
                  // would be undefined when it holds nothing.
                  const auto optional = [](const std::optional<std::string>& text) {
                    return text ? CsvValue(*text) : CsvValue();
                  };
                  // A task without a list is shown under "Inbox". One without subtasks leaves that
                  // cell empty instead of "0/0", while 2 done out of 5 gives "2/5".
                  return CsvRow{task.title,
                                task.listId ? source.nameOf("lists", task.listId) : std::string("Inbox"),
                                optional(task.dueDate),
                                optional(task.dueTime),
                                task.priority,
                                joined(task.tags, ", "),
                                task.recurrence ? csvEveryRule(*task.recurrence) : std::string(),
                                task.subtasks.empty() ? std::string() : doneFraction(done, task.subtasks.size()),
                                task.completed,
                                optional(task.completedAt),
                                task.notes,
                                task.createdAt};
                });
}

// Puts a habit's schedule into words. A type other than the two named ones, or a schedule missing
// from the record, reads as "daily".
std::string habitScheduleLine(const json& schedule) {
  const std::string type = textOf(schedule, "type");
  if (type == "weekdays") {
    std::string days;
    std::vector<std::string> numbers;
    // The days are written as the stored numbers, not as names: [1, 3, 5] gives "days 1 3 5".
    for (const auto& day : schedule.value("days", json::array())) numbers.push_back(day.dump());
    days = "days ";
    return days + joined(numbers, " ");
  }
  // Three times gives "3x per week"; without a number it is once.
  if (type == "perWeek") return std::to_string(schedule.value("times", std::int64_t{1})).append("x per week");
  return "daily";
}

void addHabitsCsv(CsvExports& csv) {
  csv.addRecords("habits", "Habits", "habits",
                 {textColumn("Name"), textColumn("Schedule"), textColumn("Times done"), textColumn("Last done"),
                  textColumn("Dates done"), booleanColumn("Archived")},
                 [](const json& habit, const RecordSource&) {
                   // The number of times, the last date and the full list all come from this one
                   // list, so the three cells agree.
                   const std::vector<std::string> dates = csvTextsOf(habit, "completions");
                   // Last done is the final element of the list, so it depends on completions
                   // being kept with the oldest first. The test for empty comes first because
                   // back() on an empty vector is undefined.
                   return CsvRow{valueOf(habit, "name"),
                                 habitScheduleLine(habit.value("schedule", json::object())),
                                 static_cast<std::int64_t>(dates.size()),
                                 dates.empty() ? CsvValue() : CsvValue(dates.back()),
                                 joined(dates, " "),
                                 valueOf(habit, "archived")};
                 });
}

void addGoalsCsv(CsvExports& csv) {
  // Linked tasks and habits appear as numbers only, while key results and milestones are written
  // out, each joined into one cell with "; ".
  csv.addRecords(
      "goals", "Goals", "goals",
      {textColumn("Title"), textColumn("Status"), textColumn("Deadline"), textColumn("Linked tasks"),
       textColumn("Linked habits"), textColumn("Description"), textColumn("Achieved at"), textColumn("Area"),
       textColumn("Health"), textColumn("Start"), textColumn("Key results"), textColumn("Milestones")},
      [](const json& goal, const RecordSource& source) {
        std::vector<std::string> results, milestones;
        // Each key result becomes "title: current/target unit", for example "Run: 12/50 km". A
        // number that is missing leaves its side of the slash empty, and a missing unit adds
        // nothing after it.
        for (const auto& kr : goal.value("keyResults", json::array())) {
          std::string line = textOf(kr, "title") + ": " + keyResultNumber(kr.value("current", json())) + "/" +
                             keyResultNumber(kr.value("target", json()));
          if (!textOf(kr, "unit").empty()) line += " " + textOf(kr, "unit");
          results.push_back(line);
        }
        // Done milestones start with "[x] " and the others with "[ ] ", as in a Markdown task
        // list; one without a done field counts as not done.
        for (const auto& milestone : goal.value("milestones", json::array()))
          milestones.push_back(
              std::string(milestone.value("done", false) ? "[x] " : "[ ] ").append(textOf(milestone, "title")));
        // The area is stored as an id and looked up by name; the other links are not resolved.
        return CsvRow{valueOf(goal, "title"),      valueOf(goal, "status"),
                      valueOf(goal, "deadline"),   countOf(goal, "taskIds"),
                      countOf(goal, "habitIds"),   valueOf(goal, "description"),
                      valueOf(goal, "achievedAt"), source.nameOf("lifeAreas", idOf(goal, "areaId")),
                      valueOf(goal, "health"),     valueOf(goal, "startDate"),
                      joined(results, "; "),       joined(milestones, "; ")};
      });
}

void addDreamsCsv(CsvExports& csv) {
  // The target year sits in a text column, so it is not treated as an amount; the estimated cost
  // is in cents and uses a money column.
  csv.addRecords("dreams", "Dreams", "dreams",
                 {textColumn("Title"), textColumn("Area"), textColumn("Status"), textColumn("Size"),
                  textColumn("Target year"), moneyColumn("Estimated cost"), textColumn("Why"),
                  textColumn("Achieved on"), textColumn("Reflection"), textColumn("Let go reason")},
                 [](const json& dream, const RecordSource& source) {
                   // Only the area needs a lookup. The fields for achieving and for letting go are
                   // both always in the row, whichever status the dream has.
                   return CsvRow{valueOf(dream, "title"),      source.nameOf("lifeAreas", idOf(dream, "areaId")),
                                 valueOf(dream, "status"),     valueOf(dream, "size"),
                                 valueOf(dream, "targetYear"), valueOf(dream, "costCents"),
                                 valueOf(dream, "why"),        valueOf(dream, "achievedOn"),
                                 valueOf(dream, "reflection"), valueOf(dream, "letGoReason")};
                 });
}

void addCheckinsCsv(CsvExports& csv) {
  // The key is what exports.csv searches for and what the file name is made from, while the label
  // is shown on the page.
  csv.addRecords("goalCheckins", "Goal check-ins", "goalCheckins",
                 {textColumn("Date"), textColumn("Goal"), textColumn("Progress %"), textColumn("Confidence"),
                  textColumn("Went well"), textColumn("Blocker"), textColumn("Next step")},
                 [](const json& checkin, const RecordSource& source) {
                   // The lookup names the "title" field because goals are labelled by their title,
                   // unlike the areas and folders that use the default field.
                   return CsvRow{valueOf(checkin, "date"),     source.nameOf("goals", idOf(checkin, "goalId"), "title"),
                                 valueOf(checkin, "progress"), valueOf(checkin, "confidence"),
                                 valueOf(checkin, "wentWell"), valueOf(checkin, "blocker"),
                                 valueOf(checkin, "nextStep")};
                 });
}

void addJournalCsv(CsvExports& csv) {
  // The sort and the Date column both use the record's id, so the id of a journal entry is its
  // date and no separate date field is read.
  csv.addRecords(
      "journal", "Journal", "journal",
      {textColumn("Date"), textColumn("Mood (1-5)"), textColumn("Grateful for"), textColumn("Entry"),
       textColumn("Wins"), textColumn("Challenges"), textColumn("Lessons"), textColumn("Next week's focus")},
      [](const json& entry, const RecordSource&) {
        // The default covers only a missing key. A review stored as null, or as something else,
        // still comes through, which is why the next step checks for an object.
        const json review = entry.value("review", json::object());
        // Anything other than an object is replaced by an empty one, so the four weekly cells are
        // read from an object in each case. The conditional makes a temporary, and binding it to a
        // const reference keeps it alive until the end of the function.
        const json& weekly = review.is_object() ? review : json::object();
        return CsvRow{
            valueOf(entry, "id"),       valueOf(entry, "mood"),  joined(csvTextsOf(entry, "gratitude"), " | "),
            valueOf(entry, "text"),     valueOf(weekly, "wins"), valueOf(weekly, "challenges"),
            valueOf(weekly, "lessons"), valueOf(weekly, "focus")};
      },
      [](const json& a, const json& b) { return csvLaterText(a, b, "id"); });
}

void addNotesCsv(CsvExports& csv) {
  // The body is exported as the stored Markdown, with no conversion to plain text.
  csv.addRecords("notes", "Notes", "notes",
                 {textColumn("Title"), textColumn("Folder"), textColumn("Tags"), booleanColumn("Pinned"),
                  textColumn("Text (Markdown)"), textColumn("Last edited")},
                 [](const json& note, const RecordSource& source) {
                   // The folder id is looked up by name, and the tags are joined with ", " into a
                   // single cell.
                   return CsvRow{valueOf(note, "title"),
                                 source.nameOf("noteFolders", idOf(note, "folderId")),
                                 joined(csvTextsOf(note, "tags"), ", "),
                                 valueOf(note, "pinned"),
                                 valueOf(note, "body"),
                                 valueOf(note, "updatedAt")};
                 });
}

// Looks up one title for each id and keeps the order of the ids. The separator " | " differs from
// the commas that titles may well contain. The field is fixed to "title", so the function suits
// only collections that have one, such as notes and tasks.
std::string linkedTitles(const RecordSource& source, std::string_view collection, const std::vector<std::string>& ids) {
  std::vector<std::string> titles;
  for (const std::string& id : ids) titles.push_back(source.nameOf(collection, id, "title"));
  return joined(titles, " | ");
}

void addDeadlinesCsv(CsvExports& csv) {
  using deadlines::Deadline;
  // Sorted with the earliest date first, the reverse of the journal, so the deadlines that come up
  // soonest lead the file. ISO dates can be compared as text for this.
  csv.add<Deadline>(
      "deadlines", "Deadlines", "deadlines", deadlines::deadlineSchema(),
      {textColumn("Title"), textColumn("Category"), textColumn("Next date"), textColumn("Repeats"),
       textColumn("Reminders"), booleanColumn("Done"), textColumn("Times done"), textColumn("Last done"),
       textColumn("Linked notes"), textColumn("Linked tasks"), textColumn("Notes")},
      [](const Deadline& d, const RecordSource& source) {
        // The category, repeat and reminder texts come from the deadline helpers, so a change of
        // wording there also changes the file. Times done is the length of the history and last
        // done its final entry, with an empty cell when there is no history.
        return CsvRow{d.title,
                      std::string(deadlines::categoryOf(d.category).label),
                      d.date,
                      deadlines::repeatLabel(d),
                      deadlines::leadDaysLabel(d.reminderDays),
                      d.done,
                      static_cast<std::int64_t>(d.history.size()),
                      d.history.empty() ? CsvValue() : CsvValue(d.history.back().doneAt),
                      linkedTitles(source, "notes", d.noteIds),
                      linkedTitles(source, "tasks", d.taskIds),
                      d.notes};
      },
      [](const Deadline& a, const Deadline& b) { return a.date < b.date; });
}

// Adds two exports: the runs of checklists and the templates. Their sections have the same layout,
// but only a run's items are counted as done or open.
void addChecklistsCsv(CsvExports& csv) {
  csv.addRecords(
      "checklistRuns", "Checklist history", "checklistRuns",
      {textColumn("Checklist"), textColumn("Status"), textColumn("Scheduled for"), textColumn("Started"),
       textColumn("Finished"), textColumn("Items done"), textColumn("Not done"), textColumn("Note")},
      [](const json& run, const RecordSource&) {
        // Counted once, so the "Items done" fraction and the list of open items describe the same
        // state: three items with one done give "1/3" and two texts under "Not done".
        const ChecklistItems items = checklistItemsOf(run);
        // A status other than "done" reads as "in progress", a missing one included.
        return CsvRow{
            valueOf(run, "name"),         std::string(textOf(run, "status") == "done" ? "finished" : "in progress"),
            valueOf(run, "scheduledFor"), valueOf(run, "startedAt"),
            valueOf(run, "completedAt"),  doneFraction(items.done, static_cast<std::size_t>(items.total)),
            joined(items.open, " | "),    valueOf(run, "note")};
      });
  csv.addRecords("checklistTemplates", "Checklist templates", "checklistTemplates",
                 {textColumn("Name"), textColumn("Description"), textColumn("Items"), textColumn("Repeats"),
                  textColumn("Next run"), textColumn("Created")},
                 [](const json& checklist, const RecordSource&) {
                   // One text for each section, later joined with " | ", while the items within a
                   // section are joined with ", ".
                   std::vector<std::string> sections;
                   for (const auto& section : checklist.value("sections", json::array())) {
                     std::vector<std::string> texts;
                     for (const auto& item : section.value("items", json::array()))
                       texts.push_back(textOf(item, "text"));
                     const std::string title = textOf(section, "title");
                     // A section titled "Bag" with two items gives "Bag: keys, phone"; one without
                     // a title gives the items alone, with no leading colon.
                     sections.push_back((title.empty() ? std::string() : title + ": ").append(joined(texts, ", ")));
                   }
                   // A template without a schedule gives null here, and the object test below
                   // keeps value() from throwing on it.
                   const json schedule = checklist.value("schedule", json());
                   std::string repeats;
                   if (schedule.is_object()) {
                     // A schedule without a recurrence passes null on, for which csvEveryLine
                     // returns an empty text.
                     repeats = csvEveryLine(schedule.value("recurrence", json()));
                     // A paused schedule keeps its rule in the cell, as in "every 2 weekly
                     // (paused)".
                     if (schedule.value("paused", false)) repeats += " (paused)";
                   }
                   // The next run is read only from a real schedule object; otherwise the cell
                   // stays empty.
                   return CsvRow{valueOf(checklist, "name"),
                                 valueOf(checklist, "description"),
                                 joined(sections, " | "),
                                 repeats,
                                 schedule.is_object() ? valueOf(schedule, "nextDate") : CsvValue(),
                                 valueOf(checklist, "createdAt")};
                 });
}

}  // namespace

// Adds ten exports, as the last call registers both checklist files. Each needs a key of its own,
// since exports.csv finds the file to write by that key alone.
void addPlanningCsvExports(CsvExports& csv) {
  addTasksCsv(csv);
  addHabitsCsv(csv);
  addGoalsCsv(csv);
  addDreamsCsv(csv);
  addCheckinsCsv(csv);
  addJournalCsv(csv);
  addNotesCsv(csv);
  addDeadlinesCsv(csv);
  addChecklistsCsv(csv);
}

}  // namespace quorbit::exports
