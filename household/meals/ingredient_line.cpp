/*
 * Turns one pasted recipe line into an amount, unit, name, note and shop section, and reduces
 * names to a singular form for matching. parseIngredientLine drops a list mark, collapses white
 * space, takes the amount off the front, looks for a unit, cuts notes off the end and guesses the
 * section from the name that is left. The amount readers share one MealScan cursor and put it back
 * after a failed attempt, so the next form starts from the same place.
 */
#include "household/meals/ingredient_line.hpp"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdlib>

#include "core/text/ascii.hpp"
#include "core/text/unicode.hpp"
#include "household/meals/meal_units.hpp"
#include "household/meals/shop_sections.hpp"

namespace quorbit::meals {
namespace {

using texts::isAsciiDigit;

// Characters kept of a name and, separately, of a note. The same number stands in
// kIngredientNameMax and in the note limit of ingredientSchema, so change them together.
constexpr std::size_t kMealNameLimit = 120;

struct VulgarFraction {
  std::string_view glyph;
  double value;
};
constexpr std::array<VulgarFraction, 7> kVulgarFractions = {
    {{"½", 0.5}, {"⅓", 1.0 / 3}, {"⅔", 2.0 / 3}, {"¼", 0.25}, {"¾", 0.75}, {"⅛", 0.125}, {"⅕", 0.2}}};

// A scanner over one text: every step either consumes or leaves `at` alone.
struct MealScan {
  std::string_view text;
  std::size_t at = 0;

