#pragma once
// The kitchen's units: the words a recipe may use for each, the family a
// unit converts within (grams or millilitres), and how a unit is labelled.
#include <optional>
#include <string>
#include <string_view>

namespace quorbit::meals {

enum class UnitFamily { None, Mass, Volume };

struct UnitInfo {
  std::string_view unit;  // canonical: "g", "tbsp", "clove"; "" for pieces
  UnitFamily family;
  double factor;  // grams or millilitres in one unit; 0 without a family
};

// The unit a typed word names (lower-cased, a final point dropped), or
// nothing when the word is not in the table.
std::optional<UnitInfo> unitOfWord(std::string_view word);

// Trimmed, lower-cased, a final point dropped; a known word becomes its
// canonical unit, any other word stays as it is.
std::string normalizeUnit(std::string_view typed);

// The canonical unit, in the plural for countable kitchen units above one.
std::string unitLabel(std::string_view unit, std::optional<double> amount);

// Units whose amounts read best as kitchen fractions ("1½ cups").
bool countsInFractions(std::string_view canonicalUnit);

}  // namespace quorbit::meals
