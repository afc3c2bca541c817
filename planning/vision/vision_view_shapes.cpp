/*
 * Describes the form of the answers given by the vision pages and operations, as a table from
 * method name to shape. Small builder functions put each page's shape together from nested objects
 * and lists, and viewShapes() collects them once and hands out the same table from then on. Four
 * list pages share a common header through page(), and links to goals reuse the shape defined by
 * the goals module. The shapes hold display-ready text in most places, so a change to a page's
 * answer needs the matching change here.
 */
#include "planning/vision/vision_view_shapes.hpp"

#include "core/views/answers.hpp"
#include "planning/goals/goals_view_shapes.hpp"

namespace quorbit::vision {
namespace {

using namespace views;

// Shared by the dreams, letters and achievements pages, which each allow null in its place. Here
// `action` is optional(), unlike the orNull() fields elsewhere: the key itself may be left out.
Shape empty() {
  return object({{"title", text()}, {"text", text()}, {"action", text().optional()}}).named("VisionEmpty");
}
Shape choices() { return listOf(choiceOf(text())); }
// Puts title, subtitle and tabs ahead of the page's own fields, so callers should not pass fields
// with those three names.
Shape page(std::vector<Field> fields) {
  std::vector<Field> all = {{"title", text()}, {"subtitle", text()}, {"tabs", listOf(goals::linkShape())}};
  all.insert(all.end(), fields.begin(), fields.end());
  return object(std::move(all));
}

// A card is described once and nested inside the groups. Its year is text or null, although the
// stored target year is a number.
Shape dreams() {
  const Shape card = object({{"id", text()},
                             {"title", text()},
                             {"status", text()},
                             {"statusColor", text()},
                             {"size", text()},
                             {"year", text().orNull()},
                             {"cover", text().orNull()},
                             {"tint", text()},
                             {"icon", text()},
                             {"dimmed", boolean()}})
                         .named("DreamCard");
  // A group's title may be null, which lets an ungrouped list travel as one group without a
  // heading.
  return page({{"grouping", object({{"label", text()}, {"value", text()}, {"choices", choices()}})},
               {"empty", empty().orNull()},
               {"groups", listOf(object({{"title", text().orNull()}, {"dreams", listOf(card)}}))}});
}

// The achieved and letGo blocks are independent nullable objects; the shape doesn't tie either of
// them to a status, so that agreement is up to the code that fills them in.
Shape dreamSheet() {
  return object({{"id", text()},
                 {"title", text()},
                 {"line", text()},
                 {"cover", text().orNull()},
                 {"why", text().orNull()},
                 {"description", text()},
                 {"facts", listOf(text())},
                 {"notes", text()},
                 {"achieved", object({{"text", text()}, {"reflection", text()}, {"photos", listOf(text())}}).orNull()},
                 {"letGo", object({{"text", text()}, {"reason", text()}}).orNull()},
                 {"goals", listOf(goals::linkShape())},
                 {"open", boolean()}});
}

// Form fields are all plain text, including year and cost, because they hold what a person types.
// A cost of 250050 cents, for example, is edited as "2500,50". None of them allows null, so a
// missing area or year has to be sent as text.
Shape dreamEditor() {
  const Shape form = object({{"title", text()},
                             {"description", text()},
                             {"areaId", text()},
                             {"size", text()},
                             {"status", text()},
                             {"targetYear", text()},
                             {"cost", text()},
                             {"why", text()},
                             {"notes", text()},
                             {"cover", text()}})
                         .named("DreamForm");
  // dreamId may be null, matching saveDream, where no id means a new dream.
  return object({{"dreamId", text().orNull()},
                 {"title", text()},
                 {"description", text()},
                 {"submitLabel", text()},
                 {"form", form},
                 {"areas", choices()},
                 {"sizes", choices()},
                 {"statuses", choices()}});
}

Shape vision() {
  // One point shape serves spoke ends, icons, dots and both outlines, so changing it affects the
  // whole chart.
  const Shape point = object({{"x", number()}, {"y", number()}}).named("WheelPoint");
  // The dot carries its position and label together and is null as a unit, so an area without a
  // score need not supply either.
  const Shape spoke = object({{"areaId", text()},
                              {"icon", text()},
                              {"end", point},
                              {"iconAt", point},
                              {"dot", object({{"at", point}, {"label", text()}}).orNull()}});
  // The previous outline may be null, as in the computed chart, where it is set only when last
  // month scored an area. The current outline is required, with unscored areas placed at the
  // centre.
  const Shape chart = object({{"label", text()},
                              {"rings", listOf(number())},
                              {"spokes", listOf(spoke)},
                              {"shape", listOf(point)},
                              {"previous", listOf(point).orNull()},
                              {"legend", listOf(text())}})
                          .named("WheelChart");
  // The score is a whole number or null, so an unrated area is distinct from any score in the 1 to
  // 10 range. The change carries its direction as a flag beside the text, which spares the reader
  // from parsing a sign.
  const Shape row = object({{"areaId", text()},
                            {"label", text()},
                            {"name", text()},
                            {"score", integer().orNull()},
                            {"scoreText", text()},
                            {"change", object({{"text", text()}, {"up", boolean()}}).orNull()},
                            {"note", text()},
                            {"sliderLabel", text()},
                            {"noteLabel", text()}})
                        .named("WheelRow");
  // previousMonth is required while nextMonth may be null, so going back is always offered but
  // going forward can end. Both tooFew and chart are nullable, and the shape itself doesn't demand
  // that exactly one is present.
  const Shape wheel = object({{"heading", text()},
                              {"text", text()},
                              {"month", text()},
                              {"monthLabel", text()},
                              {"previousMonth", text()},
                              {"nextMonth", text().orNull()},
                              {"tooFew", text().orNull()},
                              {"chart", chart.orNull()},
                              {"rows", listOf(row)}});
  const Shape area = object({{"id", text()},
                             {"name", text()},
                             {"icon", text()},
                             {"color", text()},
                             {"hidden", boolean()},
                             {"vision", text()},
                             {"editLabel", text()}});
  // The theme's value can't be null, so a year without a stored theme still needs a text here.
  return page({{"theme", object({{"heading", text()}, {"text", text()}, {"year", text()}, {"value", text()}})},
               {"wheel", wheel},
               {"areas", listOf(area)}});
}

Shape areaEditor() {
  // These six fields are the same ones saveArea lets a caller change; a field added to the form
  // must be added to its key list too.
  const Shape form = object({{"icon", text()},
                             {"name", text()},
                             {"color", text()},
                             {"vision", text()},
                             {"why", text()},
                             {"archived", boolean()}})
                         .named("AreaForm");
  return object({{"areaId", text().orNull()},
                 {"title", text()},
                 {"description", text()},
                 {"submitLabel", text()},
                 {"form", form},
                 {"colors", listOf(object({{"value", text()}, {"name", text()}}))}});
}

Shape letters() {
  // The row has no body field, so the list doesn't carry a letter's text; that is found in the
  // single letter's shape. The action is one of two words or null, giving three cases, as many as
  // there are letter states.
  const Shape row = object({{"id", text()},
                            {"title", text()},
                            {"line", text()},
                            {"action", oneOf({"Open", "Read"}).orNull()},
                            {"deleteLabel", text()},
                            {"deleteText", text()}})
                        .named("LetterRow");
  return page({{"newLabel", text()},
               {"empty", empty().orNull()},
               {"sections", listOf(object({{"title", text()}, {"letters", listOf(row)}}))}});
}

// The form has the same four fields as LetterInput, but goalId is plain text here and optional
// there, so "no goal" must be expressed as text in the form.
Shape letterEditor() {
  return object(
      {{"title", text()},
       {"description", text()},
       {"submitLabel", text()},
       {"form",
        object({{"title", text()}, {"openOn", text()}, {"goalId", text()}, {"body", text()}}).named("LetterForm")},
       {"goals", choices()}});
}

Shape letter() {
  return object({{"id", text()},
                 {"title", text()},
                 {"written", text()},
                 {"body", text()},
                 {"goal", goals::linkShape().orNull()}});
}

Shape achievements() {
  // The kinds are the three that the achievements timeline produces; a new kind there must be
  // added to this list as well.
  const Shape entry = object({{"kind", oneOf({"dream", "goal", "milestone"})},
                              {"icon", text()},
                              {"color", text()},
                              {"title", text()},
                              {"line", text()},
                              {"text", text().orNull()},
                              {"to", text()}});
  return page(
      {{"empty", empty().orNull()}, {"years", listOf(object({{"heading", text()}, {"entries", listOf(entry)}}))}});
}

}  // namespace

// The table is a local static, built on the first call and shared by reference afterwards. Most
// operations answer with a notice alone. Saving a dream also returns an id, turning one into a
// goal returns the goal's id, and deleting a dream returns the removed data as free-form JSON, so
// its fields are not described here.
const views::Answers& viewShapes() {
  static const views::Answers answers{{"vision.dreams", dreams()},
                                      {"vision.dream", dreamSheet()},
                                      {"vision.dreamEditor", dreamEditor()},
                                      {"vision.page", vision()},
                                      {"vision.areaEditor", areaEditor()},
                                      {"vision.letters", letters()},
                                      {"vision.letterEditor", letterEditor()},
                                      {"vision.letter", letter()},
                                      {"vision.achievements", achievements()},
                                      // operations
                                      {"vision.saveDream", idNotice()},
                                      {"vision.achieveDream", notice()},
                                      {"vision.letGo", notice()},
                                      {"vision.backOnList", notice()},
                                      {"vision.turnIntoGoal", object({{"goalId", text()}, {"notice", text()}})},
                                      {"vision.deleteDream", removedNotice(anyJson())},
                                      {"vision.restoreDream", notice()},
                                      {"vision.setTheme", notice()},
                                      {"vision.rate", notice()},
                                      {"vision.saveArea", notice()},
                                      {"vision.createLetter", notice()},
                                      {"vision.deleteLetter", notice()}};
  return answers;
}

}  // namespace quorbit::vision
