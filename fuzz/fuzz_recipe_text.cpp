// A recipe the user pastes: headings, ingredient lines, steps and times.
#include "fuzz/fuzz_target.hpp"
#include "household/meals/recipe_import.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quorbit::meals::importRecipeText(quorbit::fuzz::asText(data, size));
  return 0;
}
