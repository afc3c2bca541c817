#pragma once
// The checks every serve-mode request passes before it reaches the bridge:
// a loopback Host (no DNS rebinding), no other site's Origin, and for /ipc/
// the per-launch token. The token comes in the X-Quorbit-Token header; only
// the event stream may carry it in the query string (EventSource cannot send
// headers), since an address ends up in logs and history.
#include <string>
#include <string_view>

namespace quorbit {

// "127.0.0.1", "localhost", "[::1]", each with an optional port.
bool isLoopbackHost(std::string_view host);
// True when `origin` ("http://127.0.0.1:8123") is the origin of `host`.
bool isSameOrigin(std::string_view origin, std::string_view host);
// Constant-time comparison, so the token cannot be guessed byte by byte.
bool tokensMatch(std::string_view given, std::string_view expected);
// 32 random bytes as 64 hex digits.
std::string newToken();

struct RequestFacts {
  std::string_view path;
  std::string_view host;
  std::string_view origin;      // empty when absent
  std::string_view fetchSite;   // Sec-Fetch-Site, empty when absent
  std::string_view token;       // the X-Quorbit-Token header, empty when absent
  std::string_view queryToken;  // the `token` query parameter, empty when absent
};

enum class Verdict { Allow, WrongHost, CrossOrigin, NoToken };

Verdict checkRequest(const RequestFacts& request, std::string_view expectedToken);

}  // namespace quorbit
