/*
 * Describes, field by field, the JSON that the frame's bridge methods and three settings methods
 * answer with. Small functions build one shape each, some of them reused inside others, and
 * viewShapes() gathers them into a table keyed by method name. registerShell hands that table to
 * the router before it adds its handlers, and the contract test holds live answers to it. A field
 * added, renamed or made nullable in an answer therefore has to change here too.
 */
#include "shell/shell_view_shapes.hpp"

#include "core/views/answers.hpp"

namespace quorbit::shell {
namespace {

using namespace views;

Shape frame() {
  const Shape navEntry = object({{"id", text()},
                                 {"route", text()},
                                 {"label", text()},
                                 {"title", text()},
                                 {"hint", text()},
                                 {"color", text()},
                                 {"group", boolean()},
                                 {"badge", object({{"count", integer()}, {"tooltip", text()}}).orNull()}})
                             .named("NavEntry");
  // The badge here is a bare number or null, whereas a NavEntry badge is an object with count and
  // tooltip, or null.
  const Shape barEntry = object({{"id", text()},
                                 {"label", text()},
                                 {"route", text()},
                                 {"badge", integer().orNull()},
                                 {"exact", boolean()},
                                 {"currentOn", listOf(text())}})
                             .named("BarEntry");
  // testPages does not come from framePage: the shell.frame handler sets it afterwards, true when
  // the router has "test.emit".
  return object(
      {{"nav", listOf(navEntry)},
       {"links",
        listOf(object({{"id", text()}, {"route", text()}, {"label", text()}, {"hint", text()}}).named("FrameLink"))},
       {"more", listOf(object({{"id", text()}, {"route", text()}, {"title", text()}, {"hint", text()}}))},
       {"bottomBar", listOf(barEntry)},
       {"finance", object({{"overdue", integer()}, {"dueSoon", integer()}})},
       {"switchedOff", listOf(object({{"id", text()}, {"route", text()}, {"title", text()}, {"text", text()}})
                                  .named("SwitchedOffNotice"))},
       {"testPages", boolean()}});
}

// The four fields shared by Today and the layout editor; a field added here appears in the
// sections of both.
Shape section() {
  return object({{"id", text()}, {"title", text()}, {"description", text()}, {"color", text()}})
      .named("DashboardSection");
}

Shape today() {
  return object({{"title", text()},
                 {"date", text()},
                 {"greeting", text()},
                 {"links", listOf(object({{"label", text()}, {"to", text()}, {"danger", boolean()}}))},
                 {"sections", listOf(section())},
                 {"empty", object({{"title", text()}, {"text", text()}, {"action", text()}}).orNull()}});
}

Shape layoutEditor() {
  // A section of a switched-off module: dimmed, its title followed by the note.
  const Shape row = section().with({{"switchedOff", boolean()}, {"note", text()}});
  // Both lists extend the same six-field row, four from section() plus switchedOff and note: a
  // shown row ends with eight fields, a hidden one with seven.
  return object({{"text", text()},
                 {"noneShown", text().orNull()},
                 {"shown", listOf(row.with({{"handleLabel", text()}, {"hideLabel", text()}}))},
                 {"hidden", listOf(row.with({{"showLabel", text()}}))},
                 {"canReset", boolean()}});
}

// Serves twice: as the whole answer of shell.navOrder and as the "editor" part of each sidebar
// change.
Shape navOrderEditor() {
  return object({{"description", text()},
                 {"rows", listOf(object({{"id", text()},
                                         {"label", text()},
                                         {"title", text()},
                                         {"color", text()},
                                         {"note", text()},
                                         {"switchedOff", boolean()},
                                         {"handleLabel", text()}}))},
                 {"canReset", boolean()}});
}

}  // namespace

static views::Shape settingsPage() {
  using namespace views;
  return object({{"dateNote", text()},
                 {"moneyNote", text()},
                 {"dataNote", text()},
                 {"canClear", boolean()},
                 {"clearText", text()},
                 {"footer", text()}});
}

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid.
const views::Answers& viewShapes() {
  static const views::Answers answers = [] {
    using namespace views;
    // A change of the dashboard or sidebar: what it replaced, for its Undo, and
    // its notice ("" when the change speaks for itself, a drag), and the
    // editor as it now is.
    const Shape layoutChange =
        object({{"previous", anyJson()}, {"notice", text()}, {"editor", layoutEditor()}}).named("LayoutChange");
    // Here previous is a plain list of ids, while a layout's is left open as any JSON. moveNavItem
    // answers without saving when a step moves nothing, and that early answer must carry these
    // same three fields.
    const Shape navOrderChange =
        object({{"previous", listOf(text())}, {"notice", text()}, {"editor", navOrderEditor()}})
            .named("NavOrderChange");
    // Keys must match the registered method names exactly. The five layout operations share one
    // shape because they all answer through saveLayout.
    return Answers{{"shell.frame", frame()},
                   {"shell.today", today()},
                   {"shell.layout", layoutEditor()},
                   {"shell.navOrder", navOrderEditor()},
                   {"settings.page", settingsPage()},
                   // operations
                   {"shell.checkToday", object({{"today", text()}})},
                   {"shell.hideSection", layoutChange},
                   {"shell.showSection", layoutChange},
                   {"shell.moveSection", layoutChange},
                   {"shell.resetLayout", layoutChange},
                   {"shell.setLayout", layoutChange},
                   {"shell.moveNavItem", navOrderChange},
                   {"shell.resetNavOrder", navOrderChange},
                   {"shell.setNavOrder", navOrderChange},
                   {"settings.clearAll", notice()},
                   {"settings.undoClear", notice()}};
  }();
  return answers;
}

}  // namespace quorbit::shell
