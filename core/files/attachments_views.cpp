/*
 * Turns stored attachments into the JSON that screens receive, and declares the shapes of those
 * answers. A list answer has metadata and button labels per file, while a content answer has the
 * bytes as a data URL built afresh around the stored Base64. The type written into that URL comes
 * from the checks in stored_file, not from the stored URL, and it also decides whether the viewer
 * shows a picture, a PDF or a download. Fields built here and fields declared in the shapes must
 * be changed together.
 */
#include "core/files/attachments_views.hpp"

#include "core/files/stored_file.hpp"
#include "core/views/answers.hpp"

namespace quorbit::files {

using nlohmann::json;

json attachmentList(const AttachmentsStore& store, const std::vector<std::string>& ids) {
  json rows = json::array();
  for (const auto& id : ids) {
    const Attachment* file = store.find(id);
    if (!file) continue;  // a list may name a file another device removed
    rows.push_back({{"id", file->id},
                    {"name", file->name},
                    {"size", sizeText(static_cast<std::uint64_t>(file->size))},
                    {"image", isViewableType(file->type) && file->type.starts_with("image/")},
                    {"openLabel", "Open " + file->name},
                    {"downloadLabel", "Download " + file->name},
                    {"removeLabel", "Remove " + file->name}});
  }
  return {{"rows", std::move(rows)}, {"note", "Up to 5 MB per file. Stored encrypted on this device."}};
}

json fileContent(const Attachment& file) {
  const bool viewable = isViewableType(file.type);
  // isViewableType cleans its own copy only, so a viewable "IMAGE/PNG" still needs lower-casing
  // here for the PDF comparison below to work on a clean value.
  const std::string type = viewable ? cleanMediaType(file.type) : std::string(kUnknownType);
  const std::string_view base64 = base64Of(file.dataUrl);
  std::string dataUrl;
  // 5 is the length of "data:" and 8 that of ";base64,". For "image/png" this makes 5 + 9 + 8 = 22
  // characters before the Base64. Reserving once avoids regrowing a string of several megabytes.
  dataUrl.reserve(5 + type.size() + 8 + base64.size());
  dataUrl.append("data:").append(type).append(";base64,").append(base64);
  // Viewability is tested first, so a type that is neither viewable nor PDF becomes a download and
  // never falls through to "image".
  return {{"id", file.id},
          {"name", file.name},
          {"type", type},
          {"size", sizeText(static_cast<std::uint64_t>(file.size))},
          {"show", !viewable                   ? "download"
                   : type == "application/pdf" ? "pdf"
                                               : "image"},
          {"dataUrl", std::move(dataUrl)}};
}

std::string attachedNotice(std::size_t count) {
  // Only 1 takes the singular; 0 gives "0 files attached".
  return count == 1 ? "File attached" : std::to_string(count) + " files attached";
}

views::Shape storedFileContentShape() {
  using namespace views;
  // The three values of show are those that fileContent can produce; downloadOnlyContent uses just
  // the last.
  return object({{"id", text()},
                 {"name", text()},
                 {"type", text()},
                 {"size", text()},
                 {"show", oneOf({"image", "pdf", "download"})},
                 {"dataUrl", text()}})
      .named("StoredFileContent");
}

json downloadOnlyContent(std::string_view id, std::string_view name, std::uint64_t size, std::string_view base64) {
  std::string dataUrl;
  dataUrl.reserve(5 + kUnknownType.size() + 8 + base64.size());
  // The type is a constant and the Base64 is copied unchanged, so the caller must pass bare Base64
  // without a data URL prefix.
  dataUrl.append("data:").append(kUnknownType).append(";base64,").append(base64);
  return {{"id", id},
          {"name", name},
          {"type", kUnknownType},
          {"size", sizeText(size)},
          {"show", "download"},
          {"dataUrl", std::move(dataUrl)}};
}

const views::Answers& attachmentsViewShapes() {
  using namespace views;
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid.
  static const Answers answers = [] {
    const Shape row = object({{"id", text()},
                              {"name", text()},
                              {"size", text()},
                              {"image", boolean()},
                              {"openLabel", text()},
                              {"downloadLabel", text()},
                              {"removeLabel", text()}})
                          .named("AttachmentRow");
    return Answers{
        {"attachments.list", object({{"rows", listOf(row)}, {"note", text()}}).named("AttachmentListView")},
        {"attachments.file", storedFileContentShape()},
        {"attachments.add", notice()},
        {"attachments.remove", removedNotice(anyJson())},
        {"attachments.restore", notice()},
    };
  }();
  return answers;
}

}  // namespace quorbit::files
