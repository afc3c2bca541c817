/*
 * Declares the JSON shape of each journal answer as nested values. Small builders describe the
 * parts of the page, page() puts them together, and viewShapes() keys the results by bridge method
 * name. registerJournal hands that table to the router, and the contract test holds real answers
 * against it, so a field added to or dropped from an answer has to change here too.
 */
#include "planning/journal/journal_view_shapes.hpp"

#include "core/views/answers.hpp"

namespace quorbit::journal {
namespace {

using namespace views;

// The form's values for a day. A null mood means none was picked, and the four review keys come
// either all together or not at all, as a null review. The shape doesn't fix the number of
// gratitude lines.
Shape values() {
  return object({{"mood", integer().orNull()},
                 {"gratitude", listOf(text())},
                 {"text", text()},
                 {"review", object({{"wins", text()}, {"challenges", text()}, {"lessons", text()}, {"focus", text()}})
                                .named("JournalReview")
                                .orNull()}})
      .named("JournalValues");
}

Shape link() { return object({{"date", text()}, {"to", text()}}); }

Shape summary() {
  return object({{"title", text()},
                 {"figures", listOf(object({{"label", text()}, {"value", text()}}))},
                 {"moodLabel", text()},
                 {"days", listOf(object({{"emoji", text()}, {"color", text().orNull()}, {"label", text()}}))}})
      .named("JournalWeekSummary");
}

Shape calendar() {
  // Built once and nested twice below: `weeks` is a list of weeks, each a list of these days.
  const Shape day = object({{"date", text()},
                            {"number", integer()},
                            {"inMonth", boolean()},
                            {"color", text().orNull()},
                            {"dot", boolean()},
                            {"today", boolean()},
                            {"shown", boolean()},
                            {"future", boolean()},
                            {"label", text()},
                            {"to", text()}})
                        .named("JournalCalendarDay");
  // `previousMonth` is always a text, while `nextMonth` may be null, so the screen must cope with
  // having no later month to go to.
  return object({{"title", text()},
                 {"label", text()},
                 {"previousMonth", text()},
                 {"nextMonth", text().orNull()},
                 {"heads", listOf(text())},
                 {"weeks", listOf(listOf(day))}})
      .named("JournalCalendar");
}

Shape recent() {
  // `empty` is nullable and `entries` is a plain list, so a page without entries answers an empty
  // list, not null.
  return object({{"title", text()},
                 {"empty", text().orNull()},
                 {"entries", listOf(object({{"date", text()},
                                            {"to", text()},
                                            {"emoji", text()},
                                            {"day", text()},
                                            {"snippet", text()},
                                            {"shown", boolean()}}))}});
}

Shape page() {
  // One shape serves all three limits on the page, so gratitude, text and review must each answer
  // both a number and its sentence.
  const Shape limit = object({{"max", integer()}, {"message", text()}});
  return object(
      {{"title", text()},
       {"subtitle", text()},
       {"streak", integer()},
       {"today", text()},
       {"date", text()},
       {"heading", text()},
       {"dateLine", text()},
       {"formLabel", text()},
       {"previous", link()},
       {"next", link().orNull()},
       {"exists", boolean()},
       {"values", values()},
       {"limits", object({{"gratitude", limit}, {"text", limit}, {"review", limit}}).named("JournalLimits")},
       {"moods",
        listOf(
            object({{"value", integer()}, {"emoji", text()}, {"label", text()}, {"color", text()}, {"name", text()}}))},
       {"reviewPrompt", object({{"text", text()}, {"emphasised", boolean()}})},
       {"reviewFields",
        listOf(
            object({{"key", oneOf({"wins", "challenges", "lessons", "focus"})}, {"label", text()}, {"hint", text()}}))},
       {"summary", summary()},
       {"calendar", calendar()},
       {"recent", recent()}});
}

}  // namespace

const views::Answers& viewShapes() {
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid for callers that hold on to it.
  static const views::Answers answers = [] {
    return views::Answers{{"journal.page", page()},
                          {"journal.deleteConfirmation", confirmation()},
                          // operations
                          {"journal.save", object({{"exists", boolean()}})},
                          {"journal.delete", removedNotice(anyJson())},
                          {"journal.restore", notice()}};
  }();
  return answers;
}

}  // namespace quorbit::journal
