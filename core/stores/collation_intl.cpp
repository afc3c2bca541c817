// Collation in the browser build: Intl.Collator, the engine localeCompare
// uses. Intl has no sort keys; the worker's key orders by letters without
// marks, then marks, then case, the levels of the collator's default strength.
#include <stdexcept>

#include "core/stores/collation.hpp"
#include "core/text/browser_platform.hpp"

namespace quorbit::stores {

void setCollationLocale(const std::string& locale) {
  if (!texts::askBrowser("collator", locale)) throw std::runtime_error("No collator is available.");
}

int collate(std::string_view a, std::string_view b) {
  const auto answer = texts::askBrowser("collate", a, b);
  if (!answer || answer->empty()) return a.compare(b);
  return (*answer)[0] == '-' ? -1 : (*answer)[0] == '0' ? 0 : 1;
}

std::string collationKey(std::string_view text) {
  return texts::askBrowser("collationKey", text).value_or(std::string(text));
}

}  // namespace quorbit::stores
