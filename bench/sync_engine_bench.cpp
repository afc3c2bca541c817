// The sync engine on real databases and a real server on loopback: marking
// 100000 records for upload, a second device's first round pulling 100000
// records (apply, then reading them back as a store reload does), and a round
// with nothing to do.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/crypto/key_vault.hpp"
#include "core/session/session.hpp"
#include "exchange/sync/sync_round.hpp"
#include "server/sync_server.hpp"

namespace {

using namespace quorbit;
using Stopwatch = std::chrono::steady_clock;

// Runs two devices that share one data key against an in-process server. Device a is filled
// locally, marks its records and uploads them in an untimed round; device b starts from an empty
// folder, pulls them in a timed round and then runs a second round with nothing left to fetch. The
// steps depend on this order, as b can only pull what a's round has already delivered.
constexpr int kRecords = 100000;
constexpr const char* kToken = "bench-token-0123456789abcdefghijklmnopqrstuv";

double secondsSince(Stopwatch::time_point start) {
  return std::chrono::duration<double>(Stopwatch::now() - start).count();
}

struct Device {
  Device(const std::filesystem::path& dir, const crypto::NewDataKey& shared)
      : clock(1'780'000'000'000), db(db::Database::openInFolder(dir, clock)), key(shared.key) {
    // Both devices store the same wrapped key and hold the same open key, so b can read what a
    // sealed.
    db->metaPut(session::kVaultKeyMetaKey, nlohmann::json(crypto::toTextForm(shared.wrapped)));
  }
  sync::RoundResult round(const std::string& url) {
    SyncClient client(url, kToken);
    // The step runner calls each step at once on the calling thread, so the measured time includes
    // that work.
    sync::RoundContext context{*db, *key, client, [](const std::function<void()>& step) { step(); }, clock};
    return sync::runRound(context);
  }
  // Declared before db because members are initialised in this order and opening the database
  // takes the clock.
  ManualClock clock;
  std::unique_ptr<db::Database> db;
  crypto::DataKeyPtr key;
};

}  // namespace

int main() {
  char pattern[] = "/tmp/quorbit-sync-engine-bench-XXXXXX";
  if (mkdtemp(pattern) == nullptr) return 1;
  const std::filesystem::path dir = pattern;
  std::filesystem::create_directories(dir / "a");
  std::filesystem::create_directories(dir / "b");
  std::filesystem::create_directories(dir / "server");
  const auto key = crypto::createDataKey("bench password", 1000);

  server::ServerConfig config;
  config.token = kToken;
  // Port 0 lets the system choose a free port; start() returns the chosen one for the URL.
  config.port = 0;
  config.dataDir = dir / "server";
  server::SyncServer server(config);
  const std::string url = "http://127.0.0.1:" + std::to_string(server.start());

  Device a(dir / "a", key);
  std::vector<nlohmann::json> records;
  records.reserve(kRecords);
  for (int i = 0; i < kRecords; ++i)
    records.push_back({{"id", "t" + std::to_string(i)}, {"title", "A task with a title of ordinary length"}});
  a.db->put(*key.key, "tasks", records);
  // Empties the change list left after filling, so the timed marking starts from none.
  a.db->transaction([](db::Transaction& tx) { tx.clearChanges(); });

  auto start = Stopwatch::now();
  sync::markAllForUpload(*a.db);
  std::printf("sync.mark_all_100k: %.3f s\n", secondsSince(start));
  a.round(url);

  Device b(dir / "b", key);
  start = Stopwatch::now();
  const auto result = b.round(url);
  // Still inside the timed span: the join figure covers the round and the read back.
  const auto reloaded = b.db->readAll(*key.key, "tasks");
  std::printf("sync.join_pull_100k: %.2f s\n", secondsSince(start));

  start = Stopwatch::now();
  b.round(url);
  std::printf("sync.idle_round: %.1f ms\n", secondsSince(start) * 1000);

  server.stop();
  std::filesystem::remove_all(dir);
  // Both counts must reach 100000, or the exit status is 1 even though the figures were printed.
  if (result.pulled != kRecords || reloaded.records.size() != static_cast<std::size_t>(kRecords)) {
    std::fprintf(stderr, "sync engine bench: pulled %d, reloaded %zu\n", result.pulled, reloaded.records.size());
    return 1;
  }
  return 0;
}
