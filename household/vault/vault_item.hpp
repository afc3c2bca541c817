#pragma once
// The vault item record (table `vaultItems`): an important paper with its
// number, holder, dates, reminder window and attached files, and the kinds
// table every screen and export labels it by.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/stores/schema.hpp"
#include "core/stores/sort_order.hpp"

namespace quorbit::vault {

inline constexpr std::size_t kTitleMax = 120;
inline constexpr std::size_t kNumberMax = 80;
inline constexpr std::size_t kHolderMax = 80;
inline constexpr std::size_t kIssuerMax = 120;
inline constexpr std::size_t kNotesMax = 4000;
inline constexpr int kRemindDaysMax = 730;

struct VaultItem {
  std::string id;
  std::string kind = "document";
  std::string title;
  std::string number;
  std::string holder;
  std::string issuer;
  std::optional<std::string> issueDate;
  std::optional<std::string> expiryDate;
  std::int64_t remindDays = 30;
  std::vector<std::string> attachmentIds;
  std::string notes;
  std::string createdAt;
  std::string updatedAt;
  friend bool operator==(const VaultItem&, const VaultItem&) = default;
};

const stores::Schema<VaultItem>& vaultItemSchema();
// By expiry date (none last), then title.
stores::SortOrder<VaultItem> vaultItemOrder();
// The fields a caller may set or change.
const std::vector<std::string_view>& vaultItemInputKeys();

struct Kind {
  std::string_view key, label;
  int remindDays;
  std::string_view placeholder;
};
inline constexpr std::array<Kind, 6> kKinds{{
    {"id", "ID & passport", 180, "e.g. Passport"},
    {"warranty", "Warranty", 30, "e.g. Washing machine warranty"},
    {"insurance", "Insurance policy", 30, "e.g. Home contents insurance"},
    {"certificate", "Certificate & diploma", 60, "e.g. First aid certificate"},
    {"document", "Document", 30, "e.g. Rental contract"},
    {"other", "Other", 30, "e.g. Spare key code"},
}};
// The kind of a key; `other` for an unknown one.
const Kind& kindOf(std::string_view key);

}  // namespace quorbit::vault
