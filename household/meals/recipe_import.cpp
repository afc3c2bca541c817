/*
 * Reads pasted text into a recipe draft, in two passes over its cleaned lines. The first pass
 * finds out whether there is a heading for ingredients or steps. The second carries the current
 * part from line to line and tries a line as a heading, servings, a time and the title, in that
 * order, before filing it under the current part. Without such headings, the shape of a line moves
 * the part from intro to ingredients to steps. Words are matched in a lower-cased copy, while the
 * draft keeps the spelling as pasted.
 */
#include "household/meals/recipe_import.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdlib>

#include "core/text/ascii.hpp"
#include "core/text/unicode.hpp"

namespace quorbit::meals {
namespace {

using texts::isAsciiDigit;

// Intro holds until a heading or a guess changes it. Lines under Other, such as notes, are
// dropped.
enum class ImportPart { Intro, Ingredients, Steps, Other };

// ASCII letters only, independent of the C locale; the bytes of an accented letter do not count.
bool importLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The lower-cased text starts with the word (not followed by a letter).
bool importStartsWithWord(std::string_view lower, std::string_view word) {
  // substr stops at the end of the text, so a text shorter than the word simply compares unequal.
  // "serves4" starts with "serves", but "hours" does not start with "h".
  return lower.substr(0, word.size()) == word && (lower.size() == word.size() || !importLetter(lower[word.size()]));
}

// Returns the length of the longest word that fits, so the caller can go on right behind it: "prep
// time: 15 min" gives 9 for "prep time", not 4 for "prep".
template <std::size_t N>
std::optional<std::size_t> importLeadingWord(std::string_view lower, const std::array<std::string_view, N>& words) {
  std::optional<std::size_t> longest;
  for (auto word : words)
    if (importStartsWithWord(lower, word) && (!longest || word.size() > *longest)) longest = word.size();
  return longest;
}

// The whole line must be the heading, apart from one colon at its end. "Preparation" opens the
// steps, while "Preparation: 15 min" is no heading and can still be read as a time.
std::optional<ImportPart> importHeading(std::string_view lower) {
  std::string text = texts::trim(lower);
  if (!text.empty() && text.back() == ':') text = texts::trim(std::string_view(text).substr(0, text.size() - 1));
  static constexpr std::array<std::string_view, 6> kIngredients = {"ingredient",   "ingredients",   "ingrediënten",
                                                                   "ingredienten", "you will need", "what you need"};
  static constexpr std::array<std::string_view, 12> kSteps = {
      "step",       "steps",       "method",    "instruction",     "instructions", "direction",
      "directions", "preparation", "bereiding", "bereidingswijze", "werkwijze",    "how to make it"};
  static constexpr std::array<std::string_view, 7> kOther = {"note",      "notes",     "tip",        "tips",
                                                             "nutrition", "equipment", "opmerkingen"};
  for (auto w : kIngredients)
    if (text == w) return ImportPart::Ingredients;
  for (auto w : kSteps)
    if (text == w) return ImportPart::Steps;
  for (auto w : kOther)
    if (text == w) return ImportPart::Other;
  return std::nullopt;
}

std::size_t importSkipBlanks(std::string_view text, std::size_t at) {
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
  return at;
}

// Moves `at` past the digits it reads; without a digit there, `at` stays put and nothing is
// returned.
std::optional<int> importWholeAt(std::string_view text, std::size_t& at) {
  if (at >= text.size() || !isAsciiDigit(text[at])) return std::nullopt;
  long value = 0;
  while (at < text.size() && isAsciiDigit(text[at])) {
    // The value sticks at 1,000,000 so that a long run of digits cannot overflow, while the loop
    // still consumes the rest of the run.
    value = std::min(value * 10 + (text[at] - '0'), 1000000L);
    ++at;
  }
  return static_cast<int>(value);
}

// "Serves 4", "Servings: 6", "4 people", "voor 4 personen".
std::optional<int> importServings(std::string_view lower) {
  static constexpr std::array<std::string_view, 7> kBefore = {"serves",  "servings", "yield", "makes",
                                                              "porties", "personen", "voor"};
  static constexpr std::array<std::string_view, 5> kAfter = {"servings", "porties", "personen", "people", "persons"};
  // Once a leading word fits, the number must follow it, with at most a colon between; otherwise
  // the line is not servings. "Serves 120" is held to 100.
  if (const auto word = importLeadingWord(lower, kBefore)) {
    std::size_t at = importSkipBlanks(lower, *word);
    if (at < lower.size() && lower[at] == ':') at = importSkipBlanks(lower, at + 1);
    if (const auto n = importWholeAt(lower, at)) return std::clamp(*n, 1, 100);
    return std::nullopt;
  }
  std::size_t at = 0;
  const auto n = importWholeAt(lower, at);
  if (!n) return std::nullopt;
  at = importSkipBlanks(lower, at);
  // A number in front needs one of these words behind it, which keeps "4 eggs" from being read as
  // servings.
  if (importLeadingWord(lower.substr(at), kAfter)) return std::clamp(*n, 1, 100);
  return std::nullopt;
}

// "1." or "12)" and white space: the length of the mark, or 0.
std::size_t importNumbering(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && isAsciiDigit(text[at])) ++at;
  // The mark needs white space after it, so "1.5 kg flour" is not numbered. "1. Mix" gives 2; the
  // space itself is left for the caller to trim.
  if (at == 0 || at + 1 >= text.size() || (text[at] != '.' && text[at] != ')')) return 0;
  return texts::isWhiteSpace(static_cast<unsigned char>(text[at + 1])) ? at + 1 : 0;
}

// "Step 2", "step 2:", "Step 3 -": the length of the mark, or 0.
std::size_t importStepMark(std::string_view lower) {
  // A number must follow, so "steps" and "step by step" give 0. "step 2: add" gives 7, which
  // includes the colon.
  if (lower.substr(0, 4) != "step") return 0;
  std::size_t at = importSkipBlanks(lower, 4);
  if (!importWholeAt(lower, at)) return 0;
  at = importSkipBlanks(lower, at);
  if (at < lower.size() && (lower[at] == ':' || lower[at] == '.' || lower[at] == ')' || lower[at] == '-')) ++at;
  return at;
}

// Returns bytes, not characters, since several of these bullets take more than one byte in UTF-8.
std::size_t importBullet(std::string_view text) {
  static constexpr std::array<std::string_view, 7> kBullets = {"-", "*", "•", "·", "▢", "□", "☐"};
  for (auto bullet : kBullets)
    if (text.substr(0, bullet.size()) == bullet) return bullet.size();
  return 0;
}

// Counts runs of anything but spaces and tabs, so a leading "1." is a word as well.
std::size_t importWordCount(std::string_view text) {
  std::size_t words = 0;
  bool inWord = false;
  for (char c : text) {
    const bool blank = c == ' ' || c == '\t';
    if (!blank && !inWord) ++words;
    inWord = !blank;
  }
  return words;
}

// Cuts one mark at most: a number, else "Step 2:", else a bullet. The step mark is measured in the
// lower-cased copy but cut from the original line, which works because it is plain ASCII and keeps
// its length.
std::string importStepText(std::string_view line) {
  const std::string lower = texts::lowerCase(line);
  std::size_t cut = importNumbering(line);
  if (cut == 0) cut = importStepMark(lower);
  if (cut == 0) cut = importBullet(line);
  return texts::cutToChars(texts::trim(line.substr(cut)), 4000);
}

// Total is recognised only so that its line can be skipped.
enum class TimeKind { Prep, Cook, Total };

// Looks at the leading words alone. "Oven 200 degrees" counts as a cooking time here, and it is up
// to the caller to find that it holds no minutes.
std::optional<TimeKind> importTimeLine(std::string_view lower) {
  static constexpr std::array<std::string_view, 6> kPrep = {
      "prep", "preparation", "prep time", "preparation time", "voorbereiding", "voorbereidingstijd"};
  static constexpr std::array<std::string_view, 9> kCook = {
      "cook", "cooking", "cook time", "cooking time", "bake", "bake time", "kooktijd", "bereidingstijd", "oven"};
  static constexpr std::array<std::string_view, 2> kTotal = {"total", "total time"};
  if (importLeadingWord(lower, kTotal)) return TimeKind::Total;
  if (importLeadingWord(lower, kPrep)) return TimeKind::Prep;
  if (importLeadingWord(lower, kCook)) return TimeKind::Cook;
  return std::nullopt;
}

}  // namespace

