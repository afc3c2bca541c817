/*
 * Keeps vault items and the files they own in step. Creating and updating merge the caller's
 * fields through the schema before committing, while deleting and restoring put the item and its
 * files in one batch, so that both are written in the same commit.
 */
#include "household/vault/vault_store.hpp"

#include "core/stores/batch.hpp"
#include "core/stores/record_conventions.hpp"

namespace quorbit::vault {

nlohmann::json inputChanges(const VaultInput& input) {
  const auto optional = [](const std::optional<std::string>& v) { return v ? nlohmann::json(*v) : nullptr; };
  return {{"kind", input.kind},
          {"title", input.title},
          {"number", input.number},
          {"holder", input.holder},
          {"issuer", input.issuer},
          {"issueDate", optional(input.issueDate)},
          {"expiryDate", optional(input.expiryDate)},
          {"remindDays", input.remindDays},
          {"notes", input.notes}};
}

VaultStore::VaultStore(db::Database& database, const Clock& clock, files::AttachmentsStore& files,
                       stores::StoreNotifier* notifier)
    : CollectionStore(database, "vaultItems", vaultItemSchema(), vaultItemOrder(), notifier),
      clock_(clock),
      files_(files) {
  // Lets the attachments store read and replace an item's file list. The callbacks hold `this`, so
  // this store must not move or go away while they can be called. The write only joins the
  // caller's batch and leaves the commit to it.
  files_.addOwner({"vaultItems", [this](const std::string& id) { return get(id).attachmentIds; },
                   [this](stores::Batch& batch, const std::string& id, std::vector<std::string> ids) {
                     VaultItem item = get(id);
                     item.attachmentIds = std::move(ids);
                     stores::stampUpdated(item, clock_);
                     batch.put(*this, prepared({std::move(item)}));
                   }});
}

VaultItem VaultStore::createItem(VaultInput input) {
  requireUnlocked();
  VaultItem blank;
  blank.id = stores::newId();
  stores::stampCreated(blank, clock_);
  const VaultItem item = vaultItemSchema().merge(std::move(blank), inputChanges(input), vaultItemInputKeys());
  commit({item}, {});
  return item;
}

VaultItem VaultStore::updateItem(const std::string& id, const nlohmann::json& changes) {
  requireUnlocked();
  // Attachment ids are not among the input keys, so an edit from the form leaves the item's files
  // alone.
  VaultItem item = vaultItemSchema().merge(get(id), changes, vaultItemInputKeys());
  stores::stampUpdated(item, clock_);
  commit({item}, {});
  return item;
}

ItemRemoval VaultStore::deleteItem(const std::string& id) {
  requireUnlocked();
  // The item is copied before it is removed, because the caller needs it for Undo.
  ItemRemoval removal{get(id), {}};
  stores::Batch batch(database());
  removal.files = files_.stageRemoval(batch, removal.item.attachmentIds);
  batch.remove(*this, {id});
  batch.commit();
  return removal;
}

void VaultStore::restoreItem(ItemRemoval removal) {
  requireUnlocked();
  stores::Batch batch(database());
  files_.stageRestore(batch, std::move(removal.files));
  // Unlike an edit, a restore stamps no new update time on the item.
  batch.put(*this, prepared({std::move(removal.item)}));
  batch.commit();
}

}  // namespace quorbit::vault
