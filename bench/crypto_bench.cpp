// Key vault figures: unlocking (one PBKDF2 at 600000 iterations) and sealing
// and opening 100000 records of about 300 bytes.
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "core/crypto/envelope.hpp"
#include "core/crypto/key_vault.hpp"

using namespace quorbit::crypto;

namespace {
// Times three steps in order: opening a wrapped key, sealing a batch of records with it, and
// opening that batch again. The key from the first step serves both others, and the sealed records
// stay in memory in between. The exit code tells whether every record opened.
double seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}
}  // namespace

int main() {
  // Creating the key happens before the clock starts, so only opening it is measured.
  auto created = createDataKey("correct horse battery staple");
  auto start = std::chrono::steady_clock::now();
  auto key = openWrappedKey(created.wrapped, "correct horse battery staple");
  std::printf("crypto.unlock: %.3f s\n", seconds(start));

  const std::string record =
      R"({"id":"3f0c1d2e-0000-4000-8000-000000000001","title":"Replace the water filter","notes":")" +
      std::string(150, 'x') + R"(","done":false,"createdAt":"2026-12-14T13:04:36.123Z"})";
  constexpr int kCount = 100000;
  std::vector<RecordEnvelope> sealed;
  // Reserving up front keeps vector growth out of the sealing time.
  sealed.reserve(kCount);
  start = std::chrono::steady_clock::now();
  // Each record is sealed under its own label, such as tasks:42, and the opening loop builds the
  // same label from the same index. Building the label is part of both timings.
  for (int i = 0; i < kCount; ++i) sealed.push_back(sealText(*key, record, "tasks:" + std::to_string(i)));
  std::printf("crypto.seal_100k: %.3f s\n", seconds(start));

  std::string out;
  std::size_t opened = 0;
  start = std::chrono::steady_clock::now();
  // Each success adds 1 to opened, so a single failure leaves it below kCount and the program
  // returns 1.
  for (int i = 0; i < kCount; ++i)
    opened += tryOpenText(*key, sealed[i].iv, sealed[i].data, "tasks:" + std::to_string(i), out);
  std::printf("crypto.open_100k: %.3f s\n", seconds(start));
  return opened == kCount ? 0 : 1;
}