// Adds up the numbers that have a time unit behind them: "1 h 30 min" is 1 × 60 + 30 = 90. A
// number without a unit adds nothing, so "30-40 min" gives 40.
std::optional<int> minutesInLine(std::string_view line) {
  const std::string lower = texts::lowerCase(line);
  static constexpr std::array<std::string_view, 6> kHours = {"h", "hr", "hrs", "hour", "hours", "uur"};
  static constexpr std::array<std::string_view, 6> kMinutes = {"m", "min", "mins", "minute", "minutes", "minuten"};
  double hours = 0, minutes = 0;
  bool found = false;
  std::size_t at = 0;
  while (at < lower.size()) {
    // A number may not start right after a letter or in the middle of a run of digits. Without the
    // digit test, the 2 in "b12 min" would be read as 2 minutes.
    if (!isAsciiDigit(lower[at]) || (at > 0 && (importLetter(lower[at - 1]) || isAsciiDigit(lower[at - 1])))) {
      ++at;
      continue;
    }
    const std::size_t start = at;
    while (at < lower.size() && isAsciiDigit(lower[at])) ++at;
    bool whole = true;
    // A point or comma belongs to the number only if a digit follows, so the full stop in "45." is
    // left out.
    if (at + 1 < lower.size() && (lower[at] == '.' || lower[at] == ',') && isAsciiDigit(lower[at + 1])) {
      whole = false;
      ++at;
      while (at < lower.size() && isAsciiDigit(lower[at])) ++at;
    }
    std::string number = lower.substr(start, at - start);
    std::replace(number.begin(), number.end(), ',', '.');
    const double value = std::strtod(number.c_str(), nullptr);
    const std::string_view after = std::string_view(lower).substr(importSkipBlanks(lower, at));
    // Hours may have decimals: "1,5 uur" becomes 1.5 and adds 90 minutes. Minutes count only as
    // whole numbers.
    if (const auto h = importLeadingWord(after, kHours)) {
      hours += value;
      found = true;
    } else if (const auto m = importLeadingWord(after, kMinutes); m && whole) {
      minutes += value;
      found = true;
    }
  }
  if (!found) return std::nullopt;
  // The cap keeps the rounded sum within the range of int.
  return static_cast<int>(std::lround(std::min(hours * 60 + minutes, 1e9)));
}

