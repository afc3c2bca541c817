#pragma once
// Text helpers for record fields: trimming, Unicode character counts, UTF-8
// checks, and the date and time formats records use.
#include <cstddef>
#include <string>
#include <string_view>

namespace quorbit::stores {

// Trims Unicode white space (ASCII, NBSP and the other Zs spaces, line and
// paragraph separators, BOM) at both ends, as the web platform's trim() does.
std::string trim(std::string_view text);
// Length in Unicode characters (code points), never bytes.
std::size_t charCount(std::string_view text);
bool isValidUtf8(std::string_view text);
std::string repairUtf8(std::string_view text);  // broken sequences -> U+FFFD

bool isIsoDate(std::string_view text);       // yyyy-MM-dd, a real calendar day
bool isTimeOfDay(std::string_view text);     // HH:mm, 00:00-23:59
bool isIsoTimestamp(std::string_view text);  // yyyy-MM-ddTHH:mm:ss.sssZ
bool isMonth(std::string_view text);         // yyyy-MM

}  // namespace quorbit::stores
