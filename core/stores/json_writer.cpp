/*
 * Builds JSON text by appending to one string. Each value and key first calls separate(), which
 * decides on a comma from a stack holding one flag per open container. Callers must pair begin
 * with end and write a key before each object member; nothing checks this.
 */
#include "core/stores/json_writer.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/text/formats.hpp"
#include "core/text/unicode.hpp"

namespace quorbit::stores {

// For {"a":1,"b":2}: key a finds the flag true and clears it, 1 follows a key and adds nothing,
// key b finds it false and writes the comma.
void JsonWriter::separate() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (!first_.empty()) {
    if (!first_.back()) out_ += ',';
    first_.back() = false;
  }
}

void JsonWriter::beginObject() {
  separate();
  out_ += '{';
  first_.push_back(true);
}
void JsonWriter::endObject() {
  out_ += '}';
  first_.pop_back();
}
void JsonWriter::beginArray() {
  separate();
  out_ += '[';
  first_.push_back(true);
}
void JsonWriter::endArray() {
  out_ += ']';
  first_.pop_back();
}

void JsonWriter::key(std::string_view name) {
  string(name);
  out_ += ':';
  afterKey_ = true;
}

void JsonWriter::string(std::string_view value) {
  separate();
  // Declared outside the if because value becomes a view into it and is read in the loop below.
  std::string repaired;
  if (!texts::isValidUtf8(value)) {
    repaired = texts::repairUtf8(value);
    value = repaired;
  }
  out_ += '"';
  static constexpr char kHex[] = "0123456789abcdef";
  for (char c : value) {
    // Bytes of multi-byte characters can be negative as char and would pass the < 0x20 test;
    // unsigned, they are copied unchanged.
    const auto u = static_cast<unsigned char>(c);
    switch (c) {
      case '"': out_ += "\\\""; break;
      case '\\': out_ += "\\\\"; break;
      case '\n': out_ += "\\n"; break;
      case '\r': out_ += "\\r"; break;
      case '\t': out_ += "\\t"; break;
      case '\b': out_ += "\\b"; break;
      case '\f': out_ += "\\f"; break;
      default:
        if (u < 0x20) {
          out_ += "\\u00";
          out_ += kHex[u >> 4];
          out_ += kHex[u & 15];
        } else {
          out_ += c;
        }
    }
  }
  out_ += '"';
}

void JsonWriter::integer(std::int64_t value) {
  separate();
  char buf[24];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  out_.append(buf, end);
}

#ifdef __EMSCRIPTEN__
namespace {

// What std::to_chars(double) writes, for the browser build's C++ library,
// which lacks it: the fewest significant digits that read back as the same
// value, in fixed or scientific form, whichever is shorter (fixed on a tie).
std::string shortestText(double value) {
  char scientific[40];
  int precision = 0;
  for (; precision < 17; ++precision) {
    std::snprintf(scientific, sizeof scientific, "%.*e", precision, value);
    if (std::strtod(scientific, nullptr) == value) break;
  }
  // Digits after the point are precision minus exponent: 123456.789 is 1.23456789e+05, so 8 - 5 =
  // 3.
  const int exponent = std::atoi(std::strchr(scientific, 'e') + 1);
  char fixed[400];
  std::snprintf(fixed, sizeof fixed, "%.*f", std::max(0, precision - exponent), value);
  return std::strlen(fixed) <= std::strlen(scientific) ? fixed : scientific;
}

}  // namespace
#endif

void JsonWriter::number(double value) {
  // Returns before separate(), since null() calls it itself; twice would write two commas.
  if (!std::isfinite(value)) return null();
  separate();
#ifdef __EMSCRIPTEN__
  out_ += shortestText(value);
#else
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  out_.append(buf, end);
#endif
}

void JsonWriter::boolean(bool value) {
  separate();
  out_ += value ? "true" : "false";
}

void JsonWriter::null() {
  separate();
  out_ += "null";
}

void JsonWriter::raw(std::string_view json) {
  separate();
  out_ += json;
}

}  // namespace quorbit::stores
