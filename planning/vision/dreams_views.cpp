// The Dreams page, the dream sheet and the dream dialog.
#include <algorithm>

#include "core/errors.hpp"
#include "core/text/unicode.hpp"
#include "core/views/form_values.hpp"
#include "planning/goals/goals_views.hpp"
#include "planning/vision/vision_rules.hpp"
#include "planning/vision/vision_views.hpp"

namespace quorbit::vision {
namespace {

using views::textOf;

using nlohmann::json;

constexpr const char* kDefaultTint = "#BF5AF2";
constexpr const char* kDefaultIcon = "✨";

// Anything but the two final states counts as open. The page, the sheet and the editor's status
// choices all rely on this one rule.
bool isOpenStatus(std::string_view status) { return status != "achieved" && status != "letGo"; }
bool isOpen(const Dream& dream) { return isOpenStatus(dream.status); }

json orNull(const std::optional<std::string>& value) { return value ? json(*value) : json(nullptr); }

// Area is null both when the dream has none and when its id is not found; either way the card
// falls back to the default tint and icon. A dream that was let go stays visible but is marked
// dimmed.
json dreamCard(const VisionContext& context, const Dream& dream) {
  const LifeArea* area = dream.areaId ? context.vision.findArea(*dream.areaId) : nullptr;
  const Label& status = labelOf(kDreamStatuses, dream.status);
  return {{"id", dream.id},
          {"title", dream.title},
          {"status", status.label},
          {"statusColor", status.color},
          {"size", labelOf(kDreamSizes, dream.size).label},
          {"year", dream.targetYear ? json(std::to_string(*dream.targetYear)) : json(nullptr)},
          {"cover", orNull(dream.cover)},
          {"tint", area ? area->color : kDefaultTint},
          {"icon", area ? area->icon : kDefaultIcon},
          {"dimmed", dream.status == "letGo"}};
}

// The title is json rather than text so that the ungrouped page can pass null for a group without
// a heading.
json group(json title, json cards) { return {{"title", std::move(title)}, {"dreams", std::move(cards)}}; }

json choice(std::string_view value, std::string_view label) { return {{"value", value}, {"label", label}}; }

}  // namespace

// Builds the cards by the chosen grouping, leaving out groups without dreams. The totals in the
// subtitle are counted over all dreams and don't depend on the grouping.
json dreamsPage(const VisionContext& context, std::string_view grouping) {
  int open = 0, achieved = 0;
  json groups = json::array();
  const auto dreams = context.vision.dreams();
  for (const Dream& dream : dreams) {
    // Adds 1 or 0 per dream. Dreams that were let go are in neither number: three open, one
    // achieved and one let go give "3 on your list · 1 achieved".
    open += isOpen(dream);
    achieved += dream.status == "achieved";
  }
  // Goes over all dreams once per group, so cards within a group keep the order of the dreams.
  const auto cardsWhere = [&](auto&& keep) {
    json cards = json::array();
    for (const Dream& dream : dreams)
      if (keep(dream)) cards.push_back(dreamCard(context, dream));
    return cards;
  };
  if (grouping == "area") {
    for (const LifeArea& area : context.vision.areas()) {
      json cards = cardsWhere([&](const Dream& d) { return d.areaId == area.id; });
      if (!cards.empty()) groups.push_back(group(area.icon + " " + area.name, std::move(cards)));
    }
    // Also catches dreams whose area id is no longer found; without that second test they would
    // vanish from this grouping.
    json cards = cardsWhere([&](const Dream& d) { return !d.areaId || !context.vision.findArea(*d.areaId); });
    if (!cards.empty()) groups.push_back(group("No area", std::move(cards)));
  } else if (grouping == "status") {
    for (const Label& status : kDreamStatuses) {
      json cards = cardsWhere([&](const Dream& d) { return d.status == status.value; });
      if (!cards.empty()) groups.push_back(group(status.label, std::move(cards)));
    }
  } else {
    // An unknown grouping is shown as ungrouped, and resetting the value makes the selected choice
    // below agree with what is shown.
    grouping = "none";
    json cards = cardsWhere([](const Dream&) { return true; });
    if (!cards.empty()) groups.push_back(group(nullptr, std::move(cards)));
  }
  json empty = nullptr;
  if (dreams.empty())
    empty = {{"title", "What would you love to do one day?"},
             {"text",
              "Add the places, experiences and achievements on your bucket list. Turn one into a goal when you're "
              "ready."},
             {"action", "Add a dream"}};
  return {
      {"title", "Dreams"},
      {"subtitle", dreams.empty() ? "Your bucket list"
                                  : std::to_string(open) + " on your list · " + std::to_string(achieved) + " achieved"},
      {"tabs", goals::areaTabs()},
      {"grouping",
       {{"label", "Group dreams by"},
        {"value", grouping},
        {"choices", {choice("none", "No grouping"), choice("area", "By life area"), choice("status", "By status")}}}},
      {"empty", std::move(empty)},
      {"groups", std::move(groups)}};
}

// The read-only details of one dream. Parts that don't apply are sent as null or as empty lists,
// and the links are found by going through the goals, since it is the goal that stores the dream's
// id.
json dreamSheet(const VisionContext& context, const Dream& dream) {
  const LifeArea* area = dream.areaId ? context.vision.findArea(*dream.areaId) : nullptr;
  std::string line = std::string(labelOf(kDreamStatuses, dream.status).label) + " · " +
                     std::string(labelOf(kDreamSizes, dream.size).label);
  if (area) line += " · " + area->icon + " " + area->name;
  std::vector<std::string> facts;
  if (dream.targetYear) facts.push_back("Target: " + std::to_string(*dream.targetYear));
  if (dream.costCents) facts.push_back("Estimated cost: " + context.formatter.formatMoney(*dream.costCents));
  json achieved = nullptr, letGo = nullptr;
  // Needs the date as well as the status, because the text is built from the date; without one,
  // achieved stays null.
  if (dream.status == "achieved" && dream.achievedOn)
    achieved = {{"text", "🏆 Achieved on " + context.formatter.formatDate(*dream.achievedOn)},
                {"reflection", dream.reflection},
                {"photos", dream.photos}};
  if (dream.status == "letGo")
    letGo = {{"text", "Let go on " + (dream.letGoOn ? context.formatter.formatDate(*dream.letGoOn) : "") + "."},
             {"reason", dream.letGoReason}};
  json goalLinks = json::array();
  for (const goals::Goal& goal : context.goals.goals())
    if (goal.dreamId == dream.id) goalLinks.push_back({{"label", goal.title}, {"to", "/goals/" + goal.id}});
  return {{"id", dream.id},
          {"title", dream.title},
          {"line", line},
          {"cover", orNull(dream.cover)},
          {"why", dream.why.empty() ? json(nullptr) : json("Why it matters: " + dream.why)},
          {"description", dream.description},
          {"facts", facts},
          {"notes", dream.notes},
          {"achieved", std::move(achieved)},
          {"letGo", std::move(letGo)},
          {"goals", std::move(goalLinks)},
          {"open", isOpen(dream)}};
}

// A null dream means a new one. The form holds text throughout, with missing values as empty text,
// and dreamChanges() turns what comes back into stored values again.
json dreamEditor(const VisionContext& context, const Dream* dream) {
  // The empty value stands for no area and is turned into null by dreamChanges().
  json areas = json::array({choice("", "No area")});
  // Archived areas are not offered for new use, but the one this dream already has stays in the
  // list; otherwise the select could not show the current value.
  for (const LifeArea& area : context.vision.areas())
    if (!area.archived || (dream && dream->areaId == area.id))
      areas.push_back(choice(area.id, area.icon + " " + area.name));
  json sizes = json::array(), statuses = json::array();
  for (const Label& size : kDreamSizes) sizes.push_back(choice(size.value, size.label));
  // Achieved and let go are offered only to a dream already in that state, so the dialog can keep
  // such a status but does not offer it to other dreams.
  for (const Label& status : kDreamStatuses)
    if (isOpenStatus(status.value) || (dream && dream->status == status.value))
      statuses.push_back(choice(status.value, status.label));
  // Supplies the defaults of a new dream, so the form below is filled the same way in both cases.
  // It has to stay in scope as long as d may refer to it.
  const Dream blank;
  const Dream& d = dream ? *dream : blank;
  return {{"dreamId", dream ? json(dream->id) : json(nullptr)},
          {"title", dream ? "Edit dream" : "New dream"},
          {"description", "Big or small, write it down. You can turn it into a goal whenever you're ready."},
          {"submitLabel", dream ? "Save" : "Add dream"},
          {"form",
           {{"title", d.title},
            {"description", d.description},
            {"areaId", d.areaId.value_or("")},
            {"size", d.size},
            {"status", d.status},
            {"targetYear", d.targetYear ? std::to_string(*d.targetYear) : ""},
            {"cost", d.costCents ? costForEditing(*d.costCents) : ""},
            {"why", d.why},
            {"notes", d.notes},
            {"cover", d.cover.value_or("")}}},
          {"areas", std::move(areas)},
          {"sizes", std::move(sizes)},
          {"statuses", std::move(statuses)}};
}

// Turns the submitted form into the fields to store. Bad input throws a UserError that names the
// field, before any changes are returned, so a caller gets all of them or none.
json dreamChanges(const json& form) {
  const std::string title = texts::trim(textOf(form, "title"));
  if (title.empty()) throw UserError("Give the dream a name.", "title");
  json changes = {{"title", title}};
  // Fields missing from the form are left out of the changes instead of being set to empty text.
  // Area, cost and target year further down are written in any case, and a blank there becomes
  // null.
  for (const char* key : {"description", "size", "status", "why", "notes"})
    if (form.contains(key)) changes[key] = textOf(form, key);
  if (form.contains("cover")) {
    const std::string cover = textOf(form, "cover");
    changes["cover"] = cover.empty() ? json(nullptr) : json(cover);
  }
  const std::string areaId = textOf(form, "areaId");
  changes["areaId"] = areaId.empty() ? json(nullptr) : json(areaId);
  const auto cost = parseCost(textOf(form, "cost"));
  changes["costCents"] = cost ? json(*cost) : json(nullptr);
  const std::string year = texts::trim(textOf(form, "targetYear"));
  if (year.empty()) {
    changes["targetYear"] = nullptr;
  } else {
    // Checked before std::stoi, which throws on text without a number and would read "20ab" as 20.
    // Four digits also cannot overflow an int.
    const bool digits =
        year.size() == 4 && std::all_of(year.begin(), year.end(), [](char c) { return c >= '0' && c <= '9'; });
    // Using 0 for malformed input lets the range test below reject it with the same message:
    // "2028" gives 2028 and passes, while "28" gives 0 and "1899" is too early, so both are
    // refused.
    const int value = digits ? std::stoi(year) : 0;
    if (value < 1900 || value > 2200) throw UserError("Enter a year like 2028.", "targetYear");
    changes["targetYear"] = value;
  }
  return changes;
}

}  // namespace quorbit::vision
