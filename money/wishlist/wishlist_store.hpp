#pragma once
// The wishlist store: the `wishItems` collection and its operations. Every
// change shows in memory first and is then written; a failed write puts back
// what it touched. Runs on the core thread.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/clock.hpp"
#include "core/stores/collection_store.hpp"
#include "money/wishlist/wish.hpp"
#include "money/wishlist/wish_rules.hpp"

namespace quorbit::wishlist {

// What the wish dialog sets. `savedCents` counts only while `saving` is on.
struct WishInput {
  std::string name;
  std::optional<std::int64_t> priceCents;
  std::string link, priority = "medium", category, notes;
  bool saving = false;
  std::int64_t savedCents = 0;
};

class WishlistStore : public stores::CollectionStore<Wish> {
 public:
  WishlistStore(db::Database& database, const Clock& clock, stores::StoreNotifier* notifier = nullptr);

  Wishes all() const;

  // A new wish added on `addedOn`, validated but not stored (sample data puts
  // several in one batch).
  Wish newWish(const WishInput& input, std::string_view addedOn) const;
  // A new wish (no id) is added today; an existing one keeps its `addedOn`
  // and, while saving is off, its saved amount. "That item no longer exists."
  // for an unknown id.
  Wish saveWish(const std::optional<std::string>& id, const WishInput& input, std::string_view today);
  // Merges any of the record's fields but the id and timestamps.
  Wish updateWish(const std::string& id, const nlohmann::json& changes);
  Wish markBought(const std::string& id, const std::string& boughtOn, std::optional<std::int64_t> paidCents,
                  const std::string& store);
  // Answers the status it had, for Undo.
  std::string drop(const std::string& id);
  // Wanted again with no purchase; `addedOn`, store and vault link stay.
  Wish putBack(const std::string& id);
  Wish linkVaultItem(const std::string& id, const std::string& vaultItemId);
  Wish deleteWish(const std::string& id);
  void restoreWish(Wish wish);

 private:
  Wish write(const std::string& id, const nlohmann::json& changes);

  const Clock& clock_;
};

}  // namespace quorbit::wishlist
