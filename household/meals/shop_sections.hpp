#pragma once
// The shop's sections in walking order, and the guess of an ingredient's
// section from the words in its name.
#include <string>
#include <string_view>
#include <vector>

namespace quorbit::meals {

inline constexpr std::string_view kOtherSection = "Other";

// "Produce" … "Other", in shop order.
const std::vector<std::string>& shopSections();
bool isShopSection(std::string_view section);
// The position in shop order; an unknown section counts as "Other".
int shopSectionRank(std::string_view section);

// The section of the longest keyword found as a whole word (a plural "s" or
// "es" allowed) in the name; between equal lengths the earlier in the
// table. "Other" when none is found.
std::string guessSection(std::string_view name);

}  // namespace quorbit::meals
