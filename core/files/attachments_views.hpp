#pragma once
// What the shared attachment list and file viewer show: metadata rows for a
// record's list (never the content), and one file's content for opening or
// saving, with its type cleaned again and its data URL rebuilt from the Base64.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/files/attachments_store.hpp"
#include "core/views/shape.hpp"

namespace quorbit::files {

// {rows, note}: the files of `ids` that exist, in that order.
nlohmann::json attachmentList(const AttachmentsStore& store, const std::vector<std::string>& ids);
// {id, name, type, size, show: image | pdf | download, dataUrl}. A file that
// may not be shown inline comes typed application/octet-stream.
nlohmann::json fileContent(const Attachment& file);
// The same for a module's own file kept as bare Base64: always offered for
// download as application/octet-stream, whatever the file claims to be.
nlohmann::json downloadOnlyContent(std::string_view id, std::string_view name, std::uint64_t size,
                                   std::string_view base64);
// The shape of both (StoredFileContent).
views::Shape storedFileContentShape();
// "File attached", "{n} files attached".
std::string attachedNotice(std::size_t count);

const views::Answers& attachmentsViewShapes();

}  // namespace quorbit::files
