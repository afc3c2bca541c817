/*
 * Keeps file records and the id lists that own them in step by staging both in one batch and
 * committing once. An operation checks the lock, finds the registered owner by table name, reads
 * its list, stages the record and the changed list, then commits, so an exception before the
 * commit leaves both tables as they were. Owners must be registered with addOwner before their
 * table is used. Removed files can also wait in memory on a small shelf, under a number token that
 * is good for one take.
 */
#include "core/files/attachments_store.hpp"

#include <algorithm>
#include <charconv>

#include "core/errors.hpp"
#include "core/files/stored_file.hpp"
#include "core/stores/record_conventions.hpp"

namespace quorbit::files {
namespace {

// An Undo offered for 6 seconds needs only the last few removals.
constexpr std::size_t kShelfSize = 8;

// One record as a list without a copy (a braced list would copy its 7 MB).
std::vector<Attachment> oneAttachment(Attachment file) {
  std::vector<Attachment> one;
  one.push_back(std::move(file));
  return one;
}

}  // namespace

AttachmentsStore::AttachmentsStore(db::Database& database, const Clock& clock, stores::StoreNotifier* notifier)
    : CollectionStore(database, "attachments", attachmentSchema(), attachmentOrder(), notifier), clock_(clock) {}

void AttachmentsStore::addOwner(AttachmentOwner owner) {
  // The key is copied out first because the same call moves the owner into the map. Registering a
  // table a second time replaces its earlier callbacks.
  std::string table = owner.table;
  owners_.insert_or_assign(std::move(table), std::move(owner));
}

const AttachmentOwner& AttachmentsStore::ownerOf(const std::string& table) const {
  const auto found = owners_.find(table);
  if (found == owners_.end()) throw UserError("That item no longer exists.");
  return found->second;
}

std::vector<std::string> AttachmentsStore::ownerIds(const OwnerRef& owner) const {
  return ownerOf(owner.table).readIds(owner.id);
}

Attachment AttachmentsStore::newAttachment(NewFile file) const {
  // The limit comes before the byte count: a file over it arrives with no bytes and would
  // otherwise be reported as unreadable. A file that reports 10 bytes but brings 3 passes the
  // first check and fails the second.
  checkFileSize(file.size);
  if (file.bytes.size() != file.size) throw UserError(std::string(kUnreadable));
  Attachment a;
  a.id = stores::newId();
  a.name = cleanFileName(file.name);
  // The fallback looks at the cleaned name, so control characters in the picked name cannot hide
  // its extension.
  a.type = file.type.empty() ? mediaTypeForName(a.name) : cleanMediaType(file.type);
  a.size = static_cast<std::int64_t>(file.size);
  a.dataUrl = dataUrlOf(a.type, file.bytes);
  a.createdAt = stores::nowIso(clock_);
  return a;
}

std::vector<Attachment> AttachmentsStore::attach(const OwnerRef& owner, std::size_t count,
                                                 const std::function<NewFile(std::size_t)>& fileAt) {
  requireUnlocked();
  const AttachmentOwner& registered = ownerOf(owner.table);
  // Read before the first file is fetched, so a missing owner throws without any file being read.
  std::vector<std::string> ids = registered.readIds(owner.id);
  stores::Batch batch(database());
  std::vector<Attachment> added;
  for (std::size_t i = 0; i < count; ++i) {
    Attachment a = newAttachment(fileAt(i));
    ids.push_back(a.id);
    // Metadata only is handed back; the content stays in the store.
    added.push_back({a.id, a.name, a.type, a.size, {}, a.createdAt});
    // Moving the record has to come last, since its id and metadata are copied just above.
    batch.put(*this, prepared(oneAttachment(std::move(a))));
  }
  // With a count of 0 the owner's list is neither saved nor committed.
  if (added.empty()) return added;
  registered.saveIds(batch, owner.id, std::move(ids));
  batch.commit();
  return added;
}

FileRemoval AttachmentsStore::removeFile(const OwnerRef& owner, const std::string& fileId) {
  requireUnlocked();
  const AttachmentOwner& registered = ownerOf(owner.table);
  // Braces evaluate left to right, so the file is looked up before the list is read. The list is
  // kept whole here for Undo, and only its copy is edited.
  FileRemoval removal{owner, get(fileId), registered.readIds(owner.id)};
  std::vector<std::string> kept = removal.previousIds;
  // Erases every occurrence of the id, and does nothing if the list lacks it.
  std::erase(kept, fileId);
  stores::Batch batch(database());
  registered.saveIds(batch, owner.id, std::move(kept));
  batch.remove(*this, {fileId});
  batch.commit();
  return removal;
}

void AttachmentsStore::restoreFile(const FileRemoval& removal) {
  requireUnlocked();
  const AttachmentOwner& registered = ownerOf(removal.owner.table);
  registered.readIds(removal.owner.id);  // the owner is still there
  stores::Batch batch(database());
  batch.put(*this, prepared(oneAttachment(removal.file)));
  // The earlier list is saved as it was, which puts the file back in its old position.
  registered.saveIds(batch, removal.owner.id, removal.previousIds);
  batch.commit();
}

std::vector<Attachment> AttachmentsStore::stageRemoval(stores::Batch& batch, std::span<const std::string> ids) {
  std::vector<Attachment> removed;
  std::vector<std::string> found;
  for (const auto& id : ids)
    if (const Attachment* a = find(id); a && std::find(found.begin(), found.end(), id) == found.end()) {
      // Records are copied because the caller needs them after the batch has removed them. An id
      // given twice is staged and returned once.
      removed.push_back(*a);
      found.push_back(id);
    }
  batch.remove(*this, std::move(found));
  return removed;
}

void AttachmentsStore::stageRestore(stores::Batch& batch, std::vector<Attachment> files) {
  batch.put(*this, prepared(std::move(files)));
}

std::string AttachmentsStore::shelve(std::vector<Attachment> files) {
  // Tokens count up from 1, so the map's first entry is the oldest. Shelving a ninth entry drops
  // token 1.
  shelf_.emplace(++shelved_, Shelved{std::move(files), std::nullopt});
  while (shelf_.size() > kShelfSize) shelf_.erase(shelf_.begin());
  return std::to_string(shelved_);
}

std::string AttachmentsStore::shelve(FileRemoval removal) {
  const std::string token = shelve(std::vector<Attachment>{});
  // The entry just added has the highest number, so it is the last one, and trimming from the
  // front has not touched it.
  shelf_.rbegin()->second.removal = std::move(removal);
  return token;
}

AttachmentsStore::Shelved AttachmentsStore::take(const std::string& token) {
  std::uint64_t number = 0;
  // The whole token must be a number: "12x" parses as 12 but stops early, so it is refused like an
  // unknown one.
  const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), number);
  const auto found = error == std::errc() && end == token.data() + token.size() ? shelf_.find(number) : shelf_.end();
  if (found == shelf_.end()) throw UserError("Could not undo.");
  Shelved shelved = std::move(found->second);
  shelf_.erase(found);
  return shelved;
}

std::vector<Attachment> AttachmentsStore::unshelve(const std::string& token) {
  Shelved shelved = take(token);
  // take has already erased the entry, so asking for the wrong kind uses up the token.
  if (shelved.removal) throw UserError("Could not undo.");
  return std::move(shelved.files);
}

FileRemoval AttachmentsStore::unshelveRemoval(const std::string& token) {
  Shelved shelved = take(token);
  if (!shelved.removal) throw UserError("Could not undo.");
  return std::move(*shelved.removal);
}

void AttachmentsStore::reset() {
  // The counter is not set back, so a token from before the lock cannot match an entry shelved
  // after it. Registered owners stay too.
  shelf_.clear();
  CollectionStore::reset();
}

}  // namespace quorbit::files
