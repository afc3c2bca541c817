#pragma once
// The `attachments` collection and the operations every module with files
// uses. A record that owns files (a vault item, an appliance, a booking)
// keeps their ids in its own list; its module registers as an owner with the
// way to read and save that list, so attach, remove and restore are each one
// write across both tables: a failure leaves neither a stray file nor a list
// naming a file that is not there.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/clock.hpp"
#include "core/files/attachment.hpp"
#include "core/stores/batch.hpp"
#include "core/stores/collection_store.hpp"

namespace quorbit::files {

// A file as picked: its reported size and name, the chooser's type (empty
// when it gave none) and its bytes (empty when over the limit: never read).
struct NewFile {
  std::string name;
  std::string type;
  std::uint64_t size = 0;
  std::string bytes;
};

// A module whose records own files. `readIds` throws the module's "no longer
// exists" sentence for an unknown record; `saveIds` adds the record with its
// new list to the batch.
struct AttachmentOwner {
  std::string table;
  std::function<std::vector<std::string>(const std::string& ownerId)> readIds;
  std::function<void(stores::Batch&, const std::string& ownerId, std::vector<std::string> ids)> saveIds;
};

// Which record's list a screen means.
struct OwnerRef {
  std::string table, id;
};

// A removed file and the list its owner had before, for Undo.
struct FileRemoval {
  OwnerRef owner;
  Attachment file;
  std::vector<std::string> previousIds;
};

class AttachmentsStore : public stores::CollectionStore<Attachment> {
 public:
  AttachmentsStore(db::Database& database, const Clock& clock, stores::StoreNotifier* notifier = nullptr);

  void addOwner(AttachmentOwner owner);
  // The owner's list as it is now; "That item no longer exists." when gone.
  std::vector<std::string> ownerIds(const OwnerRef& owner) const;

  // Stores `count` files one after another, `fileAt(i)` reading each when
  // its turn comes (only one file's bytes are held at a time), then saves
  // the owner's list with their ids appended in that order: one write, so
  // a refused or failed file stores none of them.
  std::vector<Attachment> attach(const OwnerRef& owner, std::size_t count,
                                 const std::function<NewFile(std::size_t)>& fileAt);
  FileRemoval removeFile(const OwnerRef& owner, const std::string& fileId);
  // The Undo of removeFile: the record again, the earlier list saved.
  void restoreFile(const FileRemoval& removal);

  // For an owner deleting or restoring its record in its own batch: its
  // files go in the same write. Ids without a record are skipped.
  std::vector<Attachment> stageRemoval(stores::Batch& batch, std::span<const std::string> ids);
  void stageRestore(stores::Batch& batch, std::vector<Attachment> files);

  // Removed files waiting for an Undo (with the list a removal came from),
  // kept here rather than sent through the bridge and back; emptied at
  // lock. Unshelving an unknown token throws "Could not undo.".
  std::string shelve(std::vector<Attachment> files);
  std::string shelve(FileRemoval removal);
  FileRemoval unshelveRemoval(const std::string& token);
  std::vector<Attachment> unshelve(const std::string& token);

  void reset() override;

 private:
  const AttachmentOwner& ownerOf(const std::string& table) const;
  Attachment newAttachment(NewFile file) const;

  const Clock& clock_;
  std::map<std::string, AttachmentOwner, std::less<>> owners_;
  struct Shelved {
    std::vector<Attachment> files;
    std::optional<FileRemoval> removal;
  };
  Shelved take(const std::string& token);

  std::map<std::uint64_t, Shelved> shelf_;  // oldest first
  std::uint64_t shelved_ = 0;
};

}  // namespace quorbit::files
