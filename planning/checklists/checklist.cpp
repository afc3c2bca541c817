/*
 * Declares how checklist templates and runs are checked, field by field, as one schema per record
 * type. The schemas nest from the inside out: a template's schema asks for the section schema,
 * which asks for the item schema, and a run follows the same path through its own section and item
 * types. Each accessor builds its schema on the first call and returns a reference to that same
 * object from then on, so callers share it. Limits and the default color come from the constants
 * in the header, and the messages repeat those limits in words.
 */
#include "planning/checklists/checklist.hpp"

#include "core/stores/fields.hpp"
#include "core/stores/record_conventions.hpp"
#include "core/text/formats.hpp"

namespace quorbit::checklists {
namespace {

// Compares the exact text, case included: "#34C759" is in the palette, "#34c759" is not.
bool isChecklistColor(std::string_view text) {
  for (auto color : kColors)
    if (color == text) return true;
  return false;
}

// The text has no required rule because an item may be blank while a template is edited;
// runFromTemplate leaves blank items out later.
const stores::Schema<TemplateItem>& templateItemSchema() {
  using namespace stores::fields;
  static const stores::Schema<TemplateItem> schema{
      "item",
      {
          text("id", &TemplateItem::id).generated(stores::newId),
          text("text", &TemplateItem::text).maxLength(kItemTextMax, "Keep an item under 300 characters."),
      }};
  return schema;
}

// Adds the tick and its time to what a template item has. doneAt is optional, as an item that is
// not done need not have one.
const stores::Schema<RunItem>& runItemSchema() {
  using namespace stores::fields;
  static const stores::Schema<RunItem> schema{
      "item",
      {
          text("id", &RunItem::id).generated(stores::newId),
          text("text", &RunItem::text).maxLength(kItemTextMax, "Keep an item under 300 characters."),
          boolean("done", &RunItem::done),
          optionalText("doneAt", &RunItem::doneAt).timestamp(),
      }};
  return schema;
}

// The title is trimmed but not required, since a section without a heading is allowed.
const stores::Schema<RunSection>& runSectionSchema() {
  using namespace stores::fields;
  static const stores::Schema<RunSection> schema{
      "section",
      {
          text("id", &RunSection::id).generated(stores::newId),
          text("title", &RunSection::title)
              .trim()
              .maxLength(kSectionTitleMax, "Keep a section name under 120 characters."),
          objectList("items", &RunSection::items, runItemSchema()).dropInvalid(),
      }};
  return schema;
}

// The constant is a string_view, so this makes the std::string that the color rules take. Both
// record types use it, which keeps their default the same.
std::string colorText() { return std::string(kDefaultColor); }

}  // namespace

const stores::Schema<TemplateSection>& templateSectionSchema() {
  using namespace stores::fields;
  static const stores::Schema<TemplateSection> schema{
      "section",
      {
          text("id", &TemplateSection::id).generated(stores::newId),
          text("title", &TemplateSection::title)
              .trim()
              .maxLength(kSectionTitleMax, "Keep a section name under 120 characters."),
          objectList("items", &TemplateSection::items, templateItemSchema()).dropInvalid(),
      }};
  return schema;
}

// occurrence starts at 1 and may not go below it: it is the number of the run due on nextDate, and
// scheduleEnded compares it with the end count. With a count of 3, a value of 4 means finished.
const stores::Schema<Schedule>& scheduleSchema() {
  using namespace stores::fields;
  static const stores::Schema<Schedule> schema{
      "schedule",
      {
          object("recurrence", &Schedule::recurrence, tasks::recurrenceSchema()),
          text("nextDate", &Schedule::nextDate).required("Pick a start date.").date("Pick a start date."),
          integer("occurrence", &Schedule::occurrence).defaultValue(1).fallback(1).min(1),
          boolean("paused", &Schedule::paused),
      }};
  return schema;
}

// Colors must come from the palette here, while runSchema accepts any hex color. A new color added
// to kColors is accepted without a change to this schema.
const stores::Schema<ChecklistTemplate>& templateSchema() {
  using namespace stores::fields;
  static const stores::Schema<ChecklistTemplate> schema{
      "checklist template",
      &ChecklistTemplate::id,
      {
          text("name", &ChecklistTemplate::name)
              .trim()
              .required("Give the checklist a name.")
              .maxLength(kNameMax, "Keep the name under 120 characters."),
          text("description", &ChecklistTemplate::description)
              .maxLength(kDescriptionMax, "Keep the description under 2,000 characters."),
          text("color", &ChecklistTemplate::color)
              .format(isChecklistColor)
              .fallback(colorText())
              .defaultValue(colorText()),
          objectList("sections", &ChecklistTemplate::sections, templateSectionSchema()).dropInvalid(),
          optionalObject("schedule", &ChecklistTemplate::schedule, scheduleSchema()).dropInvalid(),
          number("order", &ChecklistTemplate::order),
          timestamp("createdAt", &ChecklistTemplate::createdAt),
          timestamp("updatedAt", &ChecklistTemplate::updatedAt),
      }};
  return schema;
}

// status takes just the two words that isOpen relies on: "open" counts as open, anything else as
// finished. templateId and scheduledFor are optional, so a run can stand without a template or a
// due date.
const stores::Schema<ChecklistRun>& runSchema() {
  using namespace stores::fields;
  static const stores::Schema<ChecklistRun> schema{
      "checklist",
      &ChecklistRun::id,
      {
          optionalText("templateId", &ChecklistRun::templateId),
          text("name", &ChecklistRun::name)
              .trim()
              .required("Give the checklist a name.")
              .maxLength(kNameMax, "Keep the name under 120 characters."),
          text("color", &ChecklistRun::color).format(texts::isHexColor).fallback(colorText()).defaultValue(colorText()),
          objectList("sections", &ChecklistRun::sections, runSectionSchema()).dropInvalid(),
          oneOf("status", &ChecklistRun::status, {"open", "done"}),
          optionalText("scheduledFor", &ChecklistRun::scheduledFor).date(),
          text("note", &ChecklistRun::note).maxLength(kNoteMax, "Keep the note under 5,000 characters."),
          timestamp("startedAt", &ChecklistRun::startedAt),
          optionalText("completedAt", &ChecklistRun::completedAt).timestamp(),
          timestamp("createdAt", &ChecklistRun::createdAt),
          timestamp("updatedAt", &ChecklistRun::updatedAt),
      }};
  return schema;
}

// id, order and the two timestamps are left out of the list. The views point at string literals,
// so they stay valid for the whole program.
const std::vector<std::string_view>& templateInputKeys() {
  static const std::vector<std::string_view> keys = {"name", "description", "color", "sections", "schedule"};
  return keys;
}

}  // namespace quorbit::checklists
