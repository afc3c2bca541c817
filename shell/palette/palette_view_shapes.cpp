/*
 * Describes the JSON that the palette's two bridge methods answer with, built from small named
 * shapes nested into larger ones. registerPalette passes the result to the router, so a change to
 * an answer's fields needs the same change here.
 */
#include "shell/palette/palette_view_shapes.hpp"

namespace quorbit::palette {

const views::Answers& viewShapes() {
  using namespace views;
  // Built on the first call and kept for the rest of the program, so the returned reference stays
  // valid.
  static const Answers answers = [] {
    // Every field is optional, so an action carries just the ones it needs.
    const Shape action = object({{"to", text().optional()},
                                 {"editor", text().optional()},
                                 {"id", text().optional()},
                                 {"title", text().optional()},
                                 {"run", text().optional()},
                                 {"text", text().optional()}})
                             .named("PaletteAction");
    const Shape entry =
        object({{"key", text()}, {"label", text()}, {"subtitle", text()}, {"action", action}}).named("PaletteEntry");
    const Shape group = object({{"heading", text()}, {"entries", listOf(entry)}}).named("PaletteGroup");
    return Answers{
        {"palette.search", object({{"query", text()}, {"groups", listOf(group)}, {"noResults", text().optional()}})},
        {"palette.run", object({{"notice", text().optional()},
                                {"to", text().optional()},
                                {"undo", object({{"run", text()}, {"text", text()}}).optional()}})},
    };
  }();
  return answers;
}

}  // namespace quorbit::palette
