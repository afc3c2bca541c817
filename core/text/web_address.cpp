/*
 * Splits an http(s) address by hand into scheme, host, port and the rest. The scheme is matched
 * first, then the text up to the first "/", "?" or "#" is divided at its first colon into host and
 * port, and each piece has to pass its own character check. One failing piece refuses the whole
 * address; nothing is repaired or unescaped.
 */
#include "core/text/web_address.hpp"

#include <algorithm>

namespace quorbit::texts {
namespace {

bool isLabelChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

// Only `text` is folded, so `prefix` has to be given in lower case. Folding covers A to Z alone.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

// Labels of label characters joined by single points; no point at either end.
bool validHost(std::string_view host) {
  if (host.empty() || host.front() == '.' || host.back() == '.') return false;
  if (host.find("..") != std::string_view::npos) return false;
  return std::all_of(host.begin(), host.end(), [](char c) { return isLabelChar(c) || c == '.'; });
}

bool validPort(std::string_view port) {
  if (port.empty() || port.size() > 5) return false;
  if (!std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
  // At most five digits reach this line, so the value is 99999 or less and std::stoi cannot
  // overflow.
  return std::stoi(std::string(port)) <= 65535;
}

// Path, query and fragment: no blanks, no control characters, none of the
// characters an address never carries unescaped.
bool validRest(std::string_view rest) {
  return std::none_of(rest.begin(), rest.end(), [](char c) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed and be refused
    // as control characters.
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7f || c == '"' || c == '<' || c == '>' || c == '\\' || c == '`' || c == '{' ||
           c == '}' || c == '|' || c == '^';
  });
}

}  // namespace

std::optional<WebAddress> parseWebAddress(std::string_view text) {
  WebAddress address;
  if (startsWithNoCase(text, "https://")) {
    address.scheme = "https";
  } else if (startsWithNoCase(text, "http://")) {
    address.scheme = "http";
  } else {
    return std::nullopt;
  }
  // The 3 is the length of "://": "https" drops 8 characters, "http" drops 7.
  text.remove_prefix(address.scheme.size() + 3);
  const std::size_t authorityEnd = text.find_first_of("/?#");
  std::string_view authority = text.substr(0, authorityEnd);
  const std::string_view rest = authorityEnd == std::string_view::npos ? "" : text.substr(authorityEnd);
  std::string_view host = authority;
  if (const std::size_t colon = authority.find(':'); colon != std::string_view::npos) {
    host = authority.substr(0, colon);
    const std::string_view port = authority.substr(colon + 1);
    if (!validPort(port)) return std::nullopt;
    address.port = port;
  }
  if (!validHost(host) || !validRest(rest)) return std::nullopt;
  address.host = host;
  address.rest = rest;
  return address;
}

bool hasWebScheme(std::string_view text) {
  return startsWithNoCase(text, "http://") || startsWithNoCase(text, "https://");
}

bool startsLikeDomainName(std::string_view text) {
  std::size_t i = 0;
  int labels = 0;
  while (true) {
    const std::size_t start = i;
    while (i < text.size() && isLabelChar(text[i])) ++i;
    // "shop." stops here with one label and is false; "x.nl." stops here with two and is true.
    if (i == start) return labels >= 2;  // an empty label ends the name
    ++labels;
    if (i == text.size() || text[i] != '.') return labels >= 2;
    ++i;
  }
}

}  // namespace quorbit::texts
