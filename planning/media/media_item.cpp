/*
 * Holds the rules for the library's records: one schema each for highlights, media items and
 * reading goals, plus the lookups that turn kind and status keys into words. mediaSchema builds on
 * the others here, using highlightSchema for its nested list and mediaTags for its tags. Each
 * schema is built on the first call and the same object is returned from then on. Forms, highlight
 * edits and restores use these schemas, so a limit changed here reaches them all.
 */
#include "planning/media/media_item.hpp"

#include "core/stores/fields.hpp"
#include "core/stores/record_conventions.hpp"
#include "core/text/formats.hpp"
#include "core/text/tags.hpp"

namespace quorbit::media {
namespace {

// Checks the shape only: "2024" and "0000" pass, "24" and "2024 " don't. readingGoalOf turns these
// ids into numbers and relies on them being digits.
bool isYear(std::string_view id) {
  if (id.size() != 4) return false;
  for (char c : id)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

const Kind& kindOf(std::string_view key) {
  for (const Kind& kind : kKinds)
    if (kind.key == key) return kind;
  // The fallback is whatever row stands first in kKinds, so book has to stay first.
  return kKinds[0];
}

// Done and abandoned read the same for every kind, so they are settled before the kind is looked
// at. After that, any status other than want gets the in-progress words.
std::string statusLabel(std::string_view status, std::string_view kind) {
  if (status == "done") return "Done";
  if (status == "abandoned") return "Abandoned";
  const bool want = status == "want";
  if (kind == "book") return want ? "Want to read" : "Reading";
  if (kind == "podcast") return want ? "Want to listen" : "Listening";
  if (kind == "film" || kind == "series") return want ? "Want to watch" : "Watching";
  return want ? "Want" : "In progress";
}

// Only want is shortened: "Want to read" becomes "Want", while "Reading" stays.
std::string shortStatusLabel(std::string_view status, std::string_view kind) {
  return status == "want" ? "Want" : statusLabel(status, kind);
}

std::vector<std::string> mediaTags(const std::vector<std::string>& tags) {
  return texts::normalizeTags(tags, {.maxChars = kTagMax});
}

const stores::Schema<Highlight>& highlightSchema() {
  using namespace stores::fields;
  static const stores::Schema<Highlight> schema{
      "highlight",
      {
          text("id", &Highlight::id).generated(stores::newId),
          text("text", &Highlight::text)
              .trim()
              .required("A highlight needs some text.")
              .maxLength(kHighlightMax, "Keep the highlight under 5,000 characters."),
          text("location", &Highlight::location).trim().maxLength(kLocationMax, "Keep this under 60 characters."),
          timestamp("createdAt", &Highlight::createdAt),
      }};
  return schema;
}

const stores::Schema<MediaItem>& mediaSchema() {
  using namespace stores::fields;
  // Each date is checked alone here; that the finish is not before the start is checkItemForm's
  // rule. The messages spell the limits out, so a change to kTitleMax or another limit needs its
  // message changed too.
  static const auto schema = stores::Schema<MediaItem>{
      "item",
      &MediaItem::id,
      {
          oneOf("kind", &MediaItem::kind, {"book", "film", "series", "podcast"}),
          text("title", &MediaItem::title)
              .trim()
              .required("Give it a title.")
              .maxLength(kTitleMax, "Keep the title under 200 characters."),
          text("creator", &MediaItem::creator).trim().maxLength(kCreatorMax, "Keep this under 120 characters."),
          oneOf("status", &MediaItem::status, {"want", "inProgress", "done", "abandoned"}),
          optionalInteger("rating", &MediaItem::rating).min(1).max(5),
          optionalText("startedOn", &MediaItem::startedOn).date("Pick a valid start date."),
          optionalText("finishedOn", &MediaItem::finishedOn).date("Pick a valid finish date."),
          text("notes", &MediaItem::notes).maxLength(kNotesMax, "Notes are too long (max 20,000 characters)."),
          objectList("highlights", &MediaItem::highlights, highlightSchema()).dropInvalid(),
          stores::ValueListField<MediaItem, std::string>("tags", &MediaItem::tags).normalizeWith(&mediaTags),
          timestamp("createdAt", &MediaItem::createdAt),
          timestamp("updatedAt", &MediaItem::updatedAt),
      }};
  return schema;
}

const stores::Schema<ReadingGoal>& readingGoalSchema() {
  using namespace stores::fields;
  // The default of 12 also stands in ReadingGoal, ReadingGoalInput and readingGoalEditor; change
  // them together.
  static const auto schema = stores::Schema<ReadingGoal>{
      "reading goal",
      &ReadingGoal::id,
      {
          integer("target", &ReadingGoal::target).min(1).max(kTargetMax).defaultValue(12),
          optionalText("goalId", &ReadingGoal::goalId),
          timestamp("createdAt", &ReadingGoal::createdAt),
          timestamp("updatedAt", &ReadingGoal::updatedAt),
      }}.rule([](ReadingGoal& goal, stores::Problem& problem) {
    // One record per year: any other id is not a reading goal.
    if (isYear(goal.id)) return true;
    problem.message = "A reading goal belongs to a year.";
    return false;
  });
  return schema;
}

const std::vector<std::string_view>& mediaInputKeys() {
  // The id, the highlights and both timestamps are left out, so an ordinary update is not meant to
  // touch them. Highlights have their own store methods.
  static const std::vector<std::string_view> keys = {"kind",      "title",      "creator", "status", "rating",
                                                     "startedOn", "finishedOn", "notes",   "tags"};
  return keys;
}

}  // namespace quorbit::media
