// One device pushes 100000 sealed records to the sync server on loopback in
// batches of 200; a second device pulls them all, as a new device's first sync.
// Once on the SQLite file, once on PostgreSQL, then two servers on one
// PostgreSQL database, each pushing half of the records at once.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "exchange/sync/sync_client.hpp"
#include "server/sync_server.hpp"
#include "server/testing/postgres_instance.hpp"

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

// One device pushing its share of the items in batches.
Stopwatch::duration pushAll(const std::string& url, const SyncItem* first, const SyncItem* last) {
  SyncClient device(url, kToken);
  const auto start = Stopwatch::now();
  for (const SyncItem* batch = first; batch < last; batch += kBatch) {
    device.push(std::vector<SyncItem>(batch, std::min(last, batch + kBatch)));
  }
  return Stopwatch::now() - start;
}

// A new device pulling everything; returns how many items came.
std::size_t pullAll(const std::string& url, Stopwatch::duration& took) {
  SyncClient device(url, kToken);
  const auto start = Stopwatch::now();
  std::size_t pulled = 0;
  std::int64_t cursor = 0;
  for (bool more = true; more;) {
    const PullPage page = device.pull(cursor, 500);
    pulled += page.items.size();
    cursor = page.cursor;
    more = page.more;
  }
  took = Stopwatch::now() - start;
  return pulled;
}

struct Server {
  explicit Server(server::ServerConfig config) : server(withBenchSettings(std::move(config))) {
    url = "http://127.0.0.1:" + std::to_string(server.start());
  }
  static server::ServerConfig withBenchSettings(server::ServerConfig config) {
    config.token = kToken;
    config.port = 0;
    return config;
  }
  server::SyncServer server;
  std::string url;
};

// Push then pull of every item through one server; prints the figures under `prefix`.
bool firstSync(const server::ServerConfig& config, const std::vector<SyncItem>& items, const char* prefix) {
  Server s(config);
  const double cpuStart = processCpuSeconds();
  const auto pushTime = pushAll(s.url, items.data(), items.data() + items.size());
  Stopwatch::duration pullTime{};
  const std::size_t pulled = pullAll(s.url, pullTime);
  const double cpuTime = processCpuSeconds() - cpuStart;
  std::printf("sync.%spush_100k: %.0f items/s\n", prefix, kRecords / seconds(pushTime));
  std::printf("sync.%spull_100k: %.0f items/s\n", prefix, kRecords / seconds(pullTime));
  std::printf("sync.%sfirst_sync_100k: %.2f s\n", prefix, seconds(pushTime + pullTime));
  std::printf("sync.%sfirst_sync_100k_cpu: %.2f s\n", prefix, cpuTime);
  if (pulled == items.size()) return true;
  std::fprintf(stderr, "sync bench: pulled %zu of %zu items\n", pulled, items.size());
  return false;
}

// Two server processes' worth of servers on one database, each loaded by a
// device pushing half of the items at the same time.
void twoInstancesPush(const std::string& databaseUrl, const std::vector<SyncItem>& items) {
  server::ServerConfig config;
  config.databaseUrl = databaseUrl;
  Server a(config), b(config);
  const SyncItem* middle = items.data() + items.size() / 2;
  const auto start = Stopwatch::now();
  std::thread other([&] { pushAll(b.url, middle, items.data() + items.size()); });
  pushAll(a.url, items.data(), middle);
  other.join();
  std::printf("sync.pg_two_instances_push: %.0f items/s\n", kRecords / seconds(Stopwatch::now() - start));
}

}  // namespace

int main() {
  char pattern[] = "/tmp/quorbit-sync-bench-XXXXXX";
  if (mkdtemp(pattern) == nullptr) return 1;
  const std::filesystem::path dir = pattern;
  std::mt19937_64 rng(42);
  const std::vector<SyncItem> items = sealedLookingItems(rng);
  int status = 0;

  server::ServerConfig sqlite;
  sqlite.dataDir = dir;
  if (!firstSync(sqlite, items, "")) status = 1;
  std::filesystem::remove_all(dir);

  // PostgreSQL as a server runs it: every commit flushed to disk.
  std::string whyNot;
  const auto postgres = server::testing::PostgresInstance::start(whyNot, true);
  if (postgres == nullptr) {
    std::fprintf(stderr, "sync bench: no PostgreSQL figures: %s\n", whyNot.c_str());
    return 1;
  }
  server::ServerConfig pg;
  pg.databaseUrl = postgres->createDatabase();
  if (!firstSync(pg, items, "pg_")) status = 1;
  twoInstancesPush(postgres->createDatabase(), items);
  return status;
}
