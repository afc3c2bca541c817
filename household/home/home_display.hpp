#pragma once
// What every home view needs: the store, the formats, today, and the rows
// of jobs, appliances, contracts and the coming-up list in the user's
// formats. The vault answers whether an appliance's warranty item exists.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "core/settings/formatter.hpp"
#include "household/home/home_rules.hpp"
#include "household/home/home_store.hpp"

namespace quorbit::home {

// A vault item as an appliance's warranty: its title and expiry date.
struct WarrantyItem {
  std::string title;
  std::optional<std::string> expiryDate;
};
// The vault item of that id, or nothing when it is gone.
using WarrantyLookup = std::function<std::optional<WarrantyItem>(std::string_view vaultItemId)>;

class HomeContext {
 public:
  HomeContext(const HomeStore& store, const Formatter& formatter, WarrantyLookup warranty);
  const HomeStore& store() const { return store_; }
  const Formatter& formatter() const { return formatter_; }
  const std::string& today() const { return today_; }
  DateText dateText() const {
    return [this](std::string_view d) { return formatter_.formatDate(d); };
  }
  std::string date(std::string_view iso) const { return formatter_.formatDate(iso); }
  std::string money(std::int64_t cents) const { return formatter_.formatMoney(cents); }
  // Grouped, with the user's decimal mark and at most `decimals` decimals.
  std::string number(double value, int decimals) const;
  // The same without groups, as a field shows it for editing.
  std::string editableNumber(double value, int decimals) const;
  const std::string& decimalMark() const { return mark_; }
  // The linked vault item when it exists: a missing one means unlinked.
  std::optional<WarrantyItem> warrantyOf(const Appliance& appliance) const;
  // The vault item's expiry date when linked, else `warrantyEnd`.
  std::optional<std::string> warrantyEndOf(const Appliance& appliance) const;

  nlohmann::json jobRow(const Job& job) const;
  nlohmann::json applianceRow(const Appliance& appliance) const;
  nlohmann::json contractRow(const Contract& contract) const;
  nlohmann::json comingUpRow(const ComingUp& item) const;
  std::vector<ComingUp> comingUp(std::int64_t window) const;

 private:
  const HomeStore& store_;
  const Formatter& formatter_;
  WarrantyLookup warranty_;
  std::string today_;
  std::string mark_;
};

nlohmann::json homePill(const Pill& pill);

}  // namespace quorbit::home
