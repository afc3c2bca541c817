/*
 * Builds the JSON for the shopping page and its item dialog, reads the dialog's form back, and
 * words the notice shown after a list was made. shoppingPage groups unticked items by section and
 * puts ticked ones in the basket, with shoppingRow making the rows for both. itemEditor and
 * checkItemForm share shoppingAmountShown, so the check can tell an untouched amount from a typed
 * one. Nothing is stored here: checkItemForm returns errors or changes for its caller to use.
 */
#include "core/text/unicode.hpp"
#include "household/meals/ingredient_line.hpp"
#include "household/meals/meals_views.hpp"
#include "household/meals/shop_sections.hpp"

namespace quorbit::meals {
namespace {

// An empty out means the first title, which gets no comma before it.
std::string shoppingJoined(const std::vector<std::string>& titles) {
  std::string out;
  for (const auto& t : titles) out += (out.empty() ? "" : ", ") + t;
  return out;
}

// The tick label names the action that a press would do, so a ticked item says "Untick". Without
// recipes forText is null rather than an empty "For ".
json shoppingRow(const MealsView& view, const GroceryItem& item) {
  return {{"id", item.id},
          {"name", item.name},
          {"quantity", quantityWithUnit(view, item.amount, item.unit)},
          {"forText", item.recipes.empty() ? json(nullptr) : json("For " + shoppingJoined(item.recipes))},
          {"checked", item.checked},
          {"tickLabel", (item.checked ? "Untick " : "Tick ") + item.name},
          {"editLabel", "Edit " + item.name}};
}

// The amount as the dialog first shows it: 4 significant digits.
std::string shoppingAmountShown(const MealsView& view, const GroceryItem& item) {
  return item.amount ? amountToDigits(*item.amount, 4, view.marks) : "";
}

}  // namespace

json shoppingPage(const MealsView& view) {
  const auto items = view.store.items();
  std::size_t left = 0, ticked = 0;
  // The conditional picks the counter itself, not its value, so the += changes left or ticked.
  for (const auto& item : items) (item.checked ? ticked : left) += 1;
  json sections = json::array();
  json basket = json::array();
  // The outer loop runs over the sections, which gives the groups in shop order; within a group
  // the items keep the order of the store.
  for (const auto& section : shopSections()) {
    json rows = json::array();
    for (const auto& item : items) {
      // An item with an unknown section is shown under "Other". Without this it would be counted
      // in left but appear in no group.
      const std::string_view shown = isShopSection(item.section) ? std::string_view(item.section) : kOtherSection;
      if (!item.checked && shown == section) rows.push_back(shoppingRow(view, item));
    }
    // Sections without an unticked item are left out of the page.
    if (!rows.empty()) sections.push_back({{"name", section}, {"items", std::move(rows)}});
  }
  for (const auto& item : items)
    if (item.checked) basket.push_back(shoppingRow(view, item));
  std::string subtitle = std::to_string(left) + " to get";
  if (ticked > 0) subtitle += ", " + std::to_string(ticked) + " in your basket";
  // The empty text and the allDone line exclude each other: the first needs no items, the second
  // at least one item with none left to get. The subtitle is null for an empty list, so "0 to get"
  // appears only when everything is ticked.
  return {{"title", "Shopping list"},
          {"subtitle", items.empty() ? json(nullptr) : json(subtitle)},
          {"fromPlanLabel", "Make the list from your meal plan"},
          {"fromPlan", json::array({{{"value", "this"}, {"label", "This week's meals"}},
                                    {{"value", "next"}, {"label", "Next week's meals"}},
                                    {{"value", "both"}, {"label", "Both weeks"}}})},
          {"addPlaceholder", "Add an item, e.g. 2 kg potatoes"},
          {"empty", items.empty() ? json({{"title", "Nothing to buy"},
                                          {"text",
                                           "Type what you need above, or make the list from your meal plan. "
                                           "Ingredients used in several meals are added up for you."}})
                                  : json(nullptr)},
          {"allDone", !items.empty() && left == 0 ? json("All done. Everything is in your basket. 🎉") : json(nullptr)},
          {"sections", std::move(sections)},
          {"basketTitle", "In your basket (" + std::to_string(ticked) + ")"},
          {"basket", std::move(basket)},
          {"total", items.size()},
          {"shareLine", "Sharing with your household comes when sync supports shared lists."}};
}

// An unknown stored section is preselected as "Other", so the form's value is one of the offered
// options.
json itemEditor(const MealsView& view, const GroceryItem& item) {
  json sections = json::array();
  for (const auto& s : shopSections()) sections.push_back({{"value", s}, {"label", s}});
  return {{"title", "Edit item"},
          {"description", item.source == "plan" ? "This item comes from your meal plan. Making the list again updates "
                                                  "its amount, but keeps the section you choose."
                                                : ""},
          {"submitLabel", "Save"},
          {"itemId", item.id},
          {"sections", std::move(sections)},
          {"form",
           {{"name", item.name},
            {"amount", shoppingAmountShown(view, item)},
            {"unit", item.unit},
            {"section", isShopSection(item.section) ? item.section : std::string(kOtherSection)}}}};
}

// Errors are gathered per field, so a missing name and a bad amount are reported together. The
// changes are filled in only when there are no errors.
ItemCheck checkItemForm(const MealsView& view, const GroceryItem& item, const json& form) {
  ItemCheck check;
  // A missing or non-string field reads as empty text. The contains test has to come first, as a
  // const json object must not be indexed with a key it lacks.
  const auto text = [&](const char* key) {
    return form.contains(key) && form[key].is_string() ? form[key].get<std::string>() : std::string();
  };
  // Trimmed before it is cut, so leading spaces do not use up the allowed length. A name of spaces
  // becomes empty and is refused below.
  const std::string name = texts::cutToChars(texts::trim(text("name")), kItemNameMax);
  if (name.empty()) check.errors["name"] = "Give the item a name.";
  json amount = nullptr;
  const std::string typed = text("amount");
  // A stored 1.33333 is shown as 1.333. Reading that text back would lose digits on each save,
  // even when just the name was edited.
  if (texts::trim(typed) == texts::trim(shoppingAmountShown(view, item))) {
    // Unchanged: the stored amount, not its rounded text.
    amount = item.amount ? json(*item.amount) : json(nullptr);
  } else if (const auto read = readAmount(typed); read.read) {
    // Reading can succeed without giving an amount; that clears the stored one.
    amount = read.amount ? json(*read.amount) : json(nullptr);
  } else {
    check.errors["amount"] = "Use a number for the amount, like 2 or 1,5.";
  }
  std::string section = text("section");
  // An unknown section is no error: it quietly becomes "Other".
  if (!isShopSection(section)) section = std::string(kOtherSection);
  if (check.errors.empty())
    check.changes = json{{"name", name},
                         {"amount", amount},
                         {"unit", texts::cutToChars(texts::trim(text("unit")), kUnitMax)},
                         {"section", section}};
  return check;
}

std::string madeListNotice(const MadeList& made, std::string_view which, bool fromPlanPage) {
  const std::string weeks = which == "next" ? "next week" : which == "both" ? "the next two weeks" : "this week";
  if (made.total == 0)
    return fromPlanPage ? "No recipe ingredients in this week yet" : "No recipes planned for " + weeks + " yet";
  // One item gives "1 item from this week's meals"; three from both weeks give "3 items from the
  // next two weeks' meals", where the plural takes a bare apostrophe.
  const std::string count = std::to_string(made.total) + (made.total == 1 ? " item" : " items");
  const std::string from = " from " + weeks + (which == "both" ? "'" : "'s") + " meals";
  return (fromPlanPage ? "Shopping list updated: " : "") + count + from;
}

}  // namespace quorbit::meals
