#pragma once
// The wish dialog and the bought dialog: what each starts from, and the
// core's check of the form as typed.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/settings/formatter.hpp"
#include "core/views/form_check.hpp"
#include "money/wishlist/wishlist_store.hpp"

namespace quorbit::wishlist {

// For a new wish (wish null) or for editing one.
nlohmann::json wishEditor(const Wish* wish, const Formatter& formatter);
using WishCheck = views::FormCheck<WishInput>;
// form: {name, price, priority, category, link, saving (flag), saved, notes}.
WishCheck checkWishForm(const nlohmann::json& form, const Wish* wish, const Formatter& formatter);

struct Purchase {
  std::string boughtOn;
  std::optional<std::int64_t> paidCents;
  std::string store;
  bool warranty = true;  // open the vault's warranty dialog next
};
nlohmann::json boughtEditor(const Wish& wish, const Formatter& formatter);
using BoughtCheck = views::FormCheck<Purchase>;
// form: {date, paid, store, warranty (flag)}.
BoughtCheck checkBoughtForm(const nlohmann::json& form, const Wish& wish, const Formatter& formatter);

// What the vault's item dialog starts from for this wish's warranty.
nlohmann::json warrantyPreset(const Wish& wish);

}  // namespace quorbit::wishlist
