/*
 * Decides from an Accept-Encoding value whether Brotli may be sent. The list is walked comma by
 * comma, and each entry is cut at its first semicolon into a coding and parameters, whose q value
 * accepts or refuses it.
 */
#include "host/serve/accept_encoding.hpp"

#include <optional>
#include <string>

#include "core/text/unicode.hpp"

namespace quorbit {

namespace {

// A quality is "0" with at most three decimals when it refuses the coding.
bool isZeroQuality(std::string_view q) {
  if (q.empty() || q[0] != '0') return false;
  q.remove_prefix(1);
  if (q.empty()) return true;
  if (q[0] != '.') return false;
  q.remove_prefix(1);
  // "0.000" leaves "000" here and counts as zero; "0.5" leaves "5" and does not.
  return q.find_first_not_of('0') == std::string_view::npos;
}

// The quality one list entry gives its coding: true for accepted.
bool entryAccepts(std::string_view parameters) {
  while (!parameters.empty()) {
    const auto end = parameters.find(';');
    const std::string parameter = texts::lowerCase(texts::trim(parameters.substr(0, end)));
    if (parameter.rfind("q=", 0) == 0) return !isZeroQuality(texts::trim(std::string_view(parameter).substr(2)));
    // Without this break, npos + 1 would wrap to 0 and the loop would never end.
    if (end == std::string_view::npos) break;
    parameters.remove_prefix(end + 1);
  }
  return true;
}

}  // namespace

bool acceptsBrotli(std::string_view acceptEncoding) {
  std::optional<bool> brotli, anything;
  while (!acceptEncoding.empty()) {
    const auto end = acceptEncoding.find(',');
    const std::string_view entry = acceptEncoding.substr(0, end);
    const auto split = entry.find(';');
    const std::string coding = texts::lowerCase(texts::trim(entry.substr(0, split)));
    const bool accepted = split == std::string_view::npos || entryAccepts(entry.substr(split + 1));
    if (coding == "br") brotli = accepted;
    if (coding == "*") anything = accepted;
    if (end == std::string_view::npos) break;
    acceptEncoding.remove_prefix(end + 1);
  }
  // A "br" entry beats "*" wherever it stands: "*, br;q=0" gives false. With neither listed the
  // answer is also false.
  return brotli.value_or(anything.value_or(false));
}

}  // namespace quorbit
