// Three checklist templates and two runs. The weekly reset is scheduled from
// tomorrow on, so the scheduler makes no run for it now.
#include "core/dates/calendar_date.hpp"
#include "shell/sample/sample_steps.hpp"

namespace quorbit::sample {
namespace {

using Sections = std::vector<std::pair<const char*, std::vector<const char*>>>;

// Drafts checklist templates and runs from section lists written once in code. A list is turned
// into a template's sections and, where there is a run, also into the run's sections with ticks,
// so the texts of both agree. The templates are added first because the runs store their ids.
json templateSections(const Sections& sections) {
  json list = json::array();
  for (const auto& [title, items] : sections) {
    json section = {{"title", title}, {"items", json::array()}};
    for (const char* text : items) section["items"].push_back({{"text", text}});
    list.push_back(std::move(section));
  }
  return list;
}

// A run's sections from the template's, the items for which `done` says so ticked.
json runSections(const Sections& sections, const std::function<bool(std::size_t section, std::size_t item)>& done,
                 const std::string& at) {
  // Sections and items are counted from 0 in the calls to done. It is asked twice per ticked item,
  // so it has to give the same answer both times.
  json list = json::array();
  for (std::size_t s = 0; s < sections.size(); ++s) {
    json section = {{"title", sections[s].first}, {"items", json::array()}};
    for (std::size_t i = 0; i < sections[s].second.size(); ++i) {
      json item = {{"text", sections[s].second[i]}, {"done", done(s, i)}};
      // Only ticked items get a time, and they all get the same one.
      if (done(s, i)) item["doneAt"] = at;
      section["items"].push_back(std::move(item));
    }
    list.push_back(std::move(section));
  }
  return list;
}

// The first Sunday from tomorrow on.
std::string nextSunday(const SampleDraft& draft) {
  DayNumber day = 0;
  // Starts from tomorrow and moves on to ISO weekday 7, at most six days further. From Thursday 5
  // March 2026 it starts at Friday the 6th and gives Sunday the 8th; on a Sunday it gives the
  // Sunday a week later, not today.
  toDayNumber(draft.day(1), day);
  while (isoWeekdayOf(day) != 7) ++day;
  return toIsoDate(day);
}

void addChecklistsSample(SampleDraft& draft) {
  const Sections reset = {{"Home", {"Empty the fridge", "Water the plants", "Change the towels"}},
                          {"Admin", {"Check the bank account", "Plan the week's meals"}},
                          {"Me", {"Review the week's goals", "Lay out clothes for Monday"}}};
  const Sections packing = {{"Documents", {"Passport", "Tickets", "Insurance card"}},
                            {"Clothes", {"Shirts", "Trousers", "Swimwear"}},
                            {"Toiletries", {"Toothbrush", "Sun cream"}}};
  // A single section with an empty title, for a list that needs no headings.
  const Sections departure = {
      {"", {"Close the windows", "Turn down the heating", "Take out the bins", "Lock the door"}}};

  // Asked for once and then counted up here, so the three templates follow the user's own in the
  // order written below.
  double order = draft.nextOrder("checklistTemplates");
  // Weekday 7 in the recurrence and the Sunday in nextDate belong together; change one and the
  // other has to follow.
  const std::string weekly = draft.add(
      "checklistTemplates",
      {{"name", "Weekly reset"},
       {"description", "Sunday evening: a fresh start for the week."},
       {"sections", templateSections(reset)},
       {"schedule",
        {{"recurrence", {{"freq", "weekly"}, {"interval", 1}, {"weekdays", {7}}, {"end", {{"type", "never"}}}}},
         {"nextDate", nextSunday(draft)}}},
       {"order", order++}});
  const std::string trip = draft.add(
      "checklistTemplates",
      {{"name", "Packing list"}, {"color", "#0A84FF"}, {"sections", templateSections(packing)}, {"order", order++}});
  draft.add("checklistTemplates", {{"name", "Before leaving the house"},
                                   {"color", "#FF9F0A"},
                                   {"sections", templateSections(departure)},
                                   {"order", order++}});

  // One moment serves for the ticks, the completion and the last update, 40 minutes after the
  // start at 19:30.
  const std::string finished = draft.at(-6, "20:10");
  // Ticks everything except section 2, item 1, "Lay out clothes for Monday": 6 of the 7 items. The
  // note explains the gap, and the run is done all the same. Reordering the lists above would move
  // the gap to another item.
  draft.add("checklistRuns",
            {{"templateId", weekly},
             {"name", "Weekly reset"},
             {"sections", runSections(
                              reset, [](std::size_t s, std::size_t i) { return !(s == 2 && i == 1); }, finished)},
             {"status", "done"},
             {"note", "Skipped the clothes, early start on Monday."},
             {"startedAt", draft.at(-6, "19:30")},
             {"completedAt", finished},
             {"createdAt", draft.at(-6, "19:30")},
             {"updatedAt", finished}});
  const std::string started = draft.at(0, "08:00");
  // Only section 0, the documents, is ticked: 3 of the 8 items. The run is still open, so it has
  // no completedAt. Name and colour are repeated from the template and need to be kept the same by
  // hand.
  draft.add("checklistRuns", {{"templateId", trip},
                              {"name", "Packing list"},
                              {"color", "#0A84FF"},
                              {"sections", runSections(
                                               packing, [](std::size_t s, std::size_t) { return s == 0; }, started)},
                              {"status", "open"},
                              {"startedAt", started},
                              {"createdAt", started}});
}

}  // namespace

// Pairs the step's name with its function, which does the work once it is given a draft.
SampleStep checklistsSample() { return {"checklists", addChecklistsSample}; }

}  // namespace quorbit::sample
