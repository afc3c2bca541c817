#pragma once
// Reading JSON values for the field kinds.
#include <simdjson.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "core/text/formats.hpp"

namespace quorbit::stores::detail {

using simdjson::ondemand::json_type;

// The key of an object member. simdjson 3.0 (Debian's) takes no argument;
// later versions (the browser build's) ask whether to allow a replacement
// character for a lone surrogate, which JSON from our own writers never has.
template <class Field>  // simdjson::ondemand::field
auto unescapedKey(Field& field) {
  if constexpr (requires { field.unescaped_key(false); })
    return field.unescaped_key(false);
  else
    return field.unescaped_key();
}

inline bool isNull(simdjson::ondemand::value& v) {
  json_type type;
  return !v.type().get(type) && type == json_type::null;
}
inline bool readString(simdjson::ondemand::value& v, std::string& out) {
  std::string_view view;
  if (v.get_string().get(view)) return false;
  out.assign(view);
  return true;
}
inline bool readDouble(simdjson::ondemand::value& v, double& out) {
  json_type type;
  if (v.type().get(type) || type != json_type::number) return false;
  return !v.get_double().get(out) && std::isfinite(out);
}
// JSON numbers are the web's doubles: an integer is a double without a
// fraction inside the exactly representable range. 1e300 is no integer.
inline bool readInteger(simdjson::ondemand::value& v, std::int64_t& out) {
  double d = 0;
  if (!readDouble(v, d) || d != std::floor(d) || std::fabs(d) > static_cast<double>(texts::kMaxSafeInteger))
    return false;
  out = static_cast<std::int64_t>(d);
  return true;
}

// The range an integer member of type I can hold, within the JSON-safe range.
template <class I>
constexpr std::int64_t lowestOf() {
  return std::numeric_limits<I>::is_signed && static_cast<long double>(std::numeric_limits<I>::lowest()) >
                                                  -static_cast<long double>(texts::kMaxSafeInteger)
             ? static_cast<std::int64_t>(std::numeric_limits<I>::lowest())
             : (std::numeric_limits<I>::is_signed ? -texts::kMaxSafeInteger : 0);
}
template <class I>
constexpr std::int64_t highestOf() {
  return static_cast<long double>(std::numeric_limits<I>::max()) < static_cast<long double>(texts::kMaxSafeInteger)
             ? static_cast<std::int64_t>(std::numeric_limits<I>::max())
             : texts::kMaxSafeInteger;
}

using TextCheck = bool (*)(std::string_view);

}  // namespace quorbit::stores::detail
