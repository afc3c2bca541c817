/*
 * Builds the starting values of the wish dialog and the bought dialog, and checks what comes back.
 * A check reads the typed texts into a typed input, collects the refusals per field, and then
 * merges the values into a draft wish so that the record's own rules are applied too. Only when
 * that yields a draft is the input accepted for saving. Nothing is stored here.
 */
#include "money/wishlist/wishlist_form.hpp"

#include "core/settings/amount.hpp"
#include "core/text/formats.hpp"
#include "core/text/unicode.hpp"
#include "core/views/form_values.hpp"

namespace quorbit::wishlist {
namespace {

using nlohmann::json;
using views::textOf;

// A missing amount becomes an empty field, whereas an amount of 0 is still written out.
std::string amountText(const std::optional<std::int64_t>& cents, const Formatter& formatter) {
  return cents ? formatter.amountForEditing(*cents) : std::string();
}

// An amount typed in an optional field: nothing for blank, the cents, or the
// sentence at the field.
template <class Input>
std::optional<std::optional<std::int64_t>> optionalAmountIn(views::FormCheck<Input>& check, const json& form,
                                                            const char* key, const std::string& refusal) {
  // Trimming first makes a field with only spaces count as blank.
  const OptionalAmount amount = parseOptionalAmount(texts::trim(textOf(form, key)));
  // The outer optional is filled and the inner one empty: the field was read and holds no amount.
  // A bare nullopt would mean refused, so the two returns must not be swapped.
  if (amount.blank()) return std::optional<std::int64_t>();
  // An amount that can be read but lies above the limit gets the same refusal as one that can't.
  if (amount.invalid() || amount.cents > kMaxExactCents) {
    check.fail(key, refusal);
    return std::nullopt;
  }
  return std::optional<std::int64_t>(amount.cents);
}

// Keeps the order of kPriorities, so that table decides how the choices are listed.
json priorityChoices() {
  json out = json::array();
  for (const Label& p : kPriorities) out.push_back({{"value", p.key}, {"label", p.label}});
  return out;
}

}  // namespace

// Without a wish every field starts empty except the priority, which is medium. A saved amount of
// 0 is shown as an empty field, which the check reads as 0 again.
json wishEditor(const Wish* wish, const Formatter& formatter) {
  const json form = {{"name", wish ? wish->name : ""},
                     {"price", wish ? amountText(wish->priceCents, formatter) : ""},
                     {"priority", wish ? wish->priority : "medium"},
                     {"category", wish ? wish->category : ""},
                     {"link", wish ? wish->link : ""},
                     {"saving", wish && wish->saving},
                     {"saved", wish && wish->savedCents > 0 ? formatter.amountForEditing(wish->savedCents) : ""},
                     {"notes", wish ? wish->notes : ""}};
  return {{"title", wish ? "Edit wish" : "New wish"},
          {"submitLabel", wish ? "Save" : "Add to wishlist"},
          {"wishId", wish ? json(wish->id) : json(nullptr)},
          {"priorities", priorityChoices()},
          {"form", form}};
}

WishCheck checkWishForm(const json& form, const Wish* wish, const Formatter& formatter) {
  WishCheck check;
  WishInput input;
  input.name = textOf(form, "name");
  input.link = textOf(form, "link");
  input.priority = textOf(form, "priority");
  input.category = textOf(form, "category");
  input.notes = textOf(form, "notes");
  input.saving = views::flagOf(form, "saving", false);
  // Gathers only values that could be read. A refused price or saved amount is left out, so the
  // draft below is not checked against it.
  json changes = {{"name", input.name},         {"link", input.link},   {"priority", input.priority},
                  {"category", input.category}, {"notes", input.notes}, {"saving", input.saving}};
  const std::string priceRefusal = "Enter the price like " + formatter.amountForEditing(34900) + ", or leave it empty.";
  // True for a blank price as well, which is then written as null and so clears an earlier price
  // on editing. For 349,00 both the input and the changes get 34900.
  if (const auto price = optionalAmountIn(check, form, "price", priceRefusal)) {
    input.priceCents = *price;
    changes["priceCents"] = *price ? json(**price) : json(nullptr);
  }
  // The saved amount counts only while saving is on; empty means nothing saved yet.
  if (input.saving) {
    const std::string savedRefusal = "Enter the saved amount like " + formatter.amountForEditing(5000) + ".";
    if (const auto saved = optionalAmountIn(check, form, "saved", savedRefusal)) {
      input.savedCents = saved->value_or(0);
      changes["savedCents"] = input.savedCents;
    }
  }
  // The record's keys differ from the form's here; the pairs bring a refusal of priceCents to the
  // price field.
  const std::initializer_list<views::FieldName> names = {{"priceCents", "price"}, {"savedCents", "saved"}};
  // A new wish has no record to merge into yet. This stand-by gives the draft an id and a date for
  // the check only; the store makes the real ones on saving.
  Wish blank;
  blank.id = "draft";
  blank.addedOn = formatter.todayIso();
  const auto draft = views::checkDraft(check, wishSchema(), wish ? *wish : blank, changes, wishInputKeys(), names);
  if (draft) {
    // Takes the name as the record's rules left it rather than as typed.
    input.name = draft->name;
    check.accept(std::move(input));
  }
  return check;
}

// Proposes today, the wish's price as the amount paid, and a ticked warranty. A wish without a
// price leaves the amount empty.
json boughtEditor(const Wish& wish, const Formatter& formatter) {
  return {{"title", "Bought " + wish.name},
          {"description", "Logs the purchase and moves it to Bought."},
          {"submitLabel", "Mark as bought"},
          {"wishId", wish.id},
          {"form",
           {{"date", formatter.todayIso()},
            {"paid", amountText(wish.priceCents, formatter)},
            {"store", wish.store},
            {"warranty", true}}}};
}

BoughtCheck checkBoughtForm(const json& form, const Wish& wish, const Formatter& formatter) {
  BoughtCheck check;
  Purchase purchase;
  purchase.boughtOn = texts::trim(textOf(form, "date"));
  purchase.store = textOf(form, "store");
  purchase.warranty = views::flagOf(form, "warranty", true);
  // A refusal doesn't end the check, so a wrong amount is reported along with a wrong date.
  if (!texts::isIsoDate(purchase.boughtOn)) check.fail("date", "Pick the date.");
  const std::string paidRefusal = "Enter the amount like " + formatter.amountForEditing(34900) + ", or leave it empty.";
  const auto paid = optionalAmountIn(check, form, "paid", paidRefusal);
  // A blank amount is accepted and leaves the purchase without one.
  if (paid) purchase.paidCents = *paid;
  json changes = {{"store", purchase.store}};
  // Only the shop goes through the record's rules; the date and the amount were checked above.
  const auto draft = views::checkDraft(check, wishSchema(), wish, changes, {"store"});
  if (draft) {
    // The draft's text is the tidied one: " Fietsshop " becomes "Fietsshop".
    purchase.store = draft->store;
    check.accept(std::move(purchase));
  }
  return check;
}

// Meant for a wish that has been marked as bought, since the shop and the date come from the
// purchase; without a date the field starts empty. The keys are those of the vault's own form.
json warrantyPreset(const Wish& wish) {
  return {{"kind", "warranty"},
          {"title", wish.name + " warranty"},
          {"issuer", wish.store},
          {"issueDate", wish.boughtOn.value_or("")}};
}

}  // namespace quorbit::wishlist
