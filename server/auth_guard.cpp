#include "server/auth_guard.hpp"

#include <openssl/crypto.h>
#include <openssl/sha.h>

namespace quorbit::server {
namespace {

// Comparing fixed-size digests keeps the comparison independent of where the
// texts differ and of their lengths.
std::string digest(std::string_view text) {
  std::string out(SHA256_DIGEST_LENGTH, '\0');
  SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(),
         reinterpret_cast<unsigned char*>(out.data()));
  return out;
}

constexpr std::size_t kMaxTrackedAddresses = 100000;

}  // namespace

AuthGuard::AuthGuard(std::string token, RateLimit limit, const Clock& clock)
    : tokenDigest_(digest(token)), limit_(limit), clock_(clock) {
  // Only the digest is kept, so this copy of the token is wiped.
  OPENSSL_cleanse(token.data(), token.size());
}

bool AuthGuard::tokenMatches(std::string_view authorization) const {
  constexpr std::string_view prefix = "Bearer ";
  std::string_view given = authorization.substr(0, prefix.size()) == prefix ? authorization.substr(prefix.size()) : "";
  const std::string candidate = digest(given);
  // Both digests have the same size, so the comparison stays in bounds. An empty token never
  // matches.
  return !given.empty() && CRYPTO_memcmp(candidate.data(), tokenDigest_.data(), candidate.size()) == 0;
}

void AuthGuard::forgetOldWindows(std::int64_t now) {
  for (auto it = failures_.begin(); it != failures_.end();) {
    it = now - it->second.windowStart >= limit_.windowMs ? failures_.erase(it) : std::next(it);
  }
}

AuthResult AuthGuard::check(std::string_view clientAddress, std::string_view authorization) {
  const std::int64_t now = clock_.nowMs();
  std::lock_guard lock(mutex_);
  const std::string address(clientAddress);
  auto found = failures_.find(address);
  if (found != failures_.end() && now - found->second.windowStart >= limit_.windowMs) {
    failures_.erase(found);
    found = failures_.end();
  }
  // With a limit of 10, ten wrong tokens get badToken and the next request tooMany. Refused
  // requests are not counted, so they do not prolong the window.
  if (found != failures_.end() && found->second.count >= limit_.maxFailures) return AuthResult::tooMany;
  if (tokenMatches(authorization)) return AuthResult::allowed;

  // The sweep walks the whole map, so it waits until the map is large.
  if (failures_.size() >= kMaxTrackedAddresses) forgetOldWindows(now);
  Failures& entry = failures_[address];
  if (entry.count == 0) entry.windowStart = now;
  ++entry.count;
  return AuthResult::badToken;
}

bool AuthGuard::blocked(std::string_view clientAddress) {
  const std::int64_t now = clock_.nowMs();
  std::lock_guard lock(mutex_);
  const auto found = failures_.find(std::string(clientAddress));
  return found != failures_.end() && now - found->second.windowStart < limit_.windowMs &&
         found->second.count >= limit_.maxFailures;
}

}  // namespace quorbit::server