  bool done() const { return at >= text.size(); }
  bool blankAhead() const { return !done() && (text[at] == ' ' || text[at] == '\t'); }
  std::size_t skipBlanks() {
    const std::size_t from = at;
    while (blankAhead()) ++at;
    return at - from;
  }
  // Digits as a whole number (kept as a double: amounts may be large).
  std::optional<double> digits() {
    if (done() || !isAsciiDigit(text[at])) return std::nullopt;
    // A double cannot wrap around: past about 308 digits it becomes infinity, which amountAtStart
    // turns into "no amount".
    double value = 0;
    while (!done() && isAsciiDigit(text[at])) value = value * 10 + (text[at++] - '0');
    return value;
  }
  // a/b with b above 0.
  std::optional<double> fraction() {
    const std::size_t from = at;
    const auto a = digits();
    if (a && !done() && text[at] == '/') {
      ++at;
      if (const auto b = digits(); b && *b > 0) return *a / *b;
    }
    at = from;
    return std::nullopt;
  }
  // The characters take two or three bytes in UTF-8, so they are compared as substrings and `at`
  // moves by the byte length.
  std::optional<double> vulgar() {
    for (const auto& f : kVulgarFractions)
      if (text.substr(at, f.glyph.size()) == f.glyph) {
        at += f.glyph.size();
        return f.value;
      }
    return std::nullopt;
  }
  // Digits with an optional point or comma and more digits.
  std::optional<double> decimal() {
    const std::size_t from = at;
    if (!digits()) return std::nullopt;
    // The mark counts only with a digit right behind it: "2, chopped" reads as 2 and leaves the
    // comma for the caller.
    if (!done() && (text[at] == '.' || text[at] == ',') && at + 1 < text.size() && isAsciiDigit(text[at + 1])) {
      ++at;
      digits();
    }
    std::string number(text.substr(from, at - from));
    for (char& c : number)
      if (c == ',') c = '.';
    // The text is converted again in one go, because strtod rounds once where adding digit by
    // digit could drift; 1333.3333333333333 must read back as the same double.
    return std::strtod(number.c_str(), nullptr);
  }
};

// The plain number comes last because it would also match the start of the other forms: "1 1/2"
// would stop at 1. For "1/2" the first attempt finds 1 but no blank, goes back to the start, and
// fraction() then gives 0.5.
std::optional<double> mealAmount(MealScan& scan) {
  const std::size_t from = scan.at;
  // A whole number and a fraction: "1 1/2".
  if (const auto whole = scan.digits()) {
    if (scan.skipBlanks() > 0)
      if (const auto part = scan.fraction()) return *whole + *part;
    scan.at = from;
  }
  if (const auto part = scan.fraction()) return part;
  // An optional whole number and a fraction character: "1½", "1 ½", "½".
  {
    const auto whole = scan.digits();
    scan.skipBlanks();
    if (const auto part = scan.vulgar()) return whole.value_or(0) + *part;
    scan.at = from;
  }
  return scan.decimal();
}

// "-3", "– 3", "to 3" after an amount: only the lower bound counts.
void skipMealRange(MealScan& scan) {
  const std::size_t from = scan.at;
  scan.skipBlanks();
  if (scan.text.substr(scan.at, 1) == "-") {
    scan.at += 1;
  } else if (scan.text.substr(scan.at, 3) == "–") {
    scan.at += 3;
  } else if (scan.text.substr(scan.at, 2) == "to") {
    scan.at += 2;
  } else {
    scan.at = from;
    return;
  }
  scan.skipBlanks();
  // The upper bound is read with a cursor of its own. In "2 tomatoes" the "to" matches but
  // "matoes" is no amount, so the scan returns to just after the 2 and the name stays whole.
  MealScan number{scan.text, scan.at};
  if (mealAmount(number)) {
    scan.at = number.at;
  } else {
    scan.at = from;
  }
}

// Letters are A to Z and U+00C0 to U+024F without the signs × and ÷. `length` is set to the
// character's byte length even when the answer is false.
bool mealIsLetterAt(std::string_view text, std::size_t at, std::size_t& length) {
  char32_t cp = 0;
  length = texts::nextChar(text, at, cp);
  if ((cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z')) return true;
  return cp >= 0xC0 && cp <= 0x24F && cp != 0xD7 && cp != 0xF7;
}

// The leading word (letters, an optional final point) when white space follows it.
std::string_view mealLeadingWord(std::string_view text) {
  std::size_t at = 0, length = 0;
  while (at < text.size() && mealIsLetterAt(text, at, length)) at += length;
  if (at == 0) return {};
  if (at < text.size() && text[at] == '.') ++at;
  // A word that runs into anything else, such as a hyphen or a digit, is no unit candidate.
  if (at < text.size() && !texts::isWhiteSpace(static_cast<unsigned char>(text[at]))) return {};
  return text.substr(0, at);
}

bool mealStartsWithOf(std::string_view text) {
  return text.size() > 3 && (text[0] == 'o' || text[0] == 'O') && (text[1] == 'f' || text[1] == 'F') && text[2] == ' ';
}

std::string_view mealWithoutListMark(std::string_view text) {
  static constexpr std::array<std::string_view, 7> kMarks = {"-", "*", "•", "·", "▢", "□", "☐"};
  for (auto mark : kMarks)
    if (text.substr(0, mark.size()) == mark) return text.substr(mark.size());
  std::size_t at = 0;
  while (at < text.size() && isAsciiDigit(text[at])) ++at;
  // White space must follow the point or bracket: "3. 200 g rice" loses its list number, while
  // "2.5kg" keeps its amount.
  if (at > 0 && at + 1 < text.size() && (text[at] == '.' || text[at] == ')') &&
      texts::isWhiteSpace(static_cast<unsigned char>(text[at + 1])))
    return text.substr(at + 2);
  return text;
}

// The start of the round brackets that close the text, when there are any.
std::optional<std::size_t> mealClosingBracket(std::string_view text) {
  if (text.empty() || text.back() != ')') return std::nullopt;
  int depth = 0;
  // Walks back from the end and counts depth, so nested brackets give the outermost opening one:
  // "a (b (c))" gives 2.
  for (std::size_t i = text.size(); i-- > 0;) {
    if (text[i] == ')') ++depth;
    if (text[i] == '(' && --depth == 0) return i;
  }
  return std::nullopt;
}

std::string joinMealNotes(std::string a, const std::string& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return a + ", " + b;
}

}  // namespace

AmountAtStart amountAtStart(std::string_view text) {
  const std::string trimmed = texts::trim(text);
  MealScan scan{trimmed};
  AmountAtStart result;
  result.amount = mealAmount(scan);
  if (result.amount && !std::isfinite(*result.amount)) {
    result.amount.reset();  // hundreds of digits: a name, not an amount
    scan.at = 0;
  }
  if (result.amount) skipMealRange(scan);
  result.rest = texts::trim(std::string_view(trimmed).substr(scan.at));
  return result;
}

ReadAmount readAmount(std::string_view text) {
  if (texts::trim(text).empty()) return {true, std::nullopt};
  auto read = amountAtStart(text);
  // A dropped range leaves nothing behind, so "2-3" counts as a whole amount and gives 2.
  if (!read.amount || !read.rest.empty()) return {};
  return {true, read.amount};
}

std::optional<ParsedLine> parseIngredientLine(std::string_view line) {
  const std::string text = texts::collapseWhiteSpace(mealWithoutListMark(texts::trim(line)));
  if (text.empty()) return std::nullopt;
  ParsedLine parsed;
  auto [amount, rest] = amountAtStart(text);
  parsed.amount = amount;
  if (amount) {
    const std::string_view word = mealLeadingWord(rest);
    // `word` points into `rest`, so it must not be used once `rest` is assigned below.
    if (!word.empty() && word.size() < rest.size()) {
      if (const auto unit = unitOfWord(word)) {
        parsed.unit = std::string(unit->unit);
        rest = texts::trim(std::string_view(rest).substr(word.size()));
      }
    }
  }
  if (mealStartsWithOf(rest)) rest = texts::trim(std::string_view(rest).substr(3));

  std::string name = rest, note;
  // Brackets go before the comma, or the comma would take them into its note. "onion, chopped
  // (finely)" first gives the note "finely", then the name "onion" and the note "chopped, finely".
  // Brackets with nothing before them stay as the name.
  if (const auto open = mealClosingBracket(rest)) {
    std::string before = texts::trim(std::string_view(rest).substr(0, *open));
    if (!before.empty()) {
      note = texts::trim(std::string_view(rest).substr(*open + 1, rest.size() - *open - 2));
      name = std::move(before);
    }
  }
  // A comma in first place would leave an empty name, so it is kept as text.
  if (const auto comma = name.find(','); comma != std::string::npos && comma > 0) {
    note = joinMealNotes(texts::trim(std::string_view(name).substr(comma + 1)), note);
    name.resize(comma);
  }
  // Trimmed again after the cut, which can end just behind a space.
  parsed.name = texts::trim(texts::cutToChars(texts::trim(name), kMealNameLimit));
  parsed.note = texts::trim(texts::cutToChars(note, kMealNameLimit));
  if (parsed.name.empty()) return std::nullopt;
  parsed.section = guessSection(parsed.name);
  return parsed;
}

// The longer endings are tested first; the plain "s" rule alone would make "berrie" and "tomatoe".
std::string singularForm(std::string_view name) {
  std::string text = texts::lowerCase(texts::collapseWhiteSpace(name));
  auto endsWith = [&](std::string_view tail) {
    return text.size() >= tail.size() && std::string_view(text).substr(text.size() - tail.size()) == tail;
  };
  if (endsWith("ies")) {
    text.resize(text.size() - 3);
    text += 'y';
  } else if (endsWith("oes")) {
    text.resize(text.size() - 2);
  } else if (endsWith("s") && texts::charCount(text) > 3) {
    // Steps back over UTF-8 continuation bytes to the start of the character before the "s": in
    // "cafés" from the second byte of "é" to its first. A double "s", or a non-letter before it,
    // keeps the word as it is.
    std::size_t before = text.size() - 2, length = 0;
    while (before > 0 && (static_cast<unsigned char>(text[before]) & 0xC0) == 0x80) --before;
    if (text[before] != 's' && mealIsLetterAt(text, before, length)) text.pop_back();
  }
  return text;
}

}  // namespace quorbit::meals
