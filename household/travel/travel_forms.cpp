/*
 * Turns travel records into the JSON a dialog starts from, and the typed form back into a checked
 * record. Each editor function fills its fields from the record or, without one, from defaults,
 * and the matching check function reads the same field names, so the two must change together. A
 * check converts amounts, times and item text itself, lets the schema judge the resulting draft,
 * then adds its own failures for text it could not convert. Nothing is stored here; callers save
 * the input the check accepted.
 */
#include "household/travel/travel_forms.hpp"

#include "core/dates/calendar_date.hpp"
#include "core/settings/amount.hpp"
#include "core/settings/time_of_day.hpp"
#include "core/text/unicode.hpp"
#include "core/views/form_values.hpp"
#include "household/travel/template_text.hpp"

namespace quorbit::travel {
namespace {

using nlohmann::json;
using views::textOrNumberOf;

// An optional field left blank must become null, since an empty string would count as a value.
json orNull(const std::string& text) { return text.empty() ? json(nullptr) : json(text); }

// Every record field the dialogs fill answers at the dialog's one line.
const std::initializer_list<views::FieldName> kAtTheTop = {
    {"name", kProblemField},       {"destination", kProblemField}, {"startDate", kProblemField},
    {"endDate", kProblemField},    {"status", kProblemField},      {"budgetCents", kProblemField},
    {"categoryId", kProblemField}, {"notes", kProblemField},       {"kind", kProblemField},
    {"title", kProblemField},      {"date", kProblemField},        {"time", kProblemField},
    {"endTime", kProblemField},    {"location", kProblemField},    {"confirmation", kProblemField},
    {"costCents", kProblemField},  {"tripId", kProblemField},      {"items", kProblemField}};

}  // namespace

// ---- trip ----

json tripEditor(const TravelContext& context, const Trip* trip) {
  // The choices carry the stored key as value and the label as text, so the form sends back a key.
  json statuses = json::array();
  for (const Label& s : kStatuses) statuses.push_back({{"value", s.key}, {"label", s.label}});
  // None carries an empty value, which the check stores as null unless a category with that id is
  // found.
  json categories = json::array({{{"value", ""}, {"label", "None"}}});
  for (const bills::Category& c : context.finance().categories())
    categories.push_back({{"value", c.id}, {"label", c.name}});
  const Formatter& f = context.formatter();
  // A new trip starts 30 days from today and ends on day 33: with today at 2027-01-01 that is
  // 2027-01-31 to 2027-02-03. A category that no longer exists falls back to the None row. A
  // budget of zero is still shown, because only an absent one leaves the field empty.
  const json form = {
      {"name", trip ? trip->name : ""},
      {"destination", trip ? trip->destination : ""},
      {"startDate", trip ? trip->startDate : addDays(context.today(), 30)},
      {"endDate", trip ? trip->endDate : addDays(context.today(), 33)},
      {"status", trip ? trip->status : "planning"},
      {"budget", trip && trip->budgetCents ? f.amountForEditing(*trip->budgetCents) : ""},
      {"categoryId",
       trip && trip->categoryId && context.finance().findCategory(*trip->categoryId) ? *trip->categoryId : ""},
      {"notes", trip ? trip->notes : ""}};
  return {{"title", trip ? "Edit trip" : "New trip"},
          {"description", trip ? json(nullptr)
                               : json("A pre-trip checklist is added for you. Pick a packing template on the trip "
                                      "page.")},
          {"submitLabel", trip ? "Save" : "Create trip"},
          {"tripId", trip ? json(trip->id) : json(nullptr)},
          {"statuses", std::move(statuses)},
          {"categories", std::move(categories)},
          {"spendingHint", "Spending = your bookings plus payments in that Finance category during the trip."},
          {"budgetPlaceholder", f.amountForEditing(0)},
          {"form", form}};
}

// Builds the changes from the typed fields, has the schema check them, and adds the budget failure
// on its own. Pass the stored trip when editing and null for a new one.
views::FormCheck<Trip> checkTripForm(const TravelContext& context, const json& form, const Trip* trip) {
  views::FormCheck<Trip> check;
  const std::string categoryId = textOrNumberOf(form, "categoryId");
  // The budget starts as null and an unknown category id becomes null, so neither reaches the
  // schema as unusable text.
  json changes = {{"name", textOrNumberOf(form, "name")},
                  {"destination", textOrNumberOf(form, "destination")},
                  {"startDate", textOrNumberOf(form, "startDate")},
                  {"endDate", textOrNumberOf(form, "endDate")},
                  {"status", textOrNumberOf(form, "status")},
                  {"budgetCents", nullptr},
                  {"categoryId", context.finance().findCategory(categoryId) ? json(categoryId) : json(nullptr)},
                  {"notes", textOrNumberOf(form, "notes")}};
  // The amount is parsed before the schema check, because the record holds cents while the form
  // holds text in the user's notation.
  const OptionalAmount budget = parseOptionalAmount(textOrNumberOf(form, "budget"));
  if (budget.valid()) changes["budgetCents"] = budget.cents;
  // An edit is checked with the stored trip as its base, a new trip from the changes alone. Both
  // limit the fields to the trip's input keys and send problems to the dialog's one line.
  const auto draft = trip ? views::checkDraft(check, tripSchema(), *trip, changes, tripInputKeys(), kAtTheTop)
                          : views::checkNewDraft(check, tripSchema(), changes, tripInputKeys(), kAtTheTop);
  // The schema saw null for an unreadable budget and could not object, so without this the typed
  // text would be dropped silently.
  if (budget.invalid()) check.fail(kProblemField, "Enter the budget like 1200, or leave it empty.");
  if (draft) check.accept(*draft);
  return check;
}

// Returns the end date unchanged while either date is unreadable, so half-typed input is not
// overwritten, and also when the end is still on or after the start. ISO dates sort as text in
// date order, which is why comparing the strings is enough.
std::string followedEndDate(const std::string& previousStart, const std::string& start, const std::string& end) {
  if (!parseIsoDate(start) || !parseIsoDate(end) || start <= end) return end;
  // Moving the start from 2027-03-01 to 2027-03-10 with an end of 2027-03-05 gives a length of 4
  // and a new end of 2027-03-14. If the previous start is unreadable or lay after the end, the
  // length is 0 and the trip ends on its start day.
  const auto length = daysBetween(previousStart, end);
  return addDays(start, length && *length > 0 ? *length : 0);
}

// ---- booking ----

namespace {

// Kinds without an example of their own get an empty placeholder.
std::string_view namePlaceholder(std::string_view kind) {
  if (kind == "flight") return "e.g. KL1691 Amsterdam → Lisbon";
  if (kind == "hotel") return "e.g. Casa do Bairro";
  return "";
}

// Hotel and car have their own word for the end; other kinds share the general label.
std::string_view endLabel(std::string_view kind) {
  if (kind == "hotel") return "Check-out";
  if (kind == "car") return "Return";
  return "Ends / arrives";
}

}  // namespace

// Sends each kind with its own placeholder and end label, so the dialog can switch texts when the
// kind changes without asking again.
json bookingEditor(const TravelContext& context, const Trip& trip, const Booking* b) {
  json kinds = json::array();
  for (const Label& k : kBookingKinds)
    kinds.push_back({{"value", k.key},
                     {"label", k.label},
                     {"namePlaceholder", namePlaceholder(k.key)},
                     {"endLabel", endLabel(k.key)}});
  const Formatter& f = context.formatter();
  // A new booking starts as a flight on the trip's first day. A cost of zero is shown as an empty
  // field, which matches the check, where the cost starts at zero.
  const json form = {{"kind", b ? b->kind : "flight"},
                     {"title", b ? b->title : ""},
                     {"date", b ? b->date : trip.startDate},
                     {"time", b && b->time ? *b->time : ""},
                     {"endDate", b && b->endDate ? *b->endDate : ""},
                     {"endTime", b && b->endTime ? *b->endTime : ""},
                     {"location", b ? b->location : ""},
                     {"cost", b && b->costCents > 0 ? f.amountForEditing(b->costCents) : ""},
                     {"confirmation", b ? b->confirmation : ""},
                     {"notes", b ? b->notes : ""}};
  return {{"title", b ? "Edit booking" : "New booking"},
          {"description", "Shown on the day-by-day itinerary and in the calendar export."},
          {"submitLabel", b ? "Save" : "Add booking"},
          {"tripId", trip.id},
          {"bookingId", b ? json(b->id) : json(nullptr)},
          {"kinds", std::move(kinds)},
          {"costPlaceholder", f.amountForEditing(0)},
          {"filesLabel", "Tickets and vouchers"},
          {"filesAddLabel", "Attach ticket or PDF"},
          {"filesLater", "You can attach tickets and vouchers after adding it."},
          {"form", form}};
}

// The same check serves new and edited bookings: it takes no stored booking and builds the draft
// from the form and the trip id alone.
views::FormCheck<Booking> checkBookingForm(const json& form, const std::string& tripId) {
  views::FormCheck<Booking> check;
  bool badTime = false;
  // Blank text means no time. Unreadable text also gives null but sets the flag, which both time
  // fields share, so two bad times lead to one message.
  const auto timeOf = [&](const char* key) -> json {
    const std::string typed = texts::trim(textOrNumberOf(form, key));
    if (typed.empty()) return nullptr;
    if (const auto time = parseTimeOfDay(typed)) return *time;
    badTime = true;
    return nullptr;
  };
  json changes = {{"tripId", tripId},
                  {"kind", textOrNumberOf(form, "kind")},
                  {"title", textOrNumberOf(form, "title")},
                  {"date", textOrNumberOf(form, "date")},
                  {"time", timeOf("time")},
                  {"endDate", orNull(texts::trim(textOrNumberOf(form, "endDate")))},
                  {"endTime", timeOf("endTime")},
                  {"location", textOrNumberOf(form, "location")},
                  {"confirmation", textOrNumberOf(form, "confirmation")},
                  {"costCents", 0},
                  {"notes", textOrNumberOf(form, "notes")}};
  // The cost stays at the zero set above unless the text is a valid amount.
  const OptionalAmount cost = parseOptionalAmount(textOrNumberOf(form, "cost"));
  if (cost.valid()) changes["costCents"] = cost.cents;
  // The form carries no files, so the attachment key is taken out of the checked fields;
  // attachments have their own request.
  std::vector<std::string_view> keys = bookingInputKeys();
  std::erase(keys, "attachmentIds");
  const auto draft = views::checkNewDraft(check, bookingSchema(), changes, keys, kAtTheTop);
  if (cost.invalid()) check.fail(kProblemField, "Enter the cost like 189,00, or leave it empty.");
  // Reported here because the schema was given null for the bad time and would take it as left
  // empty.
  if (badTime) check.fail(kProblemField, "Enter times like 07:15.");
  if (draft) check.accept(*draft);
  return check;
}

// ---- packing template ----

json templateEditor(const PackingTemplate* from) {
  // The note warns about the first stored item that its own text form would not reproduce; it
  // stays null for a new template or when the items all survive the round trip.
  json note = nullptr;
  if (from)
    if (const auto item = firstItemThatChanges(from->items))
      note =
          "“" + item->text + "” would read differently from this text, so it stays as it is unless you edit the items.";
  return {{"title", from ? "Edit packing template" : "New packing template"},
          {"description", "One item per line. A line ending with a colon starts a section, like “Clothes:”."},
          {"submitLabel", from ? "Save" : "Create template"},
          {"templateId", from ? json(from->id) : json(nullptr)},
          {"itemsPlaceholder", "Essentials:\nPassport\nChargers\n\nClothes:"},
          {"itemsNote", std::move(note)},
          {"form", {{"name", from ? from->name : ""}, {"items", from ? templateText(from->items) : ""}}}};
}

// The typed text decides where the items come from, the schema checks them with the name, and the
// result carries just these two values.
views::FormCheck<TemplateInput> checkTemplateForm(const json& form, const PackingTemplate* from) {
  views::FormCheck<TemplateInput> check;
  const std::string text = textOrNumberOf(form, "items");
  // Unchanged text keeps the items as stored, even those that would not read back the same.
  std::vector<TemplateItem> items = from && text == templateText(from->items) ? from->items : readTemplateText(text);
  // A new template needs some id for the draft. This one goes no further, because the accepted
  // input has no id.
  PackingTemplate draft = from ? *from : PackingTemplate{};
  if (!from) draft.id = "draft";
  json itemsJson = json::array();
  for (const TemplateItem& item : items) itemsJson.push_back({{"text", item.text}, {"section", item.section}});
  const auto checked =
      views::checkDraft(check, templateSchema(), std::move(draft),
                        {{"name", textOrNumberOf(form, "name")}, {"items", itemsJson}}, {"name", "items"}, kAtTheTop);
  // Tested on the item list itself, so text that yields no items gets this sentence.
  if (items.empty()) check.fail(kProblemField, "Add at least one item.");
  // The name comes from the checked draft, while the items are the list chosen above, so untouched
  // items are passed on exactly as stored.
  if (checked) check.accept({checked->name, std::move(items)});
  return check;
}

}  // namespace quorbit::travel
