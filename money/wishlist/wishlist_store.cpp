/*
 * Keeps the wishes and carries out each change to them. An edit merges a set of JSON changes into
 * a copy of the record through the schema, stamps the time and commits the result, so a refused
 * change leaves the stored wish as it was. The methods return the new record, or the old state
 * that an undo needs.
 */
#include "money/wishlist/wishlist_store.hpp"

#include "core/stores/record_conventions.hpp"

namespace quorbit::wishlist {
namespace {

using nlohmann::json;

json optionalJson(const std::optional<std::int64_t>& value) { return value ? json(*value) : json(nullptr); }

// The saved amount is passed separately, since adding and editing treat it differently while
// saving is off.
json inputChanges(const WishInput& input, std::int64_t savedCents) {
  return {{"name", input.name},         {"priceCents", optionalJson(input.priceCents)},
          {"link", input.link},         {"priority", input.priority},
          {"category", input.category}, {"notes", input.notes},
          {"saving", input.saving},     {"savedCents", savedCents}};
}

}  // namespace

WishlistStore::WishlistStore(db::Database& database, const Clock& clock, stores::StoreNotifier* notifier)
    : CollectionStore(database, "wishItems", wishSchema(), wishOrder(), notifier), clock_(clock) {}

// The pointers lead into the store's own items, so a list must not be kept across a change.
Wishes WishlistStore::all() const {
  Wishes out;
  out.reserve(items().size());
  for (const Wish& wish : items()) out.push_back(&wish);
  return out;
}

// The id, the day added and the creation stamp are set first; the merge then takes only the input
// keys.
Wish WishlistStore::newWish(const WishInput& input, std::string_view addedOn) const {
  Wish blank;
  blank.id = stores::newId();
  blank.addedOn = addedOn;
  stores::stampCreated(blank, clock_);
  return wishSchema().merge(std::move(blank), inputChanges(input, input.saving ? input.savedCents : 0),
                            wishInputKeys());
}

Wish WishlistStore::saveWish(const std::optional<std::string>& id, const WishInput& input, std::string_view today) {
  requireUnlocked();
  if (!id) {
    Wish wish = newWish(input, today);
    commit({wish}, {});
    return wish;
  }
  const Wish& before = get(*id);
  // With saving off an edit keeps the stored amount: 25000 stays 25000 and is there when saving is
  // turned on again. A new wish would get 0.
  return write(*id, inputChanges(input, input.saving ? input.savedCents : before.savedCents));
}

Wish WishlistStore::updateWish(const std::string& id, const json& changes) {
  requireUnlocked();
  return write(id, changes);
}

Wish WishlistStore::markBought(const std::string& id, const std::string& boughtOn,
                               std::optional<std::int64_t> paidCents, const std::string& store) {
  requireUnlocked();
  return write(
      id, {{"status", "bought"}, {"boughtOn", boughtOn}, {"paidCents", optionalJson(paidCents)}, {"store", store}});
}

std::string WishlistStore::drop(const std::string& id) {
  requireUnlocked();
  // Copied as text before the write replaces the record.
  std::string before = get(id).status;
  write(id, {{"status", "dropped"}});
  return before;
}

// The shop, the vault link and the day added stay, so the cooling-off doesn't start again.
Wish WishlistStore::putBack(const std::string& id) {
  requireUnlocked();
  return write(id, {{"status", "wanted"}, {"boughtOn", nullptr}, {"paidCents", nullptr}});
}

Wish WishlistStore::linkVaultItem(const std::string& id, const std::string& vaultItemId) {
  requireUnlocked();
  return write(id, {{"vaultItemId", vaultItemId}});
}

Wish WishlistStore::deleteWish(const std::string& id) {
  requireUnlocked();
  // Copied before the commit removes it, for the caller to offer an undo.
  Wish wish = get(id);
  commit({}, {id});
  return wish;
}

void WishlistStore::restoreWish(Wish wish) { put(std::move(wish)); }

// The shared last step of each edit. It doesn't check the lock itself, so callers do that first.
// The new change time also moves a dropped wish to the front of its list.
Wish WishlistStore::write(const std::string& id, const json& changes) {
  Wish wish = wishSchema().merge(get(id), changes, wishUpdateKeys());
  stores::stampUpdated(wish, clock_);
  commit({wish}, {});
  return wish;
}

}  // namespace quorbit::wishlist
