/*
 * Builds the text under palette entries from parts and dates that may be missing.
 */
#include "shell/palette/palette_module.hpp"

namespace quorbit::palette {

std::string joinedParts(std::initializer_list<std::string_view> parts, std::string_view separator) {
  std::string out;
  for (const auto part : parts) {
    if (part.empty()) continue;
    // Written only once something precedes it, so "", "A", "", "B" give "A · B".
    if (!out.empty()) out += separator;
    out += part;
  }
  return out;
}

std::string datedOr(const Formatter& formatter, std::string_view prefix, const std::optional<std::string>& date,
                    std::string_view otherwise) {
  // An empty date counts as none.
  if (!date || date->empty()) return std::string(otherwise);
  return std::string(prefix) + formatter.formatDate(*date);
}

}  // namespace quorbit::palette
