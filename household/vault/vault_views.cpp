/*
 * Turns stored vault items into the JSON the screens show. Items are gathered as pointers,
 * narrowed to the expiring ones or to a search, and then written by one shared row builder. The
 * page, the dashboard card and the count take their expiring items from the same `expiringItems`
 * call, so they agree for a given day. Nothing is kept between calls.
 */
#include "household/vault/vault_views.hpp"

#include "core/text/counted.hpp"
#include "household/vault/vault_rules.hpp"

namespace quorbit::vault {
namespace {

using nlohmann::json;

// Returns pointers, not copies, so the list must not be used after the store's items change. The
// callers here use it up within one call.
std::vector<const VaultItem*> allItems(const VaultStore& store) {
  std::vector<const VaultItem*> out;
  for (const VaultItem& item : store.items()) out.push_back(&item);
  return out;
}

json vaultRow(const VaultItem& item, const Formatter& formatter, std::string_view today) {
  const ExpiryStatus status = statusOf(item, today);
  const std::string date = item.expiryDate ? formatter.formatDate(*item.expiryDate) : std::string();
  const std::size_t files = item.attachmentIds.size();
  // The holder is added to the shown title only: "Passport" held by "Ana" reads "Passport · Ana",
  // while its button label stays "Open Passport". An undated item passes an empty date to the
  // wording.
  return {
      {"id", item.id},
      {"title", item.holder.empty() ? item.title : item.title + " · " + item.holder},
      {"badge", {{"label", expiryWording(status, item.kind == "warranty", date)}, {"tone", expiryTone(status.state)}}},
      {"number", item.number.empty() ? json(nullptr) : json("No. " + item.number)},
      {"files", files == 0 ? json(nullptr) : json(texts::counted(static_cast<std::int64_t>(files), "file"))},
      {"openLabel", "Open " + item.title},
      {"menuLabel", "Options for " + item.title}};
}

}  // namespace

json vaultPage(const VaultStore& store, const Formatter& formatter, std::string_view show, std::string_view query) {
  // Read once, so the filter and each row's badge use the same day even if midnight passes
  // meanwhile.
  const std::string today = formatter.todayIso();
  const auto all = allItems(store);
  const auto expiring = expiringItems(all, today);
  const bool onlyExpiring = show == "expiring";
  // Counts the whole vault, whatever the search or filter. With two items expiring, " · 2 expiring
  // soon" is added; with none, the suffix is left out.
  std::string subtitle = texts::counted(static_cast<std::int64_t>(all.size()), "item");
  if (!expiring.empty()) subtitle += " · " + std::to_string(expiring.size()) + " expiring soon";
  const auto words = vaultSearchWords(query);
  json groups = json::array();
  // The order of `kKinds` sets the order of the groups, and rows keep the order of the list they
  // come from. An item shows up only if its kind is one of these keys.
  for (const Kind& kind : kKinds) {
    json rows = json::array();
    for (const VaultItem* item : onlyExpiring ? expiring : all)
      if (item->kind == kind.key && matchesSearch(*item, words)) rows.push_back(vaultRow(*item, formatter, today));
    // A kind without matching rows gets no group, which is what lets `groups.empty()` below mean
    // that nothing was found.
    if (!rows.empty()) groups.push_back({{"kind", kind.key}, {"label", kind.label}, {"rows", std::move(rows)}});
  }
  const json empty = all.empty() ? json{{"title", "Keep important papers safe"},
                                        {"text",
                                         "Passports, ID cards, warranties, insurance policies and certificates, "
                                         "with scans and expiry reminders. Everything is encrypted on this device."},
                                        {"action", "Add the first item"}}
                                 : json(nullptr);
  json nothing = nullptr;
  // Search words take precedence: a search within the expiring items that finds nothing says
  // "Nothing matches your search.", and the expiry sentence appears only when no words were given.
  if (!all.empty() && groups.empty())
    nothing = words.empty() && onlyExpiring ? "Nothing expires soon." : "Nothing matches your search.";
  return {{"title", "Vault"},
          {"subtitle", subtitle},
          {"newLabel", "New item"},
          {"newName", "New vault item"},
          {"empty", empty},
          {"show", onlyExpiring ? "expiring" : "all"},
          {"shows",
           json::array({{{"value", "all"}, {"label", "All (" + std::to_string(all.size()) + ")"}},
                        {{"value", "expiring"}, {"label", "Expiring (" + std::to_string(expiring.size()) + ")"}}})},
          {"searchLabel", "Search the vault"},
          {"groups", std::move(groups)},
          {"nothing", std::move(nothing)}};
}

json dashboardCard(const VaultStore& store, const Formatter& formatter) {
  const std::string today = formatter.todayIso();
  const auto expiring = expiringItems(allItems(store), today);
  json rows = json::array();
  // At most six rows are shown, but the subtitle counts them all: nine expiring items give six
  // rows and "9 expiring".
  for (std::size_t i = 0; i < expiring.size() && i < 6; ++i) rows.push_back(vaultRow(*expiring[i], formatter, today));
  return {{"subtitle", std::to_string(expiring.size()) + " expiring"},
          {"rows", std::move(rows)},
          {"link", {{"label", "Open the Vault"}, {"to", "/vault"}}},
          {"emptyText", "No documents expire soon."}};
}

json countsJson(const VaultStore& store, const Formatter& formatter) {
  return {{"expiringSoon", expiringItems(allItems(store), formatter.todayIso()).size()}};
}

json deleteConfirmation(const VaultItem& item) {
  return {{"title", "Delete “" + item.title + "”?"},
          {"text",
           "The item and its attached files are deleted. Links from appliances or purchases are kept but show as "
           "missing."},
          {"confirm", "Delete"}};
}

}  // namespace quorbit::vault
