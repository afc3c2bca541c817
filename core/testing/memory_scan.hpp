#pragma once
// For tests that look for a secret in this process's memory: the secret is
// kept masked (a plain constant would be one more copy, though a read-only
// one, which the scan skips) and unmasked only into what the test sends.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// Freed blocks are wiped only outside the sanitizer builds (ASan owns the heap there).
#ifdef QUORBIT_SANITIZED
#define QUORBIT_SKIP_UNLESS_FREED_MEMORY_IS_WIPED() GTEST_SKIP() << "freed memory is not wiped in this build"
#else
#define QUORBIT_SKIP_UNLESS_FREED_MEMORY_IS_WIPED() static_cast<void>(0)
#endif

namespace quorbit::testing {

inline volatile std::uint8_t mask = 0x5A;

struct Masked {
  std::vector<std::uint8_t> bytes;
  explicit Masked(const char* masked) {
    for (const char* p = masked; *p; ++p) bytes.push_back(static_cast<std::uint8_t>(*p));
  }
  std::string plain() const {
    std::string text;
    for (std::uint8_t b : bytes) text.push_back(static_cast<char>(b ^ mask));
    return text;
  }
};

inline Masked masked(const char* plainAtCompileTime) {
  std::string out;
  for (const char* p = plainAtCompileTime; *p; ++p) out.push_back(static_cast<char>(*p ^ 0x5A));
  return Masked(out.c_str());
}

// Copies of `needle` in every readable and writable mapping of this process.
inline int copiesInMemory(const Masked& needle) {
  std::ifstream maps("/proc/self/maps");
  const int mem = open("/proc/self/mem", O_RDONLY);
  const std::uint8_t first = needle.bytes[0] ^ mask;
  const std::size_t n = needle.bytes.size();
  std::vector<std::uint8_t> chunk(1 << 20);
  int found = 0;
  std::string line;
  while (std::getline(maps, line)) {
    std::istringstream fields(line);
    std::string range, perms;
    fields >> range >> perms;
    if (perms.size() < 2 || perms[0] != 'r' || perms[1] != 'w') continue;
    std::uintptr_t begin = std::stoull(range.substr(0, range.find('-')), nullptr, 16);
    const std::uintptr_t end = std::stoull(range.substr(range.find('-') + 1), nullptr, 16);
    while (begin < end) {
      const std::size_t want = std::min<std::uintptr_t>(chunk.size(), end - begin);
      const ssize_t got = pread(mem, chunk.data(), want, static_cast<off_t>(begin));
      if (got <= 0) break;
      const auto size = static_cast<std::size_t>(got);
      for (std::size_t i = 0; i + n <= size; ++i) {
        const void* hit = std::memchr(chunk.data() + i, first, size - n + 1 - i);
        if (!hit) break;
        i = static_cast<std::size_t>(static_cast<const std::uint8_t*>(hit) - chunk.data());
        std::size_t k = 1;
        while (k < n && (chunk[i + k] ^ mask) == needle.bytes[k]) ++k;
        if (k == n) ++found;
      }
      // Overlap so a copy across two chunks is still seen.
      begin += size > n ? size - n + 1 : size;
    }
  }
  close(mem);
  return found;
}

}  // namespace quorbit::testing
