/*
 * Describes the fields an attachment record holds, tidies its name and type, and sets the order
 * attachments sort in.
 */
#include "core/files/attachment.hpp"

#include "core/files/stored_file.hpp"
#include "core/stores/fields.hpp"

namespace quorbit::files {

const stores::Schema<Attachment>& attachmentSchema() {
  using namespace stores::fields;
  static const auto schema = stores::Schema<Attachment>{
      "file",
      &Attachment::id,
      {
          text("name", &Attachment::name),
          text("type", &Attachment::type),
          integer("size", &Attachment::size).min(0),
          text("dataUrl", &Attachment::dataUrl).required(std::string(kUnreadable)),
          timestamp("createdAt", &Attachment::createdAt),
      }}.rule([](Attachment& a, stores::Problem&) {
    // Edits the record in place and reports no problem, so this rule cleans an odd name or type
    // instead of refusing it.
    a.name = cleanFileName(a.name);
    a.type = cleanMediaType(a.type);
    return true;
  });
  return schema;
}

// Oldest first; equal createdAt times fall back to id, which keeps the order stable.
stores::SortOrder<Attachment> attachmentOrder() {
  return {stores::asc(&Attachment::createdAt), stores::asc(&Attachment::id)};
}

}  // namespace quorbit::files
