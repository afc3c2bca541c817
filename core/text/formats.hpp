#pragma once
// The text formats records use, checked strictly, and numbers read from
// JSON or from what a user typed.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace quorbit::texts {

bool isIsoDate(std::string_view text);       // yyyy-MM-dd, a real calendar day
bool isTimeOfDay(std::string_view text);     // HH:mm, 00:00-23:59
bool isIsoTimestamp(std::string_view text);  // yyyy-MM-ddTHH:mm:ss.sssZ
bool isMonth(std::string_view text);         // yyyy-MM
bool isHexColor(std::string_view text);      // #RRGGBB

// The largest whole number a JSON number (a double on the web) holds exactly.
inline constexpr std::int64_t kMaxSafeInteger = 9007199254740992LL;

// A JSON number without a fraction within ±kMaxSafeInteger (15.0 counts as
// 15, as it does in the front end); anything else is nothing, never a wrapped value.
std::optional<std::int64_t> wholeNumber(const nlohmann::json& value);

// How a typed decimal marks its fraction: a point only, or either a point or
// a comma (a field where "1,5" means one and a half).
enum class DecimalMark { Point, PointOrComma };

// A finite number typed in full, white space around it aside: "12", "-3.5",
// ".5", "1e3". Nothing for empty text, anything after the number ("21abc"),
// a plus sign, hexadecimal, "inf" or "nan", and what lies beyond a double.
std::optional<double> readDecimal(std::string_view typed, DecimalMark mark = DecimalMark::Point);

// A number typed into a field ("12", " 3 ", "1e2"): what it is, or why not.
enum class TypedNumber { Whole, Empty, NotANumber, NotWhole, TooLarge };
TypedNumber readWholeNumber(std::string_view typed, std::int64_t& out);

// A decimal as people type it in any number locale ("1.234,5", "1,234.5",
// "42,5", "1 234"): white space is dropped; when both a comma and a point
// occur the last one is the decimal mark and the other groups; a lone comma
// is the decimal mark ("1,234" is 1.234). Nothing for a sign, an exponent or
// anything but digits with one mark.
std::optional<double> readTypedDecimal(std::string_view typed);

// A whole number with optional thousands groups ("41200", "41.200",
// "1 234 567"): one to three digits, then groups of a point, comma or space
// and exactly three digits. Nothing for "41,2", a sign or a fraction.
std::optional<std::int64_t> readGroupedWholeNumber(std::string_view typed);

// A number for display with at most `maxDecimals` decimals (trailing zeros
// dropped), the given decimal mark and thousands grouped by the other mark
// ("," groups with "." and the other way round): 10000.25 -> "10.000,25".
std::string groupedNumber(double value, int maxDecimals, std::string_view decimalMark);
// The shortest text that reads back as exactly this number, with a point and
// no grouping: 1000 -> "1000", 1234.56789 -> "1234.56789".
std::string shortestNumber(double value);

// The name in lower case with every run of characters other than a to z and
// 0 to 9 made one "-": the ids of seeded records ("Fun & adventure" ->
// "fun-adventure"), the same on every device.
std::string slugOf(std::string_view name);

}  // namespace quorbit::texts
