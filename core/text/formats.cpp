/*
 * Checks fixed text formats strictly, turns typed text and JSON values into numbers, and writes
 * numbers and names back out as text. The format checks look at length and separators first, then
 * at digits, and only then work out values, because the two small helpers below do no bounds or
 * digit checks of their own. The typed-number readers differ in what they tolerate: two of them
 * prepare the text and leave the conversion to readDecimal, while the grouped one collects its
 * digits itself. Input that does not fit comes back as false, an empty optional or a TypedNumber
 * case.
 */
#include "core/text/formats.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/text/unicode.hpp"

namespace quorbit::texts {
namespace {

// The caller must have checked the length already: from + count may not pass the end of s.
bool digits(std::string_view s, std::size_t from, std::size_t count) {
  for (std::size_t i = from; i < from + count; ++i)
    if (s[i] < '0' || s[i] > '9') return false;
  return true;
}
// Only for ranges that digits() has accepted; another character would be added in as a wrong
// value. The callers pass at most four digits, so the int cannot overflow.
int number(std::string_view s, std::size_t from, std::size_t count) {
  int n = 0;
  for (std::size_t i = from; i < from + count; ++i) n = n * 10 + (s[i] - '0');
  return n;
}

}  // namespace

bool isIsoDate(std::string_view s) {
  if (s.size() != 10 || s[4] != '-' || s[7] != '-' || !digits(s, 0, 4) || !digits(s, 5, 2) || !digits(s, 8, 2))
    return false;
  const int year = number(s, 0, 4), month = number(s, 5, 2), day = number(s, 8, 2);
  if (month < 1 || month > 12 || day < 1) return false;
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  // February gets its 29th day here: 2024-02-29 and 2000-02-29 pass, 1900-02-29 does not, as 1900
  // divides by 100 but not by 400.
  return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

bool isTimeOfDay(std::string_view s) {
  return s.size() == 5 && s[2] == ':' && digits(s, 0, 2) && digits(s, 3, 2) && number(s, 0, 2) < 24 &&
         number(s, 3, 2) < 60;
}

bool isMonth(std::string_view s) {
  return s.size() == 7 && s[4] == '-' && digits(s, 0, 4) && digits(s, 5, 2) && number(s, 5, 2) >= 1 &&
         number(s, 5, 2) <= 12;
}

// Exactly 24 characters, with three decimals and a capital Z; an offset such as +01:00 or a leap
// second (:60) is refused.
bool isIsoTimestamp(std::string_view s) {
  return s.size() == 24 && isIsoDate(s.substr(0, 10)) && s[10] == 'T' && isTimeOfDay(s.substr(11, 5)) && s[16] == ':' &&
         digits(s, 17, 2) && number(s, 17, 2) < 60 && s[19] == '.' && digits(s, 20, 3) && s[23] == 'Z';
}

bool isHexColor(std::string_view s) {
  if (s.size() != 7 || s[0] != '#') return false;
  for (char c : s.substr(1))
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) return false;
  return true;
}

std::optional<std::int64_t> wholeNumber(const nlohmann::json& value) {
  // Must come before the signed case: is_number_integer() is also true for unsigned values, and
  // one above the int64 range would wrap when read as signed.
  if (value.is_number_unsigned()) {
    const auto n = value.get<std::uint64_t>();
    if (n > static_cast<std::uint64_t>(kMaxSafeInteger)) return std::nullopt;
    return static_cast<std::int64_t>(n);
  }
  if (value.is_number_integer()) {
    const auto n = value.get<std::int64_t>();
    if (n < -kMaxSafeInteger || n > kMaxSafeInteger) return std::nullopt;
    return n;
  }
  if (value.is_number_float()) {
    const double d = value.get<double>();
    // 3.0 counts as the whole number 3, while 2.5 is refused. The range test comes before the
    // cast, which is undefined for a double that int64 cannot hold.
    if (std::isfinite(d) && std::trunc(d) == d && std::fabs(d) <= static_cast<double>(kMaxSafeInteger))
      return static_cast<std::int64_t>(d);
  }
  return std::nullopt;
}

std::optional<double> readDecimal(std::string_view typed, DecimalMark mark) {
  std::string text = trim(typed);
  // Every comma becomes a point, so "1,5" reads as 1.5, but "1,234,5" ends up with two points and
  // fails the shape check.
  if (mark == DecimalMark::PointOrComma) std::replace(text.begin(), text.end(), ',', '.');
  // The shape first: strtod alone also takes "+1", "0x1A", "inf" and a
  // number followed by anything (it stops there).
  std::size_t at = text.starts_with('-') ? 1 : 0;
  const auto skipDigits = [&] {
    const std::size_t from = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
    return at - from;
  };
  std::size_t mantissa = skipDigits();
  if (at < text.size() && text[at] == '.') {
    ++at;
    mantissa += skipDigits();
  }
  // Digits on both sides of the point count together: "5." and ".5" pass, "." and "-" do not.
  if (mantissa == 0) return std::nullopt;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
    if (skipDigits() == 0) return std::nullopt;
  }
  if (at != text.size()) return std::nullopt;
  // strtod: the browser build's C++ library has no floating-point from_chars.
  errno = 0;
  const double value = std::strtod(text.c_str(), nullptr);
  if (errno == ERANGE || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Writes out only when the answer is Whole. The value decides, not the spelling, so "2.0" and
// "1e3" are whole; a number too large for a double is already refused by readDecimal and gives
// NotANumber.
TypedNumber readWholeNumber(std::string_view typed, std::int64_t& out) {
  const std::string value = trim(typed);
  if (value.empty()) return TypedNumber::Empty;
  const auto read = readDecimal(value);
  if (!read) return TypedNumber::NotANumber;
  const double number = *read;
  if (number != std::floor(number)) return TypedNumber::NotWhole;
  if (std::fabs(number) > static_cast<double>(kMaxSafeInteger)) return TypedNumber::TooLarge;
  out = static_cast<std::int64_t>(number);
  return TypedNumber::Whole;
}

std::optional<double> readTypedDecimal(std::string_view typed) {
  std::string text;
  for (char c : typed)
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != '\v') text += c;
  // Non-breaking and narrow spaces group thousands too.
  for (std::string_view space : {"\xC2\xA0", "\xE2\x80\xAF"})
    for (auto at = text.find(space); at != std::string::npos; at = text.find(space)) text.erase(at, space.size());
  if (text.empty() || text.front() == '-') return std::nullopt;
  const auto comma = text.rfind(','), point = text.rfind('.');
  // With both marks present, the later one is the decimal mark and the other groups thousands:
  // "1.234,56" and "1,234.56" both become 1234.56.
  if (comma != std::string::npos && point != std::string::npos) {
    const char group = comma > point ? '.' : ',';
    std::erase(text, group);
    std::replace(text.begin(), text.end(), ',', '.');
  } else if (comma != std::string::npos) {
    // A lone comma is a decimal mark, so "1,234" reads as 1.234. Only the first is replaced; a
    // second one makes the loop below refuse the text.
    text[text.find(',')] = '.';
  }
  // Stricter than readDecimal, which would accept an exponent: here "1e3" is refused.
  std::size_t digits = 0, marks = 0;
  for (char c : text) {
    if (c >= '0' && c <= '9')
      ++digits;
    else if (c == '.')
      ++marks;
    else
      return std::nullopt;
  }
  if (digits == 0 || marks > 1) return std::nullopt;
  return readDecimal(text);
}

std::optional<std::int64_t> readGroupedWholeNumber(std::string_view typed) {
  const std::string text = trim(typed);
  constexpr std::size_t kMostDigits = 15;  // stays exact in a double
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  std::string digits;
  std::size_t at = 0;
  while (at < text.size() && isDigit(text[at])) digits += text[at++];
  if (digits.empty()) return std::nullopt;
  if (at < text.size()) {
    // Once a mark follows, the first group may have one to three digits: "1.234.567" gives
    // 1234567, "1234.567" nothing.
    if (digits.size() > 3) return std::nullopt;
    while (at < text.size()) {
      const char mark = text[at];
      if (mark != '.' && mark != ',' && mark != ' ') return std::nullopt;
      // A mark needs three digits after it, so "1,5" is refused rather than taken for a fraction
      // or for 15.
      if (at + 4 > text.size()) return std::nullopt;
      for (std::size_t i = at + 1; i < at + 4; ++i) {
        if (!isDigit(text[i])) return std::nullopt;
        digits += text[i];
      }
      at += 4;
    }
  }
  if (digits.size() > kMostDigits) return std::nullopt;
  return std::stoll(digits);
}

std::string groupedNumber(double value, int maxDecimals, std::string_view decimalMark) {
  const double scale = std::pow(10.0, maxDecimals);
  // Rounding before the split lets a carry reach the whole part: 1.999 with two decimals becomes
  // 200, so whole 2 and fraction 0.
  const double rounded = std::round(std::fabs(value) * scale);
  const auto whole = static_cast<std::int64_t>(std::floor(rounded / scale));
  auto fraction = static_cast<std::int64_t>(rounded - static_cast<double>(whole) * scale);
  std::string digits = std::to_string(whole), out;
  const char group = decimalMark == "," ? '.' : ',';
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A mark goes where the digits left are a multiple of three: 1234567 gets one before the 2 and
    // one before the 5.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += group;
    out += digits[i];
  }
  // A negative value that rounds to zero gets no minus sign: -0.001 with two decimals gives "0".
  if (value < 0 && (whole > 0 || fraction > 0)) out.insert(out.begin(), '-');
  if (maxDecimals > 0 && fraction > 0) {
    std::string decimals = std::to_string(fraction);
    // Restores leading zeros lost in the integer: 1.05 with two decimals has fraction 5, which
    // must become "05".
    decimals.insert(decimals.begin(), static_cast<std::size_t>(maxDecimals) - decimals.size(), '0');
    while (decimals.back() == '0') decimals.pop_back();
    out += decimalMark;
    out += decimals;
  }
  return out;
}

// Each run of other characters becomes one hyphen, also at the ends: "C++ Notes!" gives
// "c-notes-". Bytes of non-ASCII letters count as others, so "Café au" gives "caf-au".
std::string slugOf(std::string_view name) {
  std::string slug;
  bool inRun = false;
  for (char c : name) {
    const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    if ((lower >= 'a' && lower <= 'z') || (lower >= '0' && lower <= '9')) {
      slug += lower;
      inRun = false;
    } else if (!inRun) {
      slug += '-';
      inRun = true;
    }
  }
  return slug;
}

std::string shortestNumber(double value) {
  // The fewest decimals that read back as the same number: the browser
  // build's C++ library has no floating-point to_chars.
  std::array<char, 400> out{};  // fixed notation of the largest double
  for (int decimals = 0; decimals <= 17; ++decimals) {
    std::snprintf(out.data(), out.size(), "%.*f", decimals, value);
    if (std::strtod(out.data(), nullptr) == value) break;
  }
  return out.data();
}

}  // namespace quorbit::texts
