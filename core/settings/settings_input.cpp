/*
 * Both checks trim first and test what remains, so blanks around the text never cause a refusal.
 */
#include "core/settings/settings_input.hpp"
#include "core/text/formats.hpp"

#include "core/errors.hpp"
#include "core/settings/settings.hpp"
#include "core/text/unicode.hpp"

namespace quorbit {

std::string checkedDisplayName(std::string_view text) {
  std::string name = texts::trim(text);
  if (texts::charCount(name) > kDisplayNameMaxCharacters) {
    throw UserError("Keep it to 40 characters or fewer.", "displayName");
  }
  return name;
}

std::string checkedAccentInput(std::string_view text) {
  std::string colour = texts::trim(text);
  // Adds "#" only where it is missing: "0a84ff" ends as "#0A84FF", while empty text becomes a lone
  // "#" and is refused below.
  if (colour.empty() || colour[0] != '#') colour.insert(colour.begin(), '#');
  for (char& c : colour) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  if (!texts::isHexColor(colour)) throw UserError("Use 6 hex digits, like #0A84FF.", "accent");
  return colour;
}

}  // namespace quorbit
