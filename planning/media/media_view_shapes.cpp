/*
 * Builds the table that pairs the name of each media answer with the shape of its JSON. Small
 * functions describe the parts, and larger ones put these together into whole pages, so a badge, a
 * choice or the goal card looks the same wherever it appears. The page shapes follow, key by key,
 * the objects that media_views.cpp builds. A key that is added, renamed or allowed to be null
 * there has to change here as well. viewShapes gathers everything into one table on its first call
 * and hands out that same table afterwards.
 */
#include "planning/media/media_view_shapes.hpp"

#include "core/views/answers.hpp"

namespace quorbit::media {
namespace {

using namespace views;

// One entry of a pick list: the value goes back in a filter or form, the label is shown. The
// filter lists, the item page's statuses and the goal picker share it, and a card's status uses it
// for the single current value.
Shape choiceShape() { return object({{"value", text()}, {"label", text()}}); }

// Carries the same three keys that kindJson fills. None of them is nullable, so a kind without a
// colour would not fit.
Shape kindShape() { return object({{"key", text()}, {"label", text()}, {"color", text()}}).named("MediaKindBadge"); }

// Exactly one of "empty" and "progress" is filled by goalCard, and "linked" can be filled only
// beside "progress". The shape cannot express that link between the keys; it merely lets each be
// null, so goalCard has to keep the rule.
Shape goalCardShape() {
  return object({{"year", integer()},
                 {"editLabel", text()},
                 {"empty", object({{"text", text()}, {"action", text()}}).orNull()},
                 {"progress", object({{"heading", text()},
                                      {"line", text()},
                                      {"behind", boolean()},
                                      {"percent", integer()},
                                      {"barLabel", text()},
                                      {"barText", text()}})
                                  .orNull()},
                 {"linked", object({{"label", text()},
                                    {"id", text()},
                                    {"title", text()},
                                    {"to", text()},
                                    {"achieved", boolean()},
                                    {"canMark", boolean()},
                                    {"markLabel", text()}})
                                .orNull()}})
      .named("ReadingGoalCard");
}

// Echoes the filter an answer was made for, and is always complete. With no tag chosen, "tag" is
// still a text here, while "activeTag" among the filters turns null.
Shape filterStateShape() {
  return object({{"kind", text()}, {"status", text()}, {"tag", text()}, {"query", text()}, {"sort", text()}})
      .named("MediaFilter");
}

Shape libraryShape() {
  // An unrated item has null "stars", but "dateLine" and "highlights" are plain texts that become
  // empty when there is nothing to say. Changing either to null in cardJson would need orNull
  // here.
  const Shape card = object({{"id", text()},
                             {"to", text()},
                             {"name", text()},
                             {"kind", kindShape()},
                             {"title", text()},
                             {"creator", text()},
                             {"status", choiceShape()},
                             {"stars", object({{"value", integer()}, {"label", text()}}).orNull()},
                             {"dateLine", text()},
                             {"highlights", text()},
                             {"tags", listOf(text())}})
                         .named("MediaCard");
  // Two parts may be null: "tags" when the library has no tags to offer, and "activeTag" when the
  // filter names none. The status chips differ from the other choices by carrying a count.
  const Shape filters = object(
      {{"kinds", object({{"label", text()}, {"choices", listOf(choiceShape())}})},
       {"statuses", object({{"label", text()},
                            {"chips", listOf(object({{"value", text()}, {"label", text()}, {"count", integer()}}))}})},
       {"search", object({{"label", text()}, {"placeholder", text()}})},
       {"tags", object({{"label", text()}, {"choices", listOf(choiceShape())}}).orNull()},
       {"activeTag", object({{"tag", text()}, {"label", text()}, {"removeLabel", text()}}).orNull()},
       {"sorts", object({{"label", text()}, {"choices", listOf(choiceShape())}})}});
  // "empty" and "noMatch" are never both filled: the first means the library holds no items, the
  // second that it holds some but the filter keeps none. "shownCards" is the length of "cards",
  // while "total" counts what the filter kept before the limit was applied.
  return object({{"title", text()},
                 {"subtitle", text().orNull()},
                 {"add", object({{"label", text()}, {"name", text()}})},
                 {"goal", goalCardShape()},
                 {"empty", object({{"title", text()},
                                   {"text", text()},
                                   {"action", text()},
                                   {"buttons", listOf(object({{"kind", text()}, {"label", text()}}))}})
                               .orNull()},
                 {"filters", filters},
                 {"filter", filterStateShape()},
                 {"canClear", boolean()},
                 {"shownCards", integer()},
                 {"total", integer()},
                 {"cards", listOf(card)},
                 {"noMatch", object({{"title", text()}, {"text", text()}, {"clear", text().orNull()}}).orNull()}});
}

Shape itemPageShape() {
  // In "rating", a missing value is null but its "text" is then empty, since only the value is
  // nullable. The "max" numbers send the length limits along with the fields they apply to.
  const Shape detail =
      object({{"id", text()},
              {"kind", kindShape()},
              {"title", text()},
              {"creator", text()},
              {"menuLabel", text()},
              {"status", object({{"label", text()}, {"value", text()}, {"choices", listOf(choiceShape())}})},
              {"rating",
               object({{"label", text()},
                       {"value", integer().orNull()},
                       {"text", text()},
                       {"stars",
                        listOf(object(
                            {{"value", integer()}, {"label", text()}, {"on", boolean()}, {"chosen", boolean()}}))}})},
              {"dateLine", text()},
              {"editDates", text()},
              {"tags", listOf(object({{"tag", text()}, {"label", text()}, {"name", text()}}))},
              {"notes", object({{"label", text()}, {"value", text()}, {"max", integer()}, {"placeholder", text()}})},
              {"highlights", object({{"title", text()},
                                     {"empty", text()},
                                     {"rows", listOf(object({{"id", text()}, {"text", text()}, {"location", text()}})
                                                         .named("MediaHighlight"))},
                                     {"textLabel", text()},
                                     {"textMax", integer()},
                                     {"locationLabel", text()},
                                     {"locationPlaceholder", text()},
                                     {"locationMax", integer()}})}})
          .named("MediaDetail");
  // itemPage fills one of the two keys and sets the other to null, so a reader can test either
  // one.
  return object({{"notFound", object({{"title", text()}, {"text", text()}, {"action", text()}}).orNull()},
                 {"item", detail.orNull()}});
}

// Reuses the goal card but allows null for it, because dashboardCard leaves the card out when the
// year has no reading goal. The library page has no such case: it sends the card with its "empty"
// part instead.
Shape dashboardShape() {
  return object(
      {{"subtitle", text().orNull()},
       {"link", object({{"to", text()}, {"label", text()}}).orNull()},
       {"empty", object({{"text", text()}, {"action", text()}}).orNull()},
       {"goal", goalCardShape().orNull()},
       {"rows",
        listOf(object({{"id", text()}, {"to", text()}, {"kind", kindShape()}, {"title", text()}, {"line", text()}}))},
       {"more", text().orNull()},
       {"nothingInProgress", text().orNull()}});
}

// Shared by the editor and the form status answer, so a field added here reaches both. The rating
// is the one nullable field; both dates are texts, so null does not fit for a missing date.
Shape itemFormShape() {
  return object({{"kind", text()},
                 {"title", text()},
                 {"creator", text()},
                 {"status", text()},
                 {"rating", integer().orNull()},
                 {"startedOn", text()},
                 {"finishedOn", text()},
                 {"tags", listOf(text())},
                 {"notes", text()}})
      .named("MediaItemForm");
}

Shape itemEditorShape() {
  // Statuses are nested under each kind further down, so the labels and the date fields they call
  // for can differ from kind to kind. A null "finishLabel" means that the status has none.
  const Shape status =
      object({{"value", text()}, {"label", text()}, {"showsStart", boolean()}, {"finishLabel", text().orNull()}});
  return object(
      {{"title", text()},
       {"description", text()},
       {"submitLabel", text()},
       {"itemId", text().orNull()},
       {"kinds", listOf(object({{"value", text()},
                                {"label", text()},
                                {"creatorLabel", text()},
                                {"titlePlaceholder", text()},
                                {"statuses", listOf(status)}}))},
       {"tagSuggestions", listOf(text())},
       {"rating", object({{"label", text()}, {"stars", listOf(object({{"value", integer()}, {"label", text()}}))}})},
       {"notes", object({{"label", text()}, {"hint", text()}, {"placeholder", text()}}).orNull()},
       {"form", itemFormShape()}});
}

// Serves both form checks. "errors" is a map, so the shape fixes the type of its texts but not
// which keys may occur.
Shape checkShape() { return object({{"valid", boolean()}, {"errors", mapOf(text())}}); }

}  // namespace

const views::Answers& viewShapes() {
  // A function-local static is built once, on the first call, and C++ makes concurrent first calls
  // wait for it. The returned reference therefore stays good until the program shuts down.
  static const views::Answers answers = [] {
    // Shapes needed in one place are written inline; those with several uses, or of some length,
    // have a function above. Where an entry uses anyJson, as "before" in media.setStatus does, the
    // content is left undescribed, so a change to it will not show up here.
    return views::Answers{
        {"media.library", libraryShape()},
        {"media.item", itemPageShape()},
        {"media.dashboard", dashboardShape()},
        {"media.editor", itemEditorShape()},
        {"media.checkForm", checkShape()},
        {"media.formStatus", object({{"form", itemFormShape()}})},
        {"media.readingGoalEditor",
         object({{"title", text()},
                 {"description", text()},
                 {"submitLabel", text()},
                 {"year", integer()},
                 {"targetLabel", text()},
                 {"goalLabel", text()},
                 {"goals", listOf(choiceShape())},
                 {"goalHint", text()},
                 {"removeLabel", text().orNull()},
                 {"form", object({{"target", text()}, {"goalId", text()}}).named("ReadingGoalForm")}})},
        {"media.checkReadingGoal", checkShape()},
        {"media.deleteConfirmation", confirmation()},
        // operations
        {"media.saveForm", object({{"id", text()}, {"to", text()}, {"created", boolean()}, {"notice", text()}})},
        {"media.setStatus", object({{"notice", text()}, {"before", anyJson()}})},
        {"media.restoreStatus", notice()},
        {"media.setRating", done()},
        {"media.saveNotes", object({{"saved", literal(true)}})},
        {"media.saveHighlight", notice()},
        {"media.deleteHighlight", removedNotice(anyJson())},
        {"media.restoreHighlight", notice()},
        {"media.delete", removedNotice(anyJson())},
        {"media.restore", notice()},
        {"media.saveReadingGoal", notice()},
        {"media.removeReadingGoal", removedNotice(anyJson())},
        {"media.restoreReadingGoal", notice()}};
  }();
  return answers;
}

}  // namespace quorbit::media
