/*
 * Declares the shape of the JSON that each exports.* handler answers with, for registerExports to
 * hand to the router. The three file answers share one named shape, so a field added to the common
 * file builder must be added here once.
 */
#include "exchange/export/exports_view_shapes.hpp"

namespace quorbit::exports {

const views::Answers& viewShapes() {
  using namespace views;
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const Answers answers = [] {
    const Shape file =
        object({{"fileName", text()}, {"type", text()}, {"base64", text()}, {"notice", text()}}).named("ExportFile");
    const Shape csvRow = object({{"key", text()},
                                 {"label", text()},
                                 {"countLine", text()},
                                 {"hasRows", boolean()},
                                 {"downloadName", text()}})
                             .named("CsvExportRow");
    const Shape calendarSwitch =
        object({{"key", text()}, {"label", text()}, {"hint", text()}, {"accessibleName", text()}})
            .named("CalendarSwitch");
    const Shape count = object({{"count", integer()}, {"countLine", text()}}).named("CalendarCount");
    // The page's calendar object repeats the two count fields because it adds the switches to
    // them.
    return Answers{
        {"exports.page",
         object({{"csv", object({{"intro", text()}, {"rows", listOf(csvRow)}})},
                 {"calendar",
                  object({{"count", integer()}, {"countLine", text()}, {"switches", listOf(calendarSwitch)}})}})},
        {"exports.calendarCount", count},
        {"exports.calendar", file},
        {"exports.sqlite", file},
        {"exports.csv", file},
    };
  }();
  return answers;
}

}  // namespace quorbit::exports
