/*
 * Guesses the shop section of an ingredient from keywords in its name, and ranks section names in
 * shop order. guessSection lower-cases the name and tries the table's keywords one by one;
 * mealKeywordStandsIn finds a keyword in the text and uses the two letter helpers to reject hits
 * inside longer words. The table and the section list are static locals, built on first use and
 * shared as const references. Section names in the table have to be spelled exactly as in
 * shopSections, since the strings are compared byte for byte.
 */
#include "household/meals/shop_sections.hpp"

#include <array>
#include <cstddef>

#include "core/text/unicode.hpp"

namespace quorbit::meals {
namespace {

// Both members view string literals, which live as long as the program. A view of a temporary
// string would dangle here.
struct SectionKeywords {
  std::string_view section;
  std::vector<std::string_view> keywords;
};

// Checked top to bottom, left to right: on equal lengths the first wins.
const std::vector<SectionKeywords>& mealSectionTable() {
  // Keywords have to be lower case, because they are searched for in a lower-cased name.
  static const std::vector<SectionKeywords> table = {
      {"Spices & sauces",
       {"salt",  "pepper",   "cumin", "paprika",   "chilli",   "chili",   "cinnamon",   "oregano", "basil",
        "thyme", "rosemary", "curry", "soy sauce", "ketchup",  "mustard", "mayonnaise", "vinegar", "sauce",
        "stock", "bouillon", "spice", "nutmeg",    "turmeric", "kruiden", "zout",       "peper"}},
      {"Dairy & eggs",
       {"milk", "butter", "cheese", "yoghurt", "yogurt", "cream", "egg", "feta", "mozzarella", "parmesan", "ricotta",
        "crème", "creme", "kwark", "melk", "boter", "kaas", "ei", "eieren"}},
      {"Meat & fish", {"chicken", "beef",   "pork",  "lamb", "mince",  "bacon", "sausage", "ham", "salmon", "tuna",
                       "fish",    "shrimp", "prawn", "cod",  "turkey", "kip",   "gehakt",  "vis", "zalm",   "spek"}},
      {"Bakery", {"bread", "baguette", "roll", "bun", "wrap", "tortilla", "pita", "croissant", "brood"}},
      {"Frozen", {"frozen", "ice cream", "peas (frozen)", "diepvries"}},
      {"Drinks", {"water", "juice", "wine", "beer", "coffee", "tea", "soda", "cola", "sap", "koffie", "thee"}},
      {"Household",
       {"toilet", "paper towel", "detergent", "soap", "dish", "bin bag", "foil", "baking paper", "sponge"}},
      {"Produce", {"onion",       "garlic",     "tomato",       "potato",      "carrot",   "pepper (bell)",
                   "bell pepper", "red pepper", "green pepper", "lettuce",     "spinach",  "cucumber",
                   "courgette",   "zucchini",   "broccoli",     "cauliflower", "mushroom", "leek",
                   "celery",      "apple",      "banana",       "lemon",       "lime",     "orange",
                   "avocado",     "ginger",     "parsley",      "coriander",   "cilantro", "mint",
                   "berries",     "berry",      "grape",        "pear",        "herbs",    "spring onion",
                   "shallot",     "aubergine",  "eggplant",     "cabbage",     "kale",     "sweet potato",
                   "ui",          "knoflook",   "tomaat",       "aardappel",   "wortel",   "paprika (groente)",
                   "sla",         "spinazie",   "komkommer"}},
      {"Pantry", {"flour",         "sugar",  "rice",  "pasta",     "spaghetti", "noodle",         "oats",   "oil",
                  "olive oil",     "honey",  "beans", "lentils",   "chickpeas", "tomatoes (tin)", "tinned", "canned",
                  "baking powder", "yeast",  "cocoa", "chocolate", "nuts",      "almond",         "peanut", "couscous",
                  "quinoa",        "cereal", "jam",   "bloem",     "suiker",    "rijst",          "olie"}},
  };
  return table;
}

// a–z, or a lower-case accented letter à–ÿ (two bytes, C3 A0 to C3 BF).
bool mealLetterEndsAt(std::string_view text, std::size_t end) {
  // At position 0 nothing stands before the hit, which counts as a word border.
  if (end == 0) return false;
  const auto last = static_cast<unsigned char>(text[end - 1]);
  if (last >= 'a' && last <= 'z') return true;
  // An accented letter takes two bytes, so the last byte alone is not enough: the lead byte 0xC3
  // must stand before it.
  return end >= 2 && static_cast<unsigned char>(text[end - 2]) == 0xC3 && last >= 0xA0 && last <= 0xBF;
}

// The mirror of mealLetterEndsAt for the position after a hit. A position at or past the end of
// the text is a word border, so callers may pass end + 1 or end + 2 without a check.
bool mealLetterStartsAt(std::string_view text, std::size_t at) {
  if (at >= text.size()) return false;
  const auto first = static_cast<unsigned char>(text[at]);
  if (first >= 'a' && first <= 'z') return true;
  return first == 0xC3 && at + 1 < text.size() && static_cast<unsigned char>(text[at + 1]) >= 0xA0 &&
         static_cast<unsigned char>(text[at + 1]) <= 0xBF;
}

// A hit inside a longer word does not end the search: it goes on one byte later, so "ham" is
// refused in "graham" but still found in "graham and ham".
bool mealKeywordStandsIn(std::string_view text, std::string_view keyword) {
  for (std::size_t at = text.find(keyword); at != std::string_view::npos; at = text.find(keyword, at + 1)) {
    if (mealLetterEndsAt(text, at)) continue;
    const std::size_t end = at + keyword.size();
    if (!mealLetterStartsAt(text, end)) return true;
    // Reading text[end] is in range, because the test above has just found a letter there. "eggs"
    // matches "egg" here, while "eggshell" goes on after the "s" and is refused.
    if (text[end] == 's' && !mealLetterStartsAt(text, end + 1)) return true;
    // The same for "es": "tomatoes" matches "tomato".
    if (text.substr(end, 2) == "es" && !mealLetterStartsAt(text, end + 2)) return true;
  }
  return false;
}

}  // namespace

const std::vector<std::string>& shopSections() {
  static const std::vector<std::string> sections = {
      "Produce",         "Bakery", "Dairy & eggs", "Meat & fish", "Pantry",
      "Spices & sauces", "Frozen", "Drinks",       "Household",   "Other"};
  return sections;
}

// The match is exact, including case, and "Other" itself counts as a section.
bool isShopSection(std::string_view section) {
  for (const auto& s : shopSections())
    if (s == section) return true;
  return false;
}

int shopSectionRank(std::string_view section) {
  const auto& sections = shopSections();
  for (std::size_t i = 0; i < sections.size(); ++i)
    if (sections[i] == section) return static_cast<int>(i);
  // This relies on "Other" being the last entry: with ten sections an unknown name ranks 9.
  return static_cast<int>(sections.size()) - 1;
}

std::string guessSection(std::string_view name) {
  const std::string text = " " + texts::lowerCase(name) + " ";
  std::string_view best = kOtherSection;
  std::size_t bestLength = 0;
  for (const auto& [section, keywords] : mealSectionTable()) {
    for (auto keyword : keywords) {
      // Counted in characters, since size() would count the è of "crème" as two and let it beat
      // words that look as long.
      const std::size_t length = texts::charCount(keyword);
      // The cheap length test comes first and spares the search. For "Red peppers", "pepper" (6)
      // first gives "Spices & sauces", then "red pepper" (10) replaces it with "Produce". The
      // strict comparison keeps the earlier keyword on a tie.
      if (length > bestLength && mealKeywordStandsIn(text, keyword)) {
        best = section;
        bestLength = length;
      }
    }
  }
  return std::string(best);
}

}  // namespace quorbit::meals
