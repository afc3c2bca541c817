// One device pushes 100000 sealed records to the sync server on loopback in
// batches of 200; a second device pulls them all, as a new device's first sync.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "exchange/sync/sync_client.hpp"
#include "server/sync_server.hpp"

namespace {

using namespace quorbit;
using Stopwatch = std::chrono::steady_clock;

constexpr int kRecords = 100000;
constexpr int kBatch = 200;
constexpr const char* kToken = "bench-token-0123456789abcdefghijklmnopqrstuv";

std::string base64(const std::vector<unsigned char>& bytes) {
  static const char* abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const unsigned n =
        bytes[i] << 16 | (i + 1 < bytes.size() ? bytes[i + 1] << 8 : 0) | (i + 2 < bytes.size() ? bytes[i + 2] : 0);
    out += abc[n >> 18 & 63];
    out += abc[n >> 12 & 63];
    out += i + 1 < bytes.size() ? abc[n >> 6 & 63] : '=';
    out += i + 2 < bytes.size() ? abc[n & 63] : '=';
  }
  return out;
}

std::vector<SyncItem> sealedLookingItems(std::mt19937_64& rng) {
  const char* tables[] = {"tasks", "bills", "payments", "journal", "notes", "habits", "media", "recipes"};
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<int> size(200, 250);  // ~300 Base64 characters
  auto randomBytes = [&](int n) {
    std::vector<unsigned char> b(static_cast<std::size_t>(n));
    for (auto& c : b) c = static_cast<unsigned char>(byte(rng));
    return b;
  };
  std::vector<SyncItem> items;
  items.reserve(kRecords);
  const std::int64_t start = 1'700'000'000'000;
  for (int i = 0; i < kRecords; ++i) {
    char id[40];
    std::snprintf(id, sizeof id, "%08llx-%04x-4%03x-a%03x-%012llx", static_cast<unsigned long long>(rng() >> 32),
                  static_cast<unsigned>(rng() & 0xffff), static_cast<unsigned>(rng() & 0xfff),
                  static_cast<unsigned>(rng() & 0xfff), static_cast<unsigned long long>(rng() & 0xffffffffffffULL));
    items.push_back({tables[i % 8], id, base64(randomBytes(12)), base64(randomBytes(size(rng))), false,
                     start + i / kBatch, "bench-device-a"});
  }
  return items;
}

double seconds(Stopwatch::duration d) { return std::chrono::duration<double>(d).count(); }

// CPU seconds of the whole process (client and in-process server): steadier
// than wall time when other work shares the machine's cores.
double processCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto secs = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return secs(usage.ru_utime) + secs(usage.ru_stime);
}

}  // namespace

int main() {
  char pattern[] = "/tmp/quorbit-sync-bench-XXXXXX";
  if (mkdtemp(pattern) == nullptr) return 1;
  const std::filesystem::path dir = pattern;
  int status = 0;
  {
    server::ServerConfig config;
    config.token = kToken;
    config.port = 0;
    config.dataDir = dir;
    server::SyncServer server(config);
    const std::string url = "http://127.0.0.1:" + std::to_string(server.start());

    std::mt19937_64 rng(42);
    const std::vector<SyncItem> items = sealedLookingItems(rng);

    SyncClient deviceA(url, kToken);
    const double cpuStart = processCpuSeconds();
    const auto pushStart = Stopwatch::now();
    for (std::size_t i = 0; i < items.size(); i += kBatch) {
      const std::vector<SyncItem> batch(items.begin() + static_cast<long>(i),
                                        items.begin() + static_cast<long>(std::min(items.size(), i + kBatch)));
      deviceA.push(batch);
    }
    const auto pushTime = Stopwatch::now() - pushStart;

    SyncClient deviceB(url, kToken);
    const auto pullStart = Stopwatch::now();
    std::size_t pulled = 0;
    std::int64_t cursor = 0;
    for (bool more = true; more;) {
      const PullPage page = deviceB.pull(cursor, 500);
      pulled += page.items.size();
      cursor = page.cursor;
      more = page.more;
    }
    const auto pullTime = Stopwatch::now() - pullStart;
    const double cpuTime = processCpuSeconds() - cpuStart;
    server.stop();

    if (pulled != items.size()) {
      std::fprintf(stderr, "sync bench: pulled %zu of %zu items\n", pulled, items.size());
      status = 1;
    }
    std::printf("sync.push_100k: %.0f items/s\n", kRecords / seconds(pushTime));
    std::printf("sync.pull_100k: %.0f items/s\n", kRecords / seconds(pullTime));
    std::printf("sync.first_sync_100k: %.2f s\n", seconds(pushTime + pullTime));
    std::printf("sync.first_sync_100k_cpu: %.2f s\n", cpuTime);
  }
  std::filesystem::remove_all(dir);
  return status;
}
