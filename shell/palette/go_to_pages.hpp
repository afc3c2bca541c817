#pragma once
// Every page the palette can go to, in the order "Go to" lists them, with the
// extra words a search for it may use. A page shows while the module behind
// it is in the build and switched on.
#include <span>
#include <string_view>

#include "core/settings/settings.hpp"

namespace quorbit::palette {

struct GoToPage {
  std::string_view label;
  std::string_view route;
  std::string_view extraWords;
  // The bridge prefix of the module whose page it is ("shell" for the frame's own).
  std::string_view module;
  bool Settings::*enabled = nullptr;
};

std::span<const GoToPage> goToPages();

// Every word of the query (lower case, split at white space) occurs in the
// label, a blank and the extra words, in lower case. No folding: "cafe" is
// not "café" here.
bool pageMatches(const GoToPage& page, std::string_view query);

}  // namespace quorbit::palette
