/*
 * Describes the JSON that the backup screens get back, one entry per backup.* method name. The
 * entries are put together from a few named shapes, and the preview shape serves three of them, so
 * a field added to it changes reading, unlocking and previewing alike.
 */
#include "exchange/backup/backup_view_shapes.hpp"

#include "core/views/answers.hpp"

namespace quorbit::backup {

const views::Answers& viewShapes() {
  using namespace views;
  // Built once, on the first call, and kept for the life of the program, so the returned reference
  // stays valid.
  static const Answers answers = [] {
    // The counts are text rather than numbers, because the preview table shows a dash for zero.
    const Shape row = object({{"key", text()},
                              {"label", text()},
                              {"added", text()},
                              {"updated", text()},
                              {"unchanged", text()},
                              {"removed", text()}})
                          .named("ImportPreviewRow");
    const Shape preview = object({{"kind", oneOf({"ready"})},
                                  {"title", text()},
                                  {"description", text()},
                                  {"mode", oneOf({"merge", "replace"})},
                                  {"rows", listOf(row)},
                                  {"skippedLine", text().orNull()},
                                  {"problems", listOf(text())},
                                  {"removalLine", text().orNull()},
                                  {"nothingLine", text().orNull()},
                                  {"importLabel", text()},
                                  {"canImport", boolean()}})
                              .named("ImportPreview");
    // The two possible answers of backup.read differ in kind: ready comes with the rows to show,
    // needsPassword only with a title and a text.
    const Shape unlock =
        object({{"kind", oneOf({"needsPassword"})}, {"title", text()}, {"text", text()}}).named("UnlockBackupStep");
    const Shape notice = object({{"notice", text()}});
    return Answers{
        {"backup.page",
         object({{"title", text()}, {"subtitle", text()}, {"hasRecords", boolean()}, {"reminderOn", boolean()}})},
        {"backup.make", object({{"fileName", text()}, {"text", text()}, {"notice", text()}})},
        {"backup.read", anyOf({preview, unlock})},
        {"backup.unlock", preview},
        {"backup.preview", preview},
        {"backup.import", notice},
        {"backup.undoImport", notice},
        {"backup.reminder", object({{"banner", object({{"title", text()}, {"text", text()}}).orNull()}})},
        {"backup.later", notice},
        {"backup.saved", done()},
        {"backup.cancel", done()},
    };
  }();
  return answers;
}

}  // namespace quorbit::backup
