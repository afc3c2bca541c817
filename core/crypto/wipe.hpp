#pragma once
// Zeroes memory that held key material or plaintext; never dropped as a dead store.
#include <string.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace quorbit::crypto {

inline void wipeMemory(void* data, std::size_t size) { explicit_bzero(data, size); }
inline void wipeText(std::string& text) { wipeMemory(text.data(), text.size()); }

// Zeroes the stack just below the caller's frame: what the functions it has
// returned from left there stays otherwise, and a thread's stack outlives the
// thread (an HTTP library reads a request body through a buffer on it).
[[gnu::noinline]] inline void wipeStackBelow() {
  unsigned char area[32768];
  explicit_bzero(area, sizeof area);
}

// Whether a bridge request may carry a password (a field named so, as in
// session.setup, session.unlock, a password change, a join or a backup's):
// each host wipes its own copies of such a request once the core has taken it.
inline bool mayHoldPassword(std::string_view request) { return request.find("assword\"") != std::string_view::npos; }

}  // namespace quorbit::crypto
