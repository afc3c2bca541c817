/*
 * Checks the shape of a currency code only, not whether such a currency exists.
 */
#include "core/settings/number_locale.hpp"

namespace quorbit {

bool isCurrencyCode(std::string_view code) {
  if (code.size() != 3) return false;
  for (char c : code) {
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  }
  return true;
}

}  // namespace quorbit