ImportedRecipe importRecipeText(std::string_view text) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start <= text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string line(text.substr(start, end - start));
    line.erase(std::remove(line.begin(), line.end(), '\r'), line.end());
    std::string trimmed = texts::trim(line);
    // Leading '#' marks are cut here, so "## Method" is recognised as a heading like "Method".
    std::size_t hashes = 0;
    while (hashes < trimmed.size() && trimmed[hashes] == '#') ++hashes;
    std::string bare = texts::trim(std::string_view(trimmed).substr(hashes));
    if (!bare.empty()) lines.push_back(std::move(bare));
    start = end + 1;
  }
  // This has to be known before the main pass, because the part is guessed from a line's shape
  // only when neither heading occurs anywhere. A "Notes" heading does not count.
  bool hasHeadings = false;
  for (const auto& line : lines) {
    const auto heading = importHeading(texts::lowerCase(line));
    if (heading == ImportPart::Ingredients || heading == ImportPart::Steps) hasHeadings = true;
  }

  ImportedRecipe recipe;
  std::vector<std::string> intro;
  bool servingsFound = false, titleFound = false;
  ImportPart part = ImportPart::Intro;
  for (const auto& line : lines) {
    const std::string lower = texts::lowerCase(line);
    const std::size_t length = texts::charCount(line);
    if (const auto heading = importHeading(lower)) {
      part = *heading;
      continue;
    }
    // Only the first servings line is used; a later one goes on as ordinary text. The length limit
    // keeps longer sentences that begin with "makes" or "voor" from being taken.
    if (!servingsFound && length < 40) {
      if (const auto servings = importServings(lower)) {
        recipe.servings = *servings;
        servingsFound = true;
        continue;
      }
    }
    // A step such as "Cook for 10 minutes" is a step, not the cooking time.
    if (part != ImportPart::Steps && length < 60) {
      if (const auto kind = importTimeLine(lower)) {
        // The draft has no field for the total; importText works it out from the other two times.
        if (*kind == TimeKind::Total) continue;
        // A line without minutes is not dropped but falls through to the title or the current
        // part. If a time occurs twice, the last one stays.
        if (const auto minutes = minutesInLine(line)) {
          (*kind == TimeKind::Prep ? recipe.prepMinutes : recipe.cookMinutes) = std::min(*minutes, 10000);
          continue;
        }
      }
    }
    // Comes after the servings and time tests, so a "Serves 4" above the name does not become the
    // title.
    if (part == ImportPart::Intro && !titleFound) {
      recipe.title = texts::cutToChars(line, 160);
      titleFound = true;
      continue;
    }
    if (!hasHeadings && part == ImportPart::Intro) {
      const std::string_view unbulleted = std::string_view(line).substr(importBullet(line));
      const bool numbered = importNumbering(line) > 0;
      // A line such as "250 gram bloem" opens the ingredients. A numbered line of five or more
      // words is taken for a step even if its number could pass for an amount.
      if (amountAtStart(unbulleted).amount && length < 100 && !(numbered && importWordCount(line) >= 5)) {
        part = ImportPart::Ingredients;
      } else if (numbered || importStepMark(lower) > 0) {
        part = ImportPart::Steps;
      }
    } else if (!hasHeadings && part == ImportPart::Ingredients && importNumbering(line) > 0 &&
               importWordCount(line) > 5) {
      // "1. Mix the flour, the eggs and the milk." has nine words and opens the steps; a short
      // numbered line stays an ingredient.
      part = ImportPart::Steps;
    }
    // Uses the part as just changed above, so the line that opens a guessed part is also its first
    // entry.
    switch (part) {
      case ImportPart::Intro: intro.push_back(line); break;
      case ImportPart::Ingredients:
        // Both lists grow together, so an index means the same ingredient in each.
        if (auto parsed = parseIngredientLine(line)) {
          recipe.ingredients.push_back(std::move(*parsed));
          recipe.ingredientLines.push_back(line);
        }
        break;
      case ImportPart::Steps:
        if (auto step = importStepText(line); !step.empty()) recipe.steps.push_back(std::move(step));
        break;
      case ImportPart::Other: break;
    }
  }
  std::string description;
  for (const auto& line : intro) description += (description.empty() ? "" : "\n") + line;
  // Trimmed after the cut, which may end on a blank.
  recipe.description = texts::trim(texts::cutToChars(description, 2000));
  if (recipe.title.empty()) recipe.title = "Imported recipe";
  return recipe;
}

}  // namespace quorbit::meals
