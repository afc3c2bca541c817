/*
 * Turns typed text into a canonical base address in one pass, or gives nullopt when a part does
 * not hold up. The text is trimmed, given a scheme and stripped of its ending first; it is then
 * split into authority and tail, and the origin is rebuilt from checked pieces. The split works
 * with views into the local text, which must not change after that point.
 */
#include "exchange/sync/base_url.hpp"

#include <algorithm>
#include <cctype>

namespace quorbit {
namespace {

// The cast matters: std::isspace is undefined for negative values, which a plain char holds for
// non-ASCII bytes where it is signed.
bool isSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string_view trim(std::string_view s) {
  while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
  return s;
}

std::string lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// Only s is lowered, so the prefix must be given in lower case.
bool startsWithNoCase(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && lower(s.substr(0, prefix.size())) == prefix;
}

// Bytes from 0x80 up are let through, so a host name typed in UTF-8 is accepted as it stands.
bool validHostChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '.' || c == '-' || c == '_' || c == '~' || c == '%' ||
         static_cast<unsigned char>(c) >= 0x80;
}

bool validHost(std::string_view host) {
  if (host.empty()) return false;
  if (host.front() == '[') {  // IPv6 literal
    if (host.back() != ']' || host.size() < 3) return false;
    return std::all_of(host.begin() + 1, host.end() - 1, [](char c) {
      return std::isxdigit(static_cast<unsigned char>(c)) != 0 || c == ':' || c == '.';
    });
  }
  return std::all_of(host.begin(), host.end(), validHostChar);
}

}  // namespace

std::optional<std::string> normaliseBaseUrl(std::string_view typed) {
  std::string text(trim(typed));
  if (!startsWithNoCase(text, "http://") && !startsWithNoCase(text, "https://")) {
    text.insert(0, "https://");
  }
  while (!text.empty() && text.back() == '/') text.pop_back();
  // Runs after the slashes are gone, so "/api//" matches too. One "/api" is removed, and the size
  // test keeps the subtraction from wrapping on short text.
  if (text.size() >= 4 && text.compare(text.size() - 4, 4, "/api") == 0) text.resize(text.size() - 4);

  const std::size_t schemeEnd = text.find("://");
  if (schemeEnd == std::string::npos) return std::nullopt;  // "https://" alone lost its slashes
  const std::string scheme = lower(std::string_view(text).substr(0, schemeEnd));
  std::string_view rest = std::string_view(text).substr(schemeEnd + 3);

  const std::size_t authorityEnd = rest.find_first_of("/?#");
  std::string_view authority = rest.substr(0, authorityEnd);
  std::string_view tail = authorityEnd == std::string_view::npos ? "" : rest.substr(authorityEnd);
  // The origin never carries credentials.
  if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) {
    authority.remove_prefix(at + 1);
  }

  std::string_view host = authority;
  std::string_view port;
  const std::size_t bracketEnd = authority.rfind(']');
  const std::size_t colon = authority.rfind(':');
  // A colon inside the brackets belongs to the IPv6 address. In "[::1]:8787" the last colon (5)
  // lies past the bracket (4) and starts the port; in "[::1]" it lies before it, so there is no
  // port.
  if (colon != std::string_view::npos && (bracketEnd == std::string_view::npos || colon > bracketEnd)) {
    host = authority.substr(0, colon);
    port = authority.substr(colon + 1);
  }
  if (!validHost(host)) return std::nullopt;
  // At most five digits, so std::stoi below cannot overflow; 99999 gets past here and fails the
  // range check.
  if (!std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; }) || port.size() > 5) {
    return std::nullopt;
  }

  std::string origin = scheme + "://" + lower(host);
  if (!port.empty()) {
    const int number = std::stoi(std::string(port));
    if (number > 65535) return std::nullopt;
    const int defaultPort = scheme == "https" ? 443 : 80;
    if (number != defaultPort) origin.append(":").append(std::to_string(number));
  }

  // Query and fragment are dropped before the slashes are trimmed: "/base/?x=1#top" becomes
  // "/base/", then "/base". Unlike the host, the path keeps its case.
  std::string path(tail.substr(0, tail.find_first_of("?#")));
  if (std::any_of(path.begin(), path.end(), isSpace)) return std::nullopt;
  while (!path.empty() && path.back() == '/') path.pop_back();
  return origin + path;
}

}  // namespace quorbit
