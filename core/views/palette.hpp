#pragma once
// The eight colours a user picks from for task lists, habits and spending
// categories, each with the name a colour picker speaks ("Blue", never
// "#0A84FF"). New records take them in turn.
#include <array>
#include <cstddef>
#include <string_view>

namespace quorbit::views {

struct PaletteColor {
  std::string_view hex, name;
};

inline constexpr std::array<PaletteColor, 8> kPalette = {{{"#0A84FF", "Blue"},
                                                          {"#30D158", "Green"},
                                                          {"#FF9F0A", "Orange"},
                                                          {"#FF453A", "Red"},
                                                          {"#BF5AF2", "Purple"},
                                                          {"#FF375F", "Pink"},
                                                          {"#64D2FF", "Light blue"},
                                                          {"#8E8E93", "Grey"}}};

// The same colours as hex texts alone, for pickers that offer only those.
inline constexpr std::array<std::string_view, kPalette.size()> kPaletteHexes = [] {
  std::array<std::string_view, kPalette.size()> hexes{};
  for (std::size_t i = 0; i < kPalette.size(); ++i) hexes[i] = kPalette[i].hex;
  return hexes;
}();

}  // namespace quorbit::views
