/*
 * Turns wishes into display-ready JSON, with amounts, dates, labels and flags already settled. The
 * page goes through the statuses once, counting each for its tab and building cards for the chosen
 * one; the dashboard takes a few wanted wishes and shares the money and saving helpers. Today and
 * the cooling-off period are read from the formatter by the two entry points, and the page hands
 * the same values to each of its cards so that they agree. Nothing is kept between calls.
 */
#include "money/wishlist/wishlist_views.hpp"

#include "core/text/counted.hpp"
#include "money/wishlist/wishlist_form.hpp"

namespace quorbit::wishlist {
namespace {

using nlohmann::json;

// Unset text is stored as an empty string; it goes out as null so that the screen can tell it from
// a value.
json textOrNull(std::string text) { return text.empty() ? json(nullptr) : json(std::move(text)); }

// Tests whether an amount is present, not whether it is above zero: a price of 0 is still
// formatted.
json moneyOrNull(const std::optional<std::int64_t>& cents, const Formatter& formatter) {
  return cents ? json(formatter.formatMoney(*cents)) : json(nullptr);
}

// "{amount} saved", with " of {price} · {p}%" and the bar when a price is set.
json savingPart(const Wish& wish, const Formatter& formatter) {
  if (!wish.saving) return nullptr;
  const auto percent = savedPercent(wish);
  std::string text = formatter.formatMoney(wish.savedCents) + " saved";
  // Reading `priceCents` unchecked relies on savedPercent giving a value only for a wish with a
  // price.
  if (percent) text += " of " + formatter.formatMoney(*wish.priceCents) + " · " + std::to_string(*percent) + "%";
  // An empty percent never equals 100, so a wish without a price is not reported as complete.
  return {{"text", std::move(text)},
          {"percent", percent ? json(*percent) : json(nullptr)},
          {"complete", percent == 100},
          {"barLabel", "Saved for " + wish.name}};
}

// Empty unless the wish is bought and has a date, which the card turns into null. The amount and
// the store are each left out when missing: with neither, the line is just "Bought" and the date.
std::string boughtLine(const Wish& wish, const Formatter& formatter) {
  if (wish.status != "bought" || !wish.boughtOn) return {};
  std::string line = "Bought " + formatter.formatDate(*wish.boughtOn);
  if (wish.paidCents) line += " for " + formatter.formatMoney(*wish.paidCents);
  if (!wish.store.empty()) line += " at " + wish.store;
  return line;
}

// Null means there is nothing to wait for. wishCard reads the same null to decide `canBuy`, so the
// pill and the buy button can't contradict each other.
json coolingPill(const Wish& wish, std::string_view today, std::int64_t period, const Formatter& formatter) {
  const std::int64_t left = coolingDaysLeft(wish.addedOn, today, period);
  if (wish.status != "wanted" || left == 0) return nullptr;
  return "Cooling off: can buy from " + formatter.formatDate(canBuyDate(wish.addedOn, period)) + " (" +
         texts::counted(left, "day") + ")";
}

json wishCard(const Wish& wish, std::string_view today, std::int64_t period, const Formatter& formatter) {
  const bool wanted = wish.status == "wanted";
  const bool bought = wish.status == "bought";
  json cooling = coolingPill(wish, today, period, formatter);
  // Has to be worked out before `cooling` is moved into the answer. Bought and dropped wishes have
  // no pill either, hence the test on `wanted`.
  const bool canBuy = wanted && cooling.is_null();
  auto link = webLinkOf(wish.link);
  // Drop and put back exclude each other: a wanted wish can be dropped, one with another status
  // can be put back. The warranty preset is offered only while a bought wish has no vault item.
  return {{"id", wish.id},
          {"name", wish.name},
          {"status", wish.status},
          {"price", moneyOrNull(wish.priceCents, formatter)},
          {"priority", {{"label", priorityLabel(wish.priority)}, {"highlight", wanted && wish.priority == "high"}}},
          {"category", textOrNull(wish.category)},
          {"bought", textOrNull(boughtLine(wish, formatter))},
          {"saving", savingPart(wish, formatter)},
          {"notes", textOrNull(wish.notes)},
          {"cooling", std::move(cooling)},
          {"canBuy", canBuy},
          {"link", link ? json(std::move(*link)) : json(nullptr)},
          {"warrantyLinked", wish.vaultItemId.has_value()},
          {"dimmed", wish.status == "dropped"},
          {"menuLabel", "Options for " + wish.name},
          {"canDrop", wanted},
          {"canPutBack", !wanted},
          {"warrantyPreset", bought && !wish.vaultItemId ? warrantyPreset(wish) : json(nullptr)}};
}

// Expects the wanted wishes only. Without any it answers empty text, which becomes a null
// subtitle; the savings part goes when nothing is left to save.
std::string subtitleOf(const Wishes& wanted, const Formatter& formatter) {
  if (wanted.empty()) return {};
  const Totals totals = totalsOf(wanted);
  std::string subtitle = std::to_string(wanted.size()) + " wanted · " + formatter.formatMoney(totals.priceCents);
  if (totals.stillToSaveCents > 0)
    subtitle += " · " + formatter.formatMoney(totals.stillToSaveCents) + " still to save";
  return subtitle;
}

json emptyState(std::int64_t period) {
  std::string text =
      "Keep big purchases in one place with price, link and priority, save up for them, and log them when bought.";
  if (period > 0)
    text += " A " + std::to_string(period) + "-day cooling-off period stops impulse buys (change it in Settings).";
  return {{"title", "What would you like to buy?"}, {"text", std::move(text)}, {"action", "Add a wish"}};
}

}  // namespace

json wishlistPage(const WishlistStore& store, const Formatter& formatter, std::string_view show, std::size_t limit) {
  const std::string today = formatter.todayIso();
  const std::int64_t period = formatter.settings().wishlistCoolingDays;
  const Wishes all = store.all();
  // An unknown or empty `show` falls back to wanted.
  const std::string_view status = show == "bought" || show == "dropped" ? show : "wanted";
  json shows = json::array();
  json cards = json::array();
  std::string subtitle;
  std::size_t total = 0;
  for (const Label& s : kStatuses) {
    // Counting comes before the `continue` because each tab needs its number, and the subtitle
    // describes the wanted wishes whichever tab is open.
    const Wishes listed = withStatus(all, s.key);
    shows.push_back({{"value", s.key}, {"label", std::string(s.label) + " (" + std::to_string(listed.size()) + ")"}});
    if (s.key == "wanted") subtitle = subtitleOf(listed, formatter);
    if (s.key != status) continue;
    // `total` is taken before the limit applies: with 75 wishes and a limit of 60, the page gets
    // 60 cards and a total of 75.
    total = listed.size();
    for (std::size_t i = 0; i < total && i < limit; ++i)
      cards.push_back(wishCard(*listed[i], today, period, formatter));
  }
  const bool nothingShown = !all.empty() && total == 0;
  // Read here because `cards` is moved into the answer below.
  const std::size_t shown = cards.size();
  return {{"title", "Wishlist"},
          {"subtitle", textOrNull(std::move(subtitle))},
          {"newLabel", "New wish"},
          {"empty", all.empty() ? emptyState(period) : json(nullptr)},
          {"show", status},
          {"shows", std::move(shows)},
          {"cards", std::move(cards)},
          {"shown", shown},
          {"total", total},
          {"nothing", nothingShown ? json("Nothing here yet.") : json(nullptr)}};
}

json dashboardCard(const WishlistStore& store, const Formatter& formatter) {
  const Wishes all = store.all();
  const std::int64_t ready = readyCount(all, formatter.todayIso(), formatter.settings().wishlistCoolingDays);
  const Wishes wanted = withStatus(all, "wanted");
  json rows = json::array();
  // Only the rows stop at three; the count in the subtitle is taken over the whole list.
  for (std::size_t i = 0; i < wanted.size() && i < 3; ++i) {
    const Wish& wish = *wanted[i];
    rows.push_back({{"id", wish.id},
                    {"name", wish.name},
                    {"price", moneyOrNull(wish.priceCents, formatter)},
                    {"saving", savingPart(wish, formatter)}});
  }
  return {{"subtitle", ready > 0 ? json(std::to_string(ready) + " past cooling-off") : json(nullptr)},
          {"rows", std::move(rows)},
          {"link", {{"label", "Open wishlist"}, {"to", "/wishlist"}}},
          {"emptyText", "Your wishlist is empty."}};
}

// Only words the question. The text promises that a linked warranty stays, so deleting a wish must
// leave the vault item alone.
json deleteConfirmation(const Wish& wish) {
  return {{"title", "Delete “" + wish.name + "”?"},
          {"text", "It's removed from your wishlist. A linked Vault warranty is kept."},
          {"confirm", "Delete"}};
}

}  // namespace quorbit::wishlist
