/*
 * Decides from a request's path, headers and token whether serve mode may answer it. checkRequest
 * returns the first failure it meets: host, then origin, then the token for paths under /ipc/. A
 * Host that splitHost cannot parse is treated like a foreign one. newToken makes the secret that
 * callers later pass in as the expected token.
 */
#include "host/serve/request_guard.hpp"

#include <openssl/rand.h>

#include <stdexcept>

namespace quorbit {

namespace {

// Splits "name:port" / "[v6]:port"; a port must be digits only.
bool splitHost(std::string_view host, std::string_view& name) {
  std::string_view port;
  if (!host.empty() && host.front() == '[') {
    auto close = host.find(']');
    if (close == std::string_view::npos) return false;
    // The brackets stay in the name, which is why isLoopbackHost compares with "[::1]".
    name = host.substr(0, close + 1);
    auto rest = host.substr(close + 1);
    if (!rest.empty()) {
      if (rest.front() != ':') return false;
      port = rest.substr(1);
    }
  } else {
    // Splitting at the first colon leaves "80:90" as the port of "localhost:80:90", which the
    // digit check below then refuses.
    auto colon = host.find(':');
    name = host.substr(0, colon);
    if (colon != std::string_view::npos) port = host.substr(colon + 1);
  }
  if (host.find(':') != std::string_view::npos && host.front() != '[' && port.empty()) return false;
  for (char c : port) {
    if (c < '0' || c > '9') return false;
  }
  return !name.empty();
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = char(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = char(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

}  // namespace

bool isLoopbackHost(std::string_view host) {
  std::string_view name;
  if (!splitHost(host, name)) return false;
  return equalsIgnoringCase(name, "localhost") || name == "127.0.0.1" || name == "[::1]";
}

bool isSameOrigin(std::string_view origin, std::string_view host) {
  constexpr std::string_view scheme = "http://";
  if (origin.substr(0, scheme.size()) != scheme) return false;
  return equalsIgnoringCase(origin.substr(scheme.size()), host);
}

bool tokensMatch(std::string_view given, std::string_view expected) {
  // Two empty strings would otherwise match, so an empty expected token is refused.
  if (given.size() != expected.size() || expected.empty()) return false;
  unsigned char diff = 0;
  // A differing bit stays set in diff through every later OR, so no early exit is needed.
  for (size_t i = 0; i < given.size(); ++i) diff |= static_cast<unsigned char>(given[i] ^ expected[i]);
  return diff == 0;
}

std::string newToken() {
  unsigned char bytes[32];
  if (RAND_bytes(bytes, sizeof bytes) != 1) throw std::runtime_error("no secure random source");
  static const char hex[] = "0123456789abcdef";
  std::string token;
  for (unsigned char b : bytes) {
    // High half first: 0xa7 gives "a", then "7".
    token += hex[b >> 4];
    token += hex[b & 15];
  }
  return token;
}

Verdict checkRequest(const RequestFacts& request, std::string_view expectedToken) {
  // Must run before the origin check, which compares two values from the same request: a page at
  // evil.example would match its own Host.
  if (!isLoopbackHost(request.host)) return Verdict::WrongHost;
  if (!request.origin.empty() && !isSameOrigin(request.origin, request.host)) return Verdict::CrossOrigin;
  if (request.fetchSite == "cross-site") return Verdict::CrossOrigin;
  if (request.path.substr(0, 5) == "/ipc/") {
    // A header token, even a wrong one, takes precedence; the query is read only when the header
    // is empty.
    const std::string_view given =
        request.path == "/ipc/events" && request.token.empty() ? request.queryToken : request.token;
    if (!tokensMatch(given, expectedToken)) return Verdict::NoToken;
  }
  return Verdict::Allow;
}

}  // namespace quorbit
