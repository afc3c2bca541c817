#pragma once
// The note (table `notes`) and the note folder (table `noteFolders`),
// declared once for validation, JSON and export columns.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/stores/schema.hpp"

namespace quorbit::notes {

inline constexpr std::size_t kTitleMax = 200;
inline constexpr std::size_t kBodyMax = 200000;
// The editor's limit; notes imported or synced with more are kept whole.
inline constexpr std::size_t kTagsMax = 20;
inline constexpr std::size_t kFolderNameMax = 60;

struct Note {
  std::string id;
  std::string title;
  std::string body;  // Markdown
  std::optional<std::string> folderId;
  std::vector<std::string> tags;
  bool pinned = false;
  std::string createdAt;
  std::string updatedAt;
};

struct NoteFolder {
  std::string id;
  std::string name;
  double order = 0;
  std::string createdAt;
};

const stores::Schema<Note>& noteSchema();
const stores::Schema<NoteFolder>& folderSchema();

// The fields an update may change.
const std::vector<std::string_view>& noteInputKeys();

}  // namespace quorbit::notes
