// After lock, nothing the user typed or stored is left in the process's
// memory: the test reads its own writable mappings through /proc/self/mem and
// looks for the password and a task title. The test itself has them in plain
// form only as read-only constants (not scanned); at run time it keeps them
// masked and unmasks them only into the requests it sends.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/app.hpp"
#include "core/testing/temp_database.hpp"
#include "core/testing/test_now.hpp"

namespace quorbit {
namespace {

volatile std::uint8_t mask = 0x5A;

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

Masked masked(const char* plainAtCompileTime) {
  std::string out;
  for (const char* p = plainAtCompileTime; *p; ++p) out.push_back(static_cast<char>(*p ^ 0x5A));
  return Masked(out.c_str());
}

// Copies of `needle` in every readable and writable mapping of this process.
int copiesInMemory(const Masked& needle) {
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

void call(App& app, const std::string& method, nlohmann::json params) {
  const std::string answer =
      app.callAndWait(nlohmann::json{{"id", 1}, {"method", method}, {"params", std::move(params)}}.dump());
  ASSERT_EQ(answer.find("\"error\""), std::string::npos) << method;
}

TEST(LockMemory, NeitherThePasswordNorARecordOutlivesLock) {
  const Masked password = masked("correct horse battery staple, 42 times");
  const Masked title = masked("Renew the passport of Marie-Claire before June");
  quorbit::testing::TempFolder folder;
  App app({.dataDir = folder.folder, .testHooks = false, .startAtMs = quorbit::testing::testNowMs()});
  call(app, "session.setup", {{"password", password.plain()}});
  call(app, "tasks.create", {{"task", {{"title", title.plain()}}}});
  call(app, "session.lock", {});
  call(app, "session.unlock", {{"password", password.plain()}});
  call(app, "tasks.view", {{"view", "all"}});
  ASSERT_GT(copiesInMemory(title), 0) << "the scan finds what is there while unlocked";

  call(app, "session.lock", {});
  const int titles = copiesInMemory(title);
  const int passwords = copiesInMemory(password);
  std::cout << "copies-after-lock-title: " << titles << " copies\n"
            << "copies-after-lock-password: " << passwords << " copies" << std::endl;
  EXPECT_EQ(titles, 0);
  EXPECT_EQ(passwords, 0);
}

}  // namespace
}  // namespace quorbit
