#pragma once
// The vault store: the `vaultItems` collection, its operations, and its
// place among the attachment owners (an item's files go in the same write
// as the item). Runs on the core thread.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/clock.hpp"
#include "core/files/attachments_store.hpp"
#include "core/stores/collection_store.hpp"
#include "household/vault/vault_item.hpp"

namespace quorbit::vault {

// What a caller sets on a new item; the store fills in the rest.
struct VaultInput {
  std::string kind = "document";
  std::string title, number, holder, issuer;
  std::optional<std::string> issueDate, expiryDate;
  std::int64_t remindDays = 30;
  std::string notes;
};
nlohmann::json inputChanges(const VaultInput& input);

// A deleted item with the files it took along, for Undo.
struct ItemRemoval {
  VaultItem item;
  std::vector<files::Attachment> files;
};

class VaultStore : public stores::CollectionStore<VaultItem> {
 public:
  VaultStore(db::Database& database, const Clock& clock, files::AttachmentsStore& files,
             stores::StoreNotifier* notifier = nullptr);

  VaultItem createItem(VaultInput input);
  // Only the fields present change.
  VaultItem updateItem(const std::string& id, const nlohmann::json& changes);
  // The item and its files in one write: a failure keeps both.
  ItemRemoval deleteItem(const std::string& id);
  // Files first, then the item, under the same ids, in one write.
  void restoreItem(ItemRemoval removal);

 private:
  const Clock& clock_;
  files::AttachmentsStore& files_;
};

}  // namespace quorbit::vault
