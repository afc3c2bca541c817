#pragma once
// Checks the Bearer token in constant time and slows down guessing: a client
// address with too many failed attempts in a window is refused until the
// window has passed, even with the right token.
#include <chrono>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/clock.hpp"

namespace quorbit::server {

struct RateLimit {
  int maxFailures = 10;
  std::int64_t windowMs = 60000;
};

enum class AuthResult { allowed, badToken, tooMany };

class AuthGuard {
 public:
  AuthGuard(std::string token, RateLimit limit, const Clock& clock);

  // `authorization` is the whole header value ("Bearer ...").
  AuthResult check(std::string_view clientAddress, std::string_view authorization);
  // True while `clientAddress` is refused for too many failures; counts nothing
  // (a browser's preflight carries no token).
  bool blocked(std::string_view clientAddress);

 private:
  struct Failures {
    int count = 0;
    std::int64_t windowStart = 0;
  };

  bool tokenMatches(std::string_view authorization) const;
  void forgetOldWindows(std::int64_t now);

  std::string tokenDigest_;
  RateLimit limit_;
  const Clock& clock_;
  std::mutex mutex_;
  std::unordered_map<std::string, Failures> failures_;
};

}  // namespace quorbit::server
