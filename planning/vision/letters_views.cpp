// The Letters page, the write dialog and an opened letter.
#include "core/dates/calendar_date.hpp"
#include "planning/goals/goals_views.hpp"
#include "planning/vision/vision_rules.hpp"
#include "planning/vision/vision_views.hpp"

namespace quorbit::vision {
namespace {

using nlohmann::json;

// Builds one row of the Letters list. The caller works out the state once and passes it in, so the
// text, the button and the delete warning agree with the section the row lands in. The title goes
// out in any state, but the body is left out entirely, because a sealed letter must not reach the
// screen through this list.
json letterRow(const VisionContext& context, const FutureLetter& letter, LetterState state, const std::string& today) {
  const Formatter& f = context.formatter;
  std::string line;
  if (state == LetterState::Sealed) {
    // When no day count can be worked out, the count falls back to 0 and the row reads "0 days to
    // go". An open day of tomorrow gives 1 and takes the singular text.
    const auto days = daysBetween(today, letter.openOn).value_or(0);
    line = "Sealed until " + f.formatDate(letter.openOn) + " · " +
           (days == 1 ? std::string("1 day to go") : std::to_string(days) + " days to go");
  } else {
    line = "Written " + f.formatDate(f.dateOfInstant(letter.createdAt)) + " · opens " + f.formatDate(letter.openOn);
  }
  const bool sealed = state == LetterState::Sealed;
  // A null action means the row offers nothing to open.
  return {{"id", letter.id},
          {"title", letter.title},
          {"line", std::move(line)},
          {"action", sealed ? json(nullptr) : json(state == LetterState::Ready ? "Open" : "Read")},
          {"deleteLabel", "Delete letter “" + letter.title + "”"},
          {"deleteText", sealed ? "It is still sealed, so you will never read it. This cannot be undone."
                                : "This cannot be undone."}};
}

json section(const char* title, json letters) { return {{"title", title}, {"letters", std::move(letters)}}; }

}  // namespace

json lettersPage(const VisionContext& context) {
  // Today is read once, so that both loops sort the letters against the same day even when
  // midnight passes in between.
  const std::string today = context.formatter.todayIso();
  json ready = json::array(), sealed = json::array(), opened = json::array();
  const auto letters = context.vision.letters();
  // Opened letters: latest open day first.
  for (auto it = letters.end(); it != letters.begin();) {
    // The iterator steps back before it is read, since end() points past the last letter. The
    // backward walk gives the latest day first only because the store hands out letters with the
    // earliest open day first.
    const FutureLetter& letter = *--it;
    if (letterState(letter, today) == LetterState::Opened)
      opened.push_back(letterRow(context, letter, LetterState::Opened, today));
  }
  // These two groups keep the store's own order, so the letter that opens soonest comes first.
  for (const FutureLetter& letter : letters) {
    const LetterState state = letterState(letter, today);
    if (state == LetterState::Ready) ready.push_back(letterRow(context, letter, state, today));
    if (state == LetterState::Sealed) sealed.push_back(letterRow(context, letter, state, today));
  }
  json sections = json::array();
  // Sections without letters are left out, so a reader of the answer must go by the title and not
  // by a fixed position.
  if (!ready.empty()) sections.push_back(section("Ready to open", std::move(ready)));
  if (!sealed.empty()) sections.push_back(section("Sealed", std::move(sealed)));
  if (!opened.empty()) sections.push_back(section("Opened", std::move(opened)));
  json empty = nullptr;
  if (letters.empty())
    empty = {{"title", "No letters yet"},
             {"text",
              "Write to yourself a year from now: what you hope for, what you're working on, what you want to "
              "remember."},
             {"action", "Write a letter"}};
  return {
      {"title", "Letters"},           {"subtitle", "Write to your future self. A letter stays sealed until its date."},
      {"newLabel", "Write a letter"}, {"tabs", goals::areaTabs()},
      {"empty", std::move(empty)},    {"sections", std::move(sections)}};
}

json letterEditor(const VisionContext& context) {
  const std::string today = context.formatter.todayIso();
  json goalChoices = json::array({{{"value", ""}, {"label", "No goal"}}});
  // Finished or paused goals are not offered, since only the status "active" passes.
  for (const goals::Goal& goal : context.goals.goals())
    if (goal.status == "active") goalChoices.push_back({{"value", goal.id}, {"label", goal.title}});
  // On 2026-03-01 the title becomes "Dear me in 2027" and the open day 2027-03-01.
  return {{"title", "Write to your future self"},
          {"description", "Once sealed, you can't read or change it until the date you pick."},
          {"submitLabel", "Seal letter"},
          {"form",
           {{"title", "Dear me in " + std::to_string(std::stoi(today.substr(0, 4)) + 1)},
            {"openOn", addDays(today, 365)},
            {"goalId", ""},
            {"body", ""}}},
          {"goals", std::move(goalChoices)}};
}

// The body is included whatever the state of the letter, so the caller has to refuse a sealed
// letter before it gets here.
json letterView(const VisionContext& context, const FutureLetter& letter) {
  const Formatter& f = context.formatter;
  json goal = nullptr;
  // A letter can outlive its goal. When the id no longer finds one, the link stays null and the
  // letter still shows.
  if (letter.goalId)
    if (const goals::Goal* linked = context.goals.findGoal(*letter.goalId))
      goal = {{"label", "Linked goal: " + linked->title}, {"to", "/goals/" + linked->id}};
  return {{"id", letter.id},
          {"title", letter.title},
          {"written", "Written on " + f.formatDate(f.dateOfInstant(letter.createdAt))},
          {"body", letter.body.empty() ? "This letter is empty." : letter.body},
          {"goal", std::move(goal)}};
}

}  // namespace quorbit::vision
