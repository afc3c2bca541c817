#pragma once
// The wish record (table `wishItems`): a bigger purchase the user is
// considering, what has been saved towards it, and once bought what was
// paid and where. Priorities and statuses carry their labels here, so every
// screen and export says them one way.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/stores/key_labels.hpp"
#include "core/stores/schema.hpp"
#include "core/stores/sort_order.hpp"

namespace quorbit::wishlist {

inline constexpr std::size_t kNameMax = 120;
inline constexpr std::size_t kLinkMax = 1000;
inline constexpr std::size_t kCategoryMax = 60;
inline constexpr std::size_t kNotesMax = 4000;
inline constexpr std::size_t kStoreMax = 120;

struct Wish {
  std::string id;
  std::string name;
  std::optional<std::int64_t> priceCents;
  std::string link;
  std::string priority = "medium";  // high | medium | low
  std::string category;
  std::string notes;
  bool saving = false;
  std::int64_t savedCents = 0;
  std::string addedOn;
  std::string status = "wanted";  // wanted | bought | dropped
  std::optional<std::string> boughtOn;
  std::optional<std::int64_t> paidCents;
  std::string store;
  std::optional<std::string> vaultItemId;
  std::string createdAt, updatedAt;
  friend bool operator==(const Wish&, const Wish&) = default;
};

using Label = stores::KeyLabel;
// In the wanted list's order.
inline constexpr std::array<Label, 3> kPriorities{
    {{"high", "Must have"}, {"medium", "Would like"}, {"low", "Someday"}}};
inline constexpr std::array<Label, 3> kStatuses{{{"wanted", "Wanted"}, {"bought", "Bought"}, {"dropped", "Dropped"}}};

// The label of a priority or status key; the key itself when unknown.
std::string_view priorityLabel(std::string_view key);
std::string_view statusLabel(std::string_view key);
// 0 for high, 1 medium, 2 low.
int priorityRank(std::string_view key);

const stores::Schema<Wish>& wishSchema();
// `addedOn`, then name.
stores::SortOrder<Wish> wishOrder();
// What the wish dialog sets.
const std::vector<std::string_view>& wishInputKeys();
// Every field but the id and timestamps: status changes, the purchase and the vault link.
const std::vector<std::string_view>& wishUpdateKeys();

}  // namespace quorbit::wishlist
