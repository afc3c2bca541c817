/*
 * Judges an address by its scheme, ignoring case, and by a scan of the whole text for blanks and
 * control characters.
 */
#include "host/external_links.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace quorbit {

bool opensOutside(std::string_view uri) {
  static constexpr std::array<std::string_view, 6> kSchemes = {"http", "https", "irc", "ircs", "mailto", "xmpp"};
  const std::size_t colon = uri.find(':');
  // An address like /notes/1 has no colon and :nothing has an empty scheme, so neither gets as far
  // as the list.
  if (colon == std::string_view::npos || colon == 0) return false;
  std::string scheme(uri.substr(0, colon));
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Control characters and blanks never reach the launcher.
  const bool clean =
      std::none_of(uri.begin(), uri.end(), [](char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f; });
  return clean && std::find(kSchemes.begin(), kSchemes.end(), scheme) != kSchemes.end();
}

}  // namespace quorbit
