// The repeat dialog's answers: the form as it opens, the check with its live
// preview, and the schedule a valid form saves.
#include <array>
#include <map>

#include "core/dates/calendar_date.hpp"
#include "core/errors.hpp"
#include "core/text/formats.hpp"
#include "core/views/form_values.hpp"
#include "planning/checklists/checklist_rules.hpp"
#include "planning/checklists/checklists_views.hpp"

namespace quorbit::checklists {

using nlohmann::json;

namespace {

using views::textOf;

// These three arrays are read with the same index, so a new frequency needs an entry in each, at
// the same place.
constexpr std::array<std::string_view, 4> kFreqs = {"daily", "weekly", "monthly", "yearly"};
constexpr std::array<std::string_view, 4> kFreqLabels = {"Daily", "Weekly", "Monthly", "Yearly"};
constexpr std::array<std::string_view, 4> kUnits = {"days", "weeks", "months", "years"};

// A whole number typed as text or sent as a number, within [min, max].
std::optional<std::int64_t> numberOf(const json& form, const char* key, std::int64_t min, std::int64_t max) {
  const auto found = form.find(key);
  if (found == form.end()) return std::nullopt;
  std::optional<std::int64_t> n;
  if (found->is_string()) {
    const std::string text = textOf(form, key);
    // Digits only and at most nine of them, so std::stoll can't throw or overflow. A sign or a
    // decimal point is refused.
    if (!text.empty() && text.size() < 10 && text.find_first_not_of("0123456789") == std::string::npos)
      n = std::stoll(text);
  } else {
    n = texts::wholeNumber(*found);
  }
  // Unreadable and out of range end the same way, so callers need one message for both. For an
  // interval from 1 to 365, "12" gives 12, while "0" and "400" give nothing.
  if (!n || *n < min || *n > max) return std::nullopt;
  return n;
}

// `schedule` is set only when `errors` is empty. `freqIndex` is a valid index even for a faulty
// form, so the interval label can be worded regardless.
struct RepeatForm {
  std::map<std::string, std::string> errors;
  std::optional<Schedule> schedule;
  std::size_t freqIndex = 1;
};

// Reads the whole form and collects an error per field instead of stopping at the first. Both the
// live check and the save go through here, so the preview describes the schedule that would be
// saved.
RepeatForm readForm(const json& form) {
  RepeatForm out;
  tasks::Recurrence rule;
  const std::string freq = textOf(form, "freq");
  const auto at = std::find(kFreqs.begin(), kFreqs.end(), freq);
  if (at == kFreqs.end()) out.errors["freq"] = "Choose how often it repeats.";
  // An unknown frequency is treated as weekly to keep the lookups in range; the error recorded
  // above still prevents a schedule.
  out.freqIndex = at == kFreqs.end() ? 1 : static_cast<std::size_t>(at - kFreqs.begin());
  rule.freq = std::string(kFreqs[out.freqIndex]);
  if (const auto interval = numberOf(form, "interval", 1, 365))
    rule.interval = *interval;
  else
    out.errors["interval"] = "Use a whole number from 1 to 365.";
  // Weekdays count for weekly rules only. Entries that are not whole numbers from 1 to 7 are
  // skipped without an error, and an empty list is allowed.
  if (rule.freq == "weekly")
    if (const auto days = form.find("weekdays"); days != form.end() && days->is_array())
      for (const json& day : *days)
        if (const auto n = texts::wholeNumber(day); n && *n >= 1 && *n <= 7)
          rule.weekdays.push_back(static_cast<int>(*n));
  // std::unique removes only neighbouring duplicates, so the sort has to come first: 5, 1, 5
  // becomes 1, 5, 5 and then 1, 5.
  std::sort(rule.weekdays.begin(), rule.weekdays.end());
  rule.weekdays.erase(std::unique(rule.weekdays.begin(), rule.weekdays.end()), rule.weekdays.end());
  const std::string start = textOf(form, "start");
  if (!texts::isIsoDate(start)) out.errors["start"] = "Pick a start date.";
  // Any value other than the two below, a missing one included, leaves the rule's default end in
  // place.
  const std::string endType = textOf(form, "endType");
  if (endType == "onDate") {
    rule.end = {"onDate", textOf(form, "endDate"), 0};
    // The format is checked first because the comparison with the start is a text comparison,
    // which follows the calendar only for yyyy-MM-dd. An end on the start date itself is accepted.
    if (!texts::isIsoDate(rule.end.date))
      out.errors["endDate"] = "Pick an end date.";
    else if (rule.end.date < start)
      out.errors["endDate"] = "The end date must be on or after the start date.";
  } else if (endType == "afterCount") {
    if (const auto count = numberOf(form, "endCount", 1, 999))
      rule.end = {"afterCount", "", *count};
    else
      out.errors["endCount"] = "Use a whole number from 1 to 999.";
  }
  // The next date may be later than `start`, as newSchedule moves a weekly rule to the first
  // chosen weekday.
  if (out.errors.empty()) out.schedule = newSchedule(std::move(rule), start);
  return out;
}

}  // namespace

json repeatEditor(const ChecklistsContext& context, std::string_view templateId) {
  const ChecklistTemplate& source = context.store().getTemplate(templateId);
  // Defaults for a template that doesn't repeat yet; an existing schedule overwrites them below.
  // The numbers are sent as text, which numberOf reads back.
  json form{{"freq", "weekly"},   {"interval", "1"}, {"weekdays", json::array()}, {"start", context.today()},
            {"endType", "never"}, {"endDate", ""},   {"endCount", "10"}};
  if (const auto& schedule = source.schedule) {
    const auto& rule = schedule->recurrence;
    form["freq"] = rule.freq;
    form["interval"] = std::to_string(rule.interval);
    form["weekdays"] = rule.weekdays;
    // A next date that is today or already past is not offered again, and the form starts today
    // instead: with today 2026-03-10 and a next date of 2026-03-04, it opens on 2026-03-10.
    if (schedule->nextDate > context.today()) form["start"] = schedule->nextDate;
    form["endType"] = rule.end.type;
    form["endDate"] = rule.end.date;
    // Copied only for this kind of end. An end on a date is built with a count of 0, which would
    // replace the suggested 10 with a number the check refuses.
    if (rule.end.type == "afterCount") form["endCount"] = std::to_string(rule.end.count);
  }
  json freqs = json::array();
  for (std::size_t i = 0; i < kFreqs.size(); ++i)
    freqs.push_back(json{{"value", kFreqs[i]}, {"label", kFreqLabels[i]}});
  json days = json::array();
  // Only the order changes, not the values: a week starting on Sunday gives 7, 1, 2 up to 6, any
  // other gives 1 to 7.
  for (int i = 0; i < 7; ++i) {
    // In week order: Sunday first when the week starts on Sunday.
    const int day = context.weekStartsOn() == 0 ? (i == 0 ? 7 : i) : i + 1;
    days.push_back(json{{"value", day}, {"label", shortDayName(day)}});
  }
  return json{{"title", "Repeat this checklist"},
              {"text", "On each date a fresh copy is started for you and shows up under In progress and on Today."},
              {"freqs", std::move(freqs)},
              {"weekdays", std::move(days)},
              {"weekdaysHint", "None picked = the same weekday as the start date."},
              {"ends", json::array({json{{"value", "never"}, {"label", "Never"}},
                                    json{{"value", "onDate"}, {"label", "On a date"}},
                                    json{{"value", "afterCount"}, {"label", "After a number of times"}}})},
              {"form", std::move(form)}};
}

// Reports a faulty form as data and doesn't throw for its errors, so it can run while the user is
// still typing. The preview stays null until the whole form is valid.
json checkRepeat(const ChecklistsContext& context, const json& form) {
  const RepeatForm read = readForm(form);
  // Starts as an object so that a form without errors answers {} and not null.
  json errors = json::object();
  for (const auto& [field, message] : read.errors) errors[field] = message;
  json preview = nullptr;
  if (read.schedule) {
    const Schedule& schedule = *read.schedule;
    const std::string label =
        tasks::recurrenceText(schedule.recurrence, context.weekStartsOn(),
                              [&](std::string_view d) { return context.formatter().formatDate(d); });
    // A start in the past also reads as appearing today.
    preview = schedule.nextDate <= context.today()
                  ? label + ". The first one appears today."
                  : label + ". The first one appears on " + context.formatter().formatDate(schedule.nextDate) + ".";
  }
  return json{{"errors", std::move(errors)},
              {"preview", std::move(preview)},
              {"intervalLabel", "Every how many " + std::string(kUnits[read.freqIndex])}};
}

Schedule scheduleOfForm(const json& form) {
  RepeatForm read = readForm(form);
  if (!read.schedule) {
    // There is at least one error whenever the schedule is missing, so begin() is valid. The map
    // is sorted by field name, so with both `start` and `interval` wrong, the user is told about
    // `interval`.
    const auto& [field, message] = *read.errors.begin();
    throw UserError(message, field);
  }
  return std::move(*read.schedule);
}

}  // namespace quorbit::checklists
