#pragma once
// Reading what people write in recipes: an amount at the start of a text
// ("1 1/2", "½", "2,5", "2-3"), an ingredient line ("2 cloves garlic,
// crushed") and the singular form that matches "Onions" with "onion".
// Hand-written scanners: lines come pasted, up to tens of thousands of
// characters, and must never recurse per character.
#include <optional>
#include <string>
#include <string_view>

namespace quorbit::meals {

struct AmountAtStart {
  std::optional<double> amount;
  std::string rest;  // what follows the amount (and a dropped range), trimmed
};

AmountAtStart amountAtStart(std::string_view text);

// A text that is only an amount: its value; nothing for anything else. An
// empty text is a valid "no amount" (nullopt with `read` true).
struct ReadAmount {
  bool read = false;
  std::optional<double> amount;
};
ReadAmount readAmount(std::string_view text);

struct ParsedLine {
  std::optional<double> amount;
  std::string unit;  // canonical, "" for pieces
  std::string name, note, section;
};

std::optional<ParsedLine> parseIngredientLine(std::string_view line);

// Trimmed, lower-cased, white space collapsed, a plural ending dropped.
std::string singularForm(std::string_view name);

}  // namespace quorbit::meals
