/*
 * Works out expiry, search matches and calendar entries from the items and the date passed in,
 * without touching the store or the clock. The expiring list holds pointers to the caller's items,
 * so those must outlive it.
 */
#include "household/vault/vault_rules.hpp"

#include <algorithm>

#include "core/text/case_mapping.hpp"
#include "core/text/unicode.hpp"

namespace quorbit::vault {

ExpiryStatus statusOf(const VaultItem& item, std::string_view today) {
  return expiryStatus(item.expiryDate, today, item.remindDays);
}

std::vector<const VaultItem*> expiringItems(const std::vector<const VaultItem*>& items, std::string_view today) {
  std::vector<const VaultItem*> out;
  for (const VaultItem* item : items)
    if (isExpiring(statusOf(*item, today))) out.push_back(item);
  // The sort reads the dates unchecked, so isExpiring must be false for an undated item. Items
  // with equal dates keep the order they came in.
  std::stable_sort(out.begin(), out.end(),
                   [](const VaultItem* a, const VaultItem* b) { return *a->expiryDate < *b->expiryDate; });
  return out;
}

std::vector<std::string> vaultSearchWords(std::string_view query) {
  std::vector<std::string> words;
  std::string word;
  const std::string lower = texts::lowerCaseUnicode(query);
  for (std::size_t i = 0; i < lower.size();) {
    char32_t c = 0;
    const std::size_t length = texts::nextChar(lower, i, c);
    if (texts::isWhiteSpace(c)) {
      // A moved-from string has no guaranteed content, hence the clear that follows.
      if (!word.empty()) words.push_back(std::move(word));
      word.clear();
    } else {
      word.append(lower, i, length);
    }
    i += length;
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

bool matchesSearch(const VaultItem& item, const std::vector<std::string>& words) {
  if (words.empty()) return true;
  // The spaces keep the fields apart: number "12" followed by holder "34" is not found by "1234".
  const std::string haystack = texts::lowerCaseUnicode(item.title + " " + item.number + " " + item.holder + " " +
                                                       item.issuer + " " + item.notes);
  return std::all_of(words.begin(), words.end(),
                     [&](const std::string& word) { return haystack.find(word) != std::string::npos; });
}

std::vector<exports::CalendarReminder> expiryReminders(const std::vector<const VaultItem*>& items) {
  std::vector<exports::CalendarReminder> out;
  for (const VaultItem* item : items)
    if (item->expiryDate)
      out.push_back({"vault-" + item->id, item->title + " expires", *item->expiryDate, item->notes});
  return out;
}

}  // namespace quorbit::vault
