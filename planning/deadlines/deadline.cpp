/*
 * Cleans a deadline's fields and declares which records are valid. normalize is the lenient half:
 * it trims texts, drops repeated links and derives anchorDay from the date. deadlineSchema is the
 * strict half: it declares the check of each field, and its closing rule settles what depends on
 * several fields, such as the interval of a one-off. Category keys are read from the header's
 * table, so a new category needs no change here.
 */
#include "planning/deadlines/deadline.hpp"

#include <algorithm>

#include "core/dates/calendar_date.hpp"
#include "core/stores/fields.hpp"
#include "core/text/formats.hpp"
#include "core/text/unicode.hpp"
#include "planning/deadlines/lead_days.hpp"

namespace quorbit::deadlines {
namespace {

const stores::Schema<DoneEntry>& doneEntrySchema() {
  using namespace stores::fields;
  static const stores::Schema<DoneEntry> schema{"done entry",
                                                {
                                                    text("dueDate", &DoneEntry::dueDate).date(),
                                                    text("doneAt", &DoneEntry::doneAt).timestamp(),
                                                }};
  return schema;
}

std::vector<std::string> categoryKeys() {
  std::vector<std::string> keys;
  for (const Category& category : kCategories) keys.emplace_back(category.key);
  return keys;
}

// Keeps the first of equal ids and the order of the rest: {a, b, a} becomes {a, b}. An id is moved
// only after the search has compared it.
void dropRepeats(std::vector<std::string>& ids) {
  std::vector<std::string> kept;
  for (auto& id : ids)
    if (std::find(kept.begin(), kept.end(), id) == kept.end()) kept.push_back(std::move(id));
  ids = std::move(kept);
}

bool repeatsMonthly(const Deadline& d) { return d.repeatUnit == "month" || d.repeatUnit == "year"; }

}  // namespace

// An unknown key gets the last entry, so `other` must stay at the end of kCategories. The
// reference points into that constant table and never dangles.
const Category& categoryOf(std::string_view key) {
  for (const Category& category : kCategories)
    if (category.key == key) return category;
  return kCategories.back();
}

void normalize(Deadline& deadline) {
  deadline.title = texts::trim(deadline.title);
  deadline.notes = texts::trim(deadline.notes);
  deadline.reminderDays =
      normalizeLeadDays(std::vector<double>(deadline.reminderDays.begin(), deadline.reminderDays.end()));
  dropRepeats(deadline.noteIds);
  dropRepeats(deadline.taskIds);
  const auto date = parseIsoDate(deadline.date);
  // A monthly deadline on 31 January stores 31, so after a step cut to 28 February the next can
  // return to 31 March. A weekly or one-off deadline, or an unreadable date, clears the field, so
  // no old anchor outlives a change of repeat.
  deadline.anchorDay = repeatsMonthly(deadline) && date ? std::optional<std::int64_t>(date->day) : std::nullopt;
}

const stores::Schema<Deadline>& deadlineSchema() {
  using namespace stores::fields;
  static const auto schema = stores::Schema<Deadline>{
      "deadline",
      &Deadline::id,
      {
          text("title", &Deadline::title)
              .labelled("name")
              .trim()
              .required("Give the deadline a name.")
              .maxLength(kTitleMax),
          text("notes", &Deadline::notes).trim().maxLength(kNotesMax),
          oneOf("category", &Deadline::category, categoryKeys()).fallback("other"),
          text("date", &Deadline::date).required("Choose a date.").date("Choose a date."),
          oneOf("repeatUnit", &Deadline::repeatUnit, {"none", "week", "month", "year"}),
          integer("repeatInterval", &Deadline::repeatInterval).min(1).max(kIntervalMax).defaultValue(1),
          optionalInteger("anchorDay", &Deadline::anchorDay).min(1).max(31),
          integerList("reminderDays", &Deadline::reminderDays),
          textList("noteIds", &Deadline::noteIds).trimEach(),
          textList("taskIds", &Deadline::taskIds).trimEach(),
          boolean("done", &Deadline::done),
          objectList("history", &Deadline::history, doneEntrySchema()).dropInvalid(),
          timestamp("createdAt", &Deadline::createdAt),
          timestamp("updatedAt", &Deadline::updatedAt),
      }}.rule([](Deadline& d, stores::Problem& p) {
    // A stored list beyond the limits is not guessed at: the record is unreadable.
    const bool inRange =
        std::all_of(d.reminderDays.begin(), d.reminderDays.end(), [](int n) { return n >= 0 && n <= kLeadDayMax; });
    // 365 passes and 366 does not; eight entries pass and nine do not. The message spells these
    // limits out and must change with kLeadDayMax and kLeadDaysMax.
    if (!inRange || d.reminderDays.size() > kLeadDaysMax) {
      p.message = "Choose reminders from 0 to 365 days before, at most 8.";
      p.field = "reminderDays";
      return false;
    }
    // A one-off has no step, so an interval of 3 left from an earlier repeat goes back to 1.
    if (d.repeatUnit == "none") {
      d.repeatInterval = 1;
    } else {
      d.done = false;  // only a one-off is ever done
    }
    return true;
  });
  return schema;
}

// Leaves out id, anchorDay, done, history and both timestamps. inputChanges writes these same nine
// keys, so a new editable field belongs in both.
const std::vector<std::string_view>& deadlineInputKeys() {
  static const std::vector<std::string_view> keys = {
      "title", "notes", "category", "date", "repeatUnit", "repeatInterval", "reminderDays", "noteIds", "taskIds"};
  return keys;
}

}  // namespace quorbit::deadlines
