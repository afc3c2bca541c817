/*
 * Builds the JSON that the item and reading goal dialogs start from, and turns a submitted form
 * back into typed input. An item form starts in itemEditor, can pass through formWithStatus when a
 * status is picked, and comes back through checkItemForm. Its result serves as a new item, or goes
 * through editChanges to update an existing one. checkItemForm settles kind, status and rating
 * itself and leaves texts, dates and tags to the media schema. Nothing here writes to a store.
 */
#include "planning/media/media_form.hpp"

#include "core/text/counted.hpp"
#include "core/text/unicode.hpp"
#include "core/views/form_values.hpp"
#include "planning/goals/goal.hpp"

namespace quorbit::media {
namespace {

using nlohmann::json;
using views::textOf;

// The form says "no date" with an empty string and the record with null; dateText converts the
// other way.
json dateOrNull(const std::string& text) { return text.empty() ? json(nullptr) : json(text); }

std::string dateText(const std::optional<std::string>& date) { return date.value_or(""); }

// A rating that can't be used counts as no rating, not as an error: 5 is kept, while 0, 6, 4.5 and
// the text "4" all give none.
std::optional<std::int64_t> ratingOf(const json& form) {
  const auto found = form.find("rating");
  if (found == form.end() || !found->is_number_integer()) return std::nullopt;
  const auto n = found->get<std::int64_t>();
  return n >= 1 && n <= 5 ? std::optional(n) : std::nullopt;
}

// Statuses are nested under each kind because their labels depend on it: want reads "Want to read"
// for a book and "Want to listen" for a podcast. showsStart and finishLabel follow the same split
// as checkItemForm, which drops the start date for want and the finish date for want and
// inProgress.
json kindChoices() {
  json out = json::array();
  for (const Kind& kind : kKinds) {
    json statuses = json::array();
    for (std::string_view s : kStatuses)
      statuses.push_back({{"value", s},
                          {"label", statusLabel(s, kind.key)},
                          {"showsStart", s != "want"},
                          {"finishLabel", s == "done"        ? json("Finished")
                                          : s == "abandoned" ? json("Stopped")
                                                             : json(nullptr)}});
    // The last branch serves podcast, the one kind not tested by name, so a kind added to kKinds
    // would get the podcast example until it has a branch here.
    const char* placeholder = kind.key == "book"     ? "e.g. Atomic Habits"
                              : kind.key == "film"   ? "e.g. Dune: Part Two"
                              : kind.key == "series" ? "e.g. Shōgun"
                                                     : "e.g. The Daily";
    out.push_back({{"value", kind.key},
                   {"label", kind.label},
                   {"creatorLabel", std::string(kind.creator) + " (optional)"},
                   {"titlePlaceholder", placeholder},
                   {"statuses", std::move(statuses)}});
  }
  return out;
}

// Offers the same 1 to 5 that ratingOf accepts; the two ranges have to change together.
json starChoices() {
  json out = json::array();
  for (int n = 1; n <= 5; ++n) out.push_back({{"value", n}, {"label", texts::counted(n, "star")}});
  return out;
}

// kindOf can't answer this, since it gives the book row for an unknown key.
bool isKind(std::string_view key) {
  for (const Kind& kind : kKinds)
    if (kind.key == key) return true;
  return false;
}

// The active goals, and the linked one whatever its status.
json goalChoices(const goals::GoalsStore& store, const std::optional<std::string>& linked) {
  // The empty value of the first choice is what checkReadingGoalForm reads as "no link".
  json out = json::array({{{"value", ""}, {"label", "Not linked"}}});
  for (const goals::Goal& goal : store.goals()) {
    const bool isLinked = linked && *linked == goal.id;
    // The linked goal stays in the list after it stops being active; otherwise the form would hold
    // a goalId that matches none of the choices.
    if (goal.status != "active" && !isLinked) continue;
    std::string label = goal.title;
    if (goal.status != "active") label += " (" + std::string(goals::labelOf(goals::kStatuses, goal.status).label) + ")";
    out.push_back({{"value", goal.id}, {"label", label}});
  }
  return out;
}

}  // namespace

json itemEditor(const MediaContext& c, const MediaItem* item, const std::string& kind, const std::string& title) {
  // When editing, the item's own kind wins and the preset is ignored. For a new item, an empty or
  // unknown preset becomes a book.
  const std::string chosenKind = item ? item->kind : isKind(kind) ? kind : "book";
  // Notes start blank even when editing. That can't wipe the stored notes, because checkItemForm
  // skips them for an edit and editChanges leaves them out.
  const json form = {{"kind", chosenKind},
                     {"title", item ? item->title : texts::trim(title)},
                     {"creator", item ? item->creator : ""},
                     {"status", item ? item->status : "want"},
                     {"rating", item && item->rating ? json(*item->rating) : json(nullptr)},
                     {"startedOn", item ? dateText(item->startedOn) : ""},
                     {"finishedOn", item ? dateText(item->finishedOn) : ""},
                     {"tags", item ? item->tags : std::vector<std::string>{}},
                     {"notes", ""}};
  return {{"title", item ? "Edit " + texts::lowerCase(kindOf(item->kind).label) : "Add to Reading & Media"},
          {"description", "Books, films, series and podcasts you want to get to, are enjoying, or finished."},
          {"submitLabel", item ? "Save" : "Add"},
          {"itemId", item ? json(item->id) : json(nullptr)},
          {"kinds", kindChoices()},
          {"tagSuggestions", c.store.tags()},
          {"rating", {{"label", "Rating (optional)"}, {"stars", starChoices()}}},
          {"notes", item ? json(nullptr)
                         : json{{"label", "Notes (optional)"},
                                {"hint", "Add quotes and highlights from the item's page after saving."},
                                {"placeholder", "What you thought, who recommended it, …"}}},
          {"form", form}};
}

views::FormCheck<ItemInput> checkItemForm(const json& form, bool editing) {
  views::FormCheck<ItemInput> check;
  ItemInput input;
  input.kind = textOf(form, "kind");
  // An unknown kind or status falls back to a default here instead of failing, so neither can put
  // an error on the form.
  if (!isKind(input.kind)) input.kind = "book";
  input.status = textOf(form, "status");
  if (std::find(kStatuses.begin(), kStatuses.end(), input.status) == kStatuses.end()) input.status = "want";
  input.rating = ratingOf(form);
  // Dates that don't fit the status are dropped before any check, so a leftover value can't block
  // saving. With inProgress, a finish date still in the form is ignored and saved as null; with
  // want, both dates go.
  const std::string started = input.status == "want" ? "" : textOf(form, "startedOn");
  const std::string finished = input.status == "done" || input.status == "abandoned" ? textOf(form, "finishedOn") : "";
  // The rating is not in this draft, because ratingOf has already settled it.
  json changes = {{"kind", input.kind},
                  {"title", textOf(form, "title")},
                  {"creator", textOf(form, "creator")},
                  {"status", input.status},
                  {"startedOn", dateOrNull(started)},
                  {"finishedOn", dateOrNull(finished)},
                  {"tags", views::idsOf(form, "tags")}};
  // These names mirror the keys of `changes`; a field added to one belongs in the other too.
  std::vector<std::string_view> keys = {"kind", "title", "creator", "status", "startedOn", "finishedOn", "tags"};
  if (!editing) {
    changes["notes"] = textOf(form, "notes");
    keys.push_back("notes");
  }
  // Comparing as text works because yyyy-mm-dd sorts in date order. Starting and finishing on the
  // same day passes.
  if (!started.empty() && !finished.empty() && finished < started)
    check.fail("finishedOn", "The finish date is before the start date.");
  // The texts, dates and tags are taken from the schema's draft and not from the raw form, so the
  // input holds them as the schema leaves them.
  if (const auto item = views::checkNewDraft(check, mediaSchema(), changes, keys)) {
    input.title = item->title;
    input.creator = item->creator;
    input.startedOn = item->startedOn;
    input.finishedOn = item->finishedOn;
    input.tags = item->tags;
    input.notes = item->notes;
    check.accept(std::move(input));
  }
  return check;
}

json formWithStatus(json form, const std::string& status, const std::string& today) {
  // An unknown status hands the form back untouched.
  if (std::find(kStatuses.begin(), kStatuses.end(), status) == kStatuses.end()) return form;
  // datesForStatus tests whether a date is present, so an empty text has to become nullopt;
  // otherwise "" would count as a date already set.
  const auto date = [&](const char* key) {
    const std::string text = textOf(form, key);
    return text.empty() ? std::nullopt : std::optional(text);
  };
  // The old status is read from the form here, so this has to run before the new one is written
  // below. Going from want to done on 2024-05-10 with both dates empty gives a finish date of
  // 2024-05-10 and leaves the start empty.
  const StatusDates dates =
      datesForStatus(textOf(form, "status"), status, {date("startedOn"), date("finishedOn")}, today);
  form["status"] = status;
  form["startedOn"] = dateText(dates.startedOn);
  form["finishedOn"] = dateText(dates.finishedOn);
  return form;
}

// A cleared rating or date is sent as an explicit null, so the update carries the clearing instead
// of leaving the field out.
json editChanges(const ItemInput& input) {
  return {{"kind", input.kind},
          {"title", input.title},
          {"creator", input.creator},
          {"status", input.status},
          {"rating", input.rating ? json(*input.rating) : json(nullptr)},
          {"startedOn", input.startedOn ? json(*input.startedOn) : json(nullptr)},
          {"finishedOn", input.finishedOn ? json(*input.finishedOn) : json(nullptr)},
          {"tags", input.tags}};
}

json readingGoalEditor(const MediaContext& c) {
  const int year = c.year();
  const std::string y = std::to_string(year);
  const ReadingGoal* goal = c.store.findReadingGoal(year);
  // A linked goal deleted since is no choice: the dialog starts "Not linked".
  const bool linked = goal && goal->goalId && c.goals.findGoal(*goal->goalId);
  // Goals of any status count, so the "No goals yet" hint means the store is empty, not merely
  // that no goal is active.
  const bool anyGoals = !c.goals.goals().empty();
  // The target goes out as text because the form holds it as typed; a year without a goal starts
  // at "12". The remove label is null when there is no goal to remove.
  return {{"title", "Reading goal " + y},
          {"description",
           "How many books do you want to finish this year? Books count when you mark them Done with a "
           "finish date in " +
               y + "."},
          {"submitLabel", "Save"},
          {"year", year},
          {"targetLabel", "Books to finish"},
          {"goalLabel", "Link to a goal (optional)"},
          {"goals", goalChoices(c.goals, goal ? goal->goalId : std::nullopt)},
          {"goalHint", anyGoals ? "Shows the goal here, and lets you mark it achieved when you reach your target."
                                : "No goals yet. Create one on the Goals page to link it here."},
          {"removeLabel", goal ? json("Remove goal") : json(nullptr)},
          {"form", {{"target", std::to_string(goal ? goal->target : 12)}, {"goalId", linked ? *goal->goalId : ""}}}};
}

views::FormCheck<ReadingGoalInput> checkReadingGoalForm(const MediaContext& c, const json& form) {
  views::FormCheck<ReadingGoalInput> check;
  constexpr const char* kTargetRule = "Enter a whole number from 1 to 1000.";
  // The rule is passed four times so that different kinds of bad entry get the same message.
  const auto target =
      views::wholeNumberIn(check, form, "target", {1, kTargetMax, kTargetRule, kTargetRule, kTargetRule, kTargetRule});
  ReadingGoalInput input;
  if (target) input.target = *target;
  // The goal is looked up again on each check, as it may have been deleted while the dialog was
  // open.
  if (const std::string goalId = textOf(form, "goalId"); !goalId.empty()) {
    if (!c.goals.findGoal(goalId))
      check.fail("goalId", "That goal no longer exists.");
    else
      input.goalId = goalId;
  }
  check.accept(std::move(input));
  return check;
}

}  // namespace quorbit::media
