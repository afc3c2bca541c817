/*
 * Reads typed money text into integer cents and writes cents back as plain text. Parsing strips
 * white space and currency marks, decides which of comma and dot groups thousands and which marks
 * decimals, then adds up the digits under a range limit. Each stage may pass on text that is still
 * malformed, because parseAmount checks the digits at the end.
 */
#include "core/settings/amount.hpp"

#include <algorithm>
#include <array>

#include "core/settings/number_locale.hpp"
#include "core/text/ascii.hpp"
#include "core/text/unicode.hpp"

namespace quorbit {
namespace {

bool allDigits(std::string_view t) { return !t.empty() && std::all_of(t.begin(), t.end(), texts::isAsciiDigit); }

char asciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Drops the currency signs and codes people paste along with an amount.
std::string withoutCurrencyMarks(std::string_view t) {
  static constexpr std::array<std::string_view, 4> kSymbols{"€", "$", "£", "¥"};
  static constexpr std::array<std::string_view, 3> kCodes{"EUR", "USD", "GBP"};
  std::string out;
  out.reserve(t.size());
  std::size_t i = 0;
  while (i < t.size()) {
    bool removed = false;
    for (auto symbol : kSymbols) {
      // Compares and skips whole symbols because they can span several bytes in UTF-8: "€" takes
      // three and "$" one. Near the end substr returns a shorter piece, which simply doesn't
      // match.
      if (t.substr(i, symbol.size()) == symbol) {
        i += symbol.size();
        removed = true;
        break;
      }
    }
    // The length test keeps the two characters after i in range. Codes match in either case and at
    // any position, so "12eur" and "gbp0,5" both lose theirs.
    if (!removed && i + 3 <= t.size()) {
      const std::string upper{asciiUpper(t[i]), asciiUpper(t[i + 1]), asciiUpper(t[i + 2])};
      for (auto code : kCodes) {
        if (upper == code) {
          i += 3;
          removed = true;
          break;
        }
      }
    }
    if (!removed) out.push_back(t[i++]);
  }
  return out;
}

// A number never starts with a zero thousands group: "0,005" is no five.
bool leadsWithZeroGroup(std::string_view t, char sep) { return t.find(sep) != std::string_view::npos && t[0] == '0'; }

// One to three digits followed by one or more groups of `sep` and three digits.
bool isGroupedWholeNumber(std::string_view t, char sep) {
  const auto first = t.find(sep);
  // More than three digits before the first separator means no grouping, so "1234,567" fails here.
  if (first == std::string_view::npos || first == 0 || first > 3 || !allDigits(t.substr(0, first))) return false;
  if (leadsWithZeroGroup(t, sep)) return false;
  // Each step covers one separator and its three digits. "1,234,567" is checked at 1 and 5 and
  // ends at 9, its length; "1,234,56" fails at 5 because 5 + 4 exceeds 8.
  for (std::size_t pos = first; pos < t.size(); pos += 4) {
    if (t[pos] != sep || pos + 4 > t.size() || !allDigits(t.substr(pos + 1, 3))) return false;
  }
  return true;
}

std::string without(std::string_view t, char c) {
  std::string out;
  for (char x : t) {
    if (x != c) out.push_back(x);
  }
  return out;
}

// Brings the text to digits with "." as the decimal point, or nothing.
std::optional<std::string> canonicalNumber(const std::string& t) {
  const auto lastComma = t.rfind(',');
  const auto lastDot = t.rfind('.');
  const bool hasComma = lastComma != std::string::npos;
  const bool hasDot = lastDot != std::string::npos;
  if (hasComma && hasDot) {
    // Whichever comes last is the decimal separator.
    const char group = lastComma > lastDot ? '.' : ',';
    if (leadsWithZeroGroup(t, group)) return std::nullopt;
    // "1.234,56" loses its dot and becomes "1234.56". A repeated comma turns into a repeated dot,
    // which parseAmount then rejects in the fraction.
    if (lastComma > lastDot) {
      std::string out = without(t, '.');
      std::replace(out.begin(), out.end(), ',', '.');
      return out;
    }
    return without(t, ',');
  }
  if (hasComma) {
    // Grouping is tried before decimals, so "12,505" is the whole number 12505.
    if (isGroupedWholeNumber(t, ',')) return without(t, ',');
    const auto decimals = t.size() - lastComma - 1;
    // A single comma with one or two digits after it is a decimal comma: "12,50" has 5 - 2 - 1 = 2
    // decimals. Other comma forms, such as "12,5,0", are refused.
    if (t.find(',') == lastComma && allDigits(t.substr(0, lastComma)) && decimals >= 1 && decimals <= 2 &&
        allDigits(t.substr(lastComma + 1))) {
      std::string out = t;
      out[lastComma] = '.';
      return out;
    }
    return std::nullopt;
  }
  // A dot that doesn't group is left in place, so "1.5" passes as it is and "1.2345" is left for
  // parseAmount to refuse.
  if (hasDot && isGroupedWholeNumber(t, '.')) return without(t, '.');
  return t;
}

}  // namespace

std::optional<std::int64_t> parseAmount(std::string_view text) {
  const std::string t = withoutCurrencyMarks(texts::removeWhiteSpace(text));
  // Tested after the marks and blanks are gone, so "€-5" and "- 5" are caught too.
  if (t.empty() || t[0] == '-') return std::nullopt;
  const auto number = canonicalNumber(t);
  if (!number) return std::nullopt;

  // Digits with an optional "." and one or two digits.
  const auto dot = number->find('.');
  // Without a dot, substr gets npos as its length and takes the whole text.
  const std::string_view whole = std::string_view(*number).substr(0, dot);
  const std::string_view fraction =
      dot == std::string::npos ? std::string_view() : std::string_view(*number).substr(dot + 1);
  // allDigits is false for empty text, which also rules out ".5".
  if (!allDigits(whole)) return std::nullopt;
  if (dot != std::string::npos && (fraction.size() < 1 || fraction.size() > 2 || !allDigits(fraction))) {
    return std::nullopt;
  }

  std::int64_t cents = 0;
  for (char c : whole) {
    cents = cents * 10 + (c - '0');
    // Checked after every digit, so the next multiplication by ten cannot overflow however long
    // the text is.
    if (cents > kMaxExactCents / 100) return std::nullopt;
  }
  cents *= 100;
  // The first decimal counts tens of cents: "4.2" gives 400 + 20.
  if (fraction.size() >= 1) cents += (fraction[0] - '0') * 10;
  if (fraction.size() == 2) cents += fraction[1] - '0';
  // The whole part can pass at the limit while the fraction goes over it, as with
  // 90071992547409.92.
  if (cents > kMaxExactCents) return std::nullopt;
  return cents;
}

OptionalAmount parseOptionalAmount(std::string_view text) {
  // Only white space counts as blank. A lone "€" goes on to parseAmount and comes out invalid.
  if (texts::trim(text).empty()) return {};
  const auto cents = parseAmount(text);
  if (!cents) return {OptionalAmount::State::invalid, 0};
  return {OptionalAmount::State::valid, *cents};
}

std::string amountWithSeparator(std::int64_t cents, std::string_view decimalSeparator) {
  // Unsigned magnitude so the most negative value cannot overflow.
  const bool negative = cents < 0;
  // Unsigned subtraction from zero wraps to the magnitude, so -1250 gives 1250.
  const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
  const std::uint64_t fraction = magnitude % 100;
  std::string out = negative ? "-" : "";
  out += std::to_string(magnitude / 100);
  out += decimalSeparator;
  // Writes both digits separately to keep the leading zero: 5 cents end in "05".
  out.push_back(static_cast<char>('0' + fraction / 10));
  out.push_back(static_cast<char>('0' + fraction % 10));
  return out;
}

std::string amountForEditing(std::int64_t cents, std::string_view numberLocale) {
  return amountWithSeparator(cents, decimalSeparatorOf(numberLocale));
}

}  // namespace quorbit
