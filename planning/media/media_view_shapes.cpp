#include "planning/media/media_view_shapes.hpp"

#include "core/views/answers.hpp"

namespace quorbit::media {
namespace {

using namespace views;

Shape choice() { return object({{"value", text()}, {"label", text()}}); }

Shape kind() { return object({{"key", text()}, {"label", text()}, {"color", text()}}).named("MediaKindBadge"); }

Shape goalCard() {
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

Shape filterState() {
  return object({{"kind", text()}, {"status", text()}, {"tag", text()}, {"query", text()}, {"sort", text()}})
      .named("MediaFilter");
}

Shape library() {
  const Shape card = object({{"id", text()},
                             {"to", text()},
                             {"name", text()},
                             {"kind", kind()},
                             {"title", text()},
                             {"creator", text()},
                             {"status", choice()},
                             {"stars", object({{"value", integer()}, {"label", text()}}).orNull()},
                             {"dateLine", text()},
                             {"highlights", text()},
                             {"tags", listOf(text())}})
                         .named("MediaCard");
  const Shape filters = object(
      {{"kinds", object({{"label", text()}, {"choices", listOf(choice())}})},
       {"statuses", object({{"label", text()},
                            {"chips", listOf(object({{"value", text()}, {"label", text()}, {"count", integer()}}))}})},
       {"search", object({{"label", text()}, {"placeholder", text()}})},
       {"tags", object({{"label", text()}, {"choices", listOf(choice())}}).orNull()},
       {"activeTag", object({{"tag", text()}, {"label", text()}, {"removeLabel", text()}}).orNull()},
       {"sorts", object({{"label", text()}, {"choices", listOf(choice())}})}});
  return object({{"title", text()},
                 {"subtitle", text().orNull()},
                 {"add", object({{"label", text()}, {"name", text()}})},
                 {"goal", goalCard()},
                 {"empty", object({{"title", text()},
                                   {"text", text()},
                                   {"action", text()},
                                   {"buttons", listOf(object({{"kind", text()}, {"label", text()}}))}})
                               .orNull()},
                 {"filters", filters},
                 {"filter", filterState()},
                 {"canClear", boolean()},
                 {"cards", listOf(card)},
                 {"noMatch", object({{"title", text()}, {"text", text()}, {"clear", text().orNull()}}).orNull()}});
}

Shape itemPage() {
  const Shape detail = object(
      {{"id", text()},
       {"kind", kind()},
       {"title", text()},
       {"creator", text()},
       {"menuLabel", text()},
       {"status", object({{"label", text()}, {"value", text()}, {"choices", listOf(choice())}})},
       {"rating", object({{"label", text()},
                          {"value", integer().orNull()},
                          {"text", text()},
                          {"stars", listOf(object({{"value", integer()},
                                                   {"label", text()},
                                                   {"on", boolean()},
                                                   {"chosen", boolean()}}))}})},
       {"dateLine", text()},
       {"editDates", text()},
       {"tags", listOf(object({{"tag", text()}, {"label", text()}, {"name", text()}}))},
       {"notes", object({{"label", text()}, {"value", text()}, {"max", integer()}, {"placeholder", text()}})},
       {"highlights",
        object({{"title", text()},
                {"empty", text()},
                {"rows", listOf(object({{"id", text()}, {"text", text()}, {"location", text()}}).named("MediaHighlight"))},
                {"textLabel", text()},
                {"textMax", integer()},
                {"locationLabel", text()},
                {"locationPlaceholder", text()},
                {"locationMax", integer()}})}})
                           .named("MediaDetail");
  return object({{"notFound", object({{"title", text()}, {"text", text()}, {"action", text()}}).orNull()},
                 {"item", detail.orNull()}});
}

Shape dashboard() {
  return object({{"subtitle", text().orNull()},
                 {"link", object({{"to", text()}, {"label", text()}}).orNull()},
                 {"empty", object({{"text", text()}, {"action", text()}}).orNull()},
                 {"goal", goalCard().orNull()},
                 {"rows", listOf(object(
                              {{"id", text()}, {"to", text()}, {"kind", kind()}, {"title", text()}, {"line", text()}}))},
                 {"more", text().orNull()},
                 {"nothingInProgress", text().orNull()}});
}

Shape itemForm() {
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

Shape itemEditor() {
  const Shape status =
      object({{"value", text()}, {"label", text()}, {"showsStart", boolean()}, {"finishLabel", text().orNull()}});
  return object({{"title", text()},
                 {"description", text()},
                 {"submitLabel", text()},
                 {"itemId", text().orNull()},
                 {"kinds", listOf(object({{"value", text()},
                                          {"label", text()},
                                          {"creatorLabel", text()},
                                          {"titlePlaceholder", text()},
                                          {"statuses", listOf(status)}}))},
                 {"tagSuggestions", listOf(text())},
                 {"notes", object({{"label", text()}, {"hint", text()}, {"placeholder", text()}}).orNull()},
                 {"form", itemForm()}});
}

Shape check() { return object({{"valid", boolean()}, {"errors", mapOf(text())}}); }

}  // namespace

const views::Answers& viewShapes() {
  static const views::Answers answers = [] {
    return views::Answers{
        {"media.library", library()},
        {"media.item", itemPage()},
        {"media.dashboard", dashboard()},
        {"media.editor", itemEditor()},
        {"media.checkForm", check()},
        {"media.formStatus", object({{"form", itemForm()}})},
        {"media.readingGoalEditor", object({{"title", text()},
                                            {"description", text()},
                                            {"submitLabel", text()},
                                            {"year", integer()},
                                            {"targetLabel", text()},
                                            {"goalLabel", text()},
                                            {"goals", listOf(choice())},
                                            {"goalHint", text()},
                                            {"removeLabel", text().orNull()},
                                            {"form", object({{"target", text()}, {"goalId", text()}})
                                                         .named("ReadingGoalForm")}})},
        {"media.checkReadingGoal", check()},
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
