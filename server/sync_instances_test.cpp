// Several server processes sharing one PostgreSQL database: devices syncing
// through either see the same data, nothing lost or repeated, also when one
// process dies or the database connection drops.
#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <thread>

#include "exchange/sync/sync_client.hpp"
#include "exchange/sync/sync_error.hpp"
#include "exchange/sync/sync_error_testing.hpp"
#include "server/testing/postgres_instance.hpp"
#include "server/testing/pull_all.hpp"
#include "server/testing/running_server.hpp"
#include "server/testing/server_process.hpp"
#include "server/testing/test_stores.hpp"

namespace quorbit::server {
namespace {

using testing::kTestToken;
using testing::pullAll;
using testing::RunningServer;
using testing::ServerProcess;
using RecordKey = std::pair<std::string, std::string>;

std::string freshDatabase() {
  ServerConfig config;
  testing::useFreshStore(config, testing::StoreKind::postgres);
  return config.databaseUrl;
}

// Starts them together, so that they also race to set the schema up.
std::vector<std::unique_ptr<ServerProcess>> startInstances(int count, const std::string& databaseUrl) {
  std::vector<std::unique_ptr<ServerProcess>> instances;
  for (int i = 0; i < count; ++i) {
    instances.push_back(
        std::make_unique<ServerProcess>(std::map<std::string, std::string>{{"DATABASE_URL", databaseUrl}}));
  }
  for (auto& instance : instances) instance->waitUntilListening();
  return instances;
}

// One line per record whose version differs: readable where a map dump is not.
std::vector<std::string> differences(const std::map<RecordKey, SyncItem>& got,
                                     const std::map<RecordKey, SyncItem>& expected) {
  std::vector<std::string> out;
  auto describe = [](const std::map<RecordKey, SyncItem>& in, const RecordKey& key) {
    const auto it = in.find(key);
    return it == in.end() ? std::string("nothing") : it->second.data.value_or("a deletion");
  };
  std::set<RecordKey> keys;
  for (const auto& [key, item] : got) keys.insert(key);
  for (const auto& [key, item] : expected) keys.insert(key);
  for (const RecordKey& key : keys) {
    const auto g = got.find(key);
    const auto e = expected.find(key);
    if (g == got.end() || e == expected.end() || !(g->second == e->second)) {
      out.push_back(key.first + "/" + key.second + ": " + describe(got, key) + " instead of " +
                    describe(expected, key));
    }
  }
  return out;
}

std::map<RecordKey, SyncItem> byRecord(const std::vector<SyncItem>& items) {
  std::map<RecordKey, SyncItem> out;
  for (const SyncItem& i : items) EXPECT_TRUE(out.insert_or_assign({i.table, i.id}, i).second) << i.id << " twice";
  return out;
}

// What the servers acknowledged: every stored version, and per record the
// newest (times are unique, so the newest acknowledged one must end up stored).
class Acknowledged {
 public:
  void add(const std::vector<SyncItem>& pushed, const std::vector<SyncItem>& current) {
    std::set<RecordKey> lost;
    for (const SyncItem& c : current) lost.insert({c.table, c.id});
    std::lock_guard lock(mutex_);
    for (const SyncItem& item : pushed) {
      const RecordKey key{item.table, item.id};
      if (lost.count(key)) continue;
      versions_.insert({key, item.modifiedAt});
      auto [it, fresh] = latest_.try_emplace(key, item);
      if (!fresh && it->second.modifiedAt < item.modifiedAt) it->second = item;
    }
  }
  bool has(const SyncItem& item) const { return versions_.count({{item.table, item.id}, item.modifiedAt}) > 0; }
  const std::map<RecordKey, SyncItem>& latest() const { return latest_; }

 private:
  std::mutex mutex_;
  std::set<std::pair<RecordKey, std::int64_t>> versions_;
  std::map<RecordKey, SyncItem> latest_;
};

struct Device {
  std::int64_t cursor = 0;
  std::map<RecordKey, SyncItem> seen;  // latest pulled version per record
  std::vector<SyncItem> pulled;

  void take(const std::vector<SyncItem>& items) {
    for (const SyncItem& i : items) seen.insert_or_assign({i.table, i.id}, i);
    pulled.insert(pulled.end(), items.begin(), items.end());
  }
};

// One device's random run: pushes of up to 40 records (some of them newer,
// some older than what is stored) and pulls of random sizes, each through
// either instance.
void runDevice(Device& device, int number, unsigned seed, const std::vector<std::unique_ptr<ServerProcess>>& instances,
               std::atomic<std::int64_t>& clock, Acknowledged& acknowledged) {
  constexpr int kRounds = 80;
  constexpr int kRecords = 2000;
  std::mt19937 rng(seed);
  SyncClient via[2] = {{instances[0]->url(), kTestToken}, {instances[1]->url(), kTestToken}};
  const std::string deviceName = std::string("device-").append(std::to_string(number));
  for (int round = 0; round < kRounds; ++round) {
    SyncClient& server = via[rng() % 2];
    if (rng() % 2 == 0) {
      const PullPage page = server.pull(device.cursor, 1 + static_cast<int>(rng() % 60));
      device.take(page.items);
      device.cursor = page.cursor;
      continue;
    }
    std::map<RecordKey, SyncItem> batch;  // one version per record in a push
    for (int n = 1 + static_cast<int>(rng() % 40); n > 0; --n) {
      const std::int64_t at = clock++;
      SyncItem item{rng() % 2 ? "tasks" : "notes",
                    std::string("r").append(std::to_string(rng() % kRecords)),
                    "aXY=",
                    std::string("v").append(std::to_string(at)),
                    false,
                    at,
                    deviceName};
      batch.insert_or_assign({item.table, item.id}, item);
    }
    std::vector<SyncItem> items;
    for (auto& [key, item] : batch) items.push_back(item);
    std::shuffle(items.begin(), items.end(), rng);
    acknowledged.add(items, server.push(items));
  }
}

TEST(SyncServerInstances, DevicesPushingAndPullingThroughTwoInstancesMissNothing) {
  constexpr unsigned kSeed = 20260611;
  constexpr int kDevices = 6;
  SCOPED_TRACE(std::string("seed ").append(std::to_string(kSeed)));
  const auto instances = startInstances(2, freshDatabase());

  Acknowledged acknowledged;
  std::atomic<std::int64_t> clock{1};  // unique times: the newest version is never a tie
  std::vector<Device> devices(kDevices);
  std::vector<std::thread> threads;
  for (int d = 0; d < kDevices; ++d) {
    threads.emplace_back([&, d] {
      try {
        runDevice(devices[static_cast<std::size_t>(d)], d, kSeed + static_cast<unsigned>(d), instances, clock,
                  acknowledged);
      } catch (const std::exception& e) {
        ADD_FAILURE() << "device " << d << ": " << e.what();
      }
    });
  }
  for (auto& t : threads) t.join();

  for (int d = 0; d < kDevices; ++d) {
    SCOPED_TRACE(std::string("device ").append(std::to_string(d)));
    Device& device = devices[static_cast<std::size_t>(d)];
    SyncClient last(instances[static_cast<std::size_t>(d % 2)]->url(), kTestToken);
    device.take(pullAll(last, device.cursor));
    EXPECT_EQ(differences(device.seen, acknowledged.latest()), std::vector<std::string>{});
    for (const SyncItem& i : device.pulled) EXPECT_TRUE(acknowledged.has(i)) << i.id << " never acknowledged";
  }
  for (const auto& instance : instances) {
    SyncClient fresh(instance->url(), kTestToken);
    std::int64_t cursor = 0;
    EXPECT_EQ(differences(byRecord(pullAll(fresh, cursor)), acknowledged.latest()), std::vector<std::string>{});
  }
}

std::size_t unansweredCount(std::mutex& mutex, const std::vector<std::vector<SyncItem>>& unanswered) {
  std::lock_guard lock(mutex);
  return unanswered.size();
}

TEST(SyncServerInstances, KillingOneInstanceDuringPushesLosesNothingAcknowledged) {
  const std::string database = freshDatabase();
  auto instances = startInstances(2, database);
  constexpr int kPushers = 3;
  constexpr int kPerPush = 50;
  std::mutex mutex;
  std::vector<std::vector<SyncItem>> acknowledged, unanswered;
  std::atomic<int> answered{0};
  std::vector<std::thread> pushers;
  for (int p = 0; p < kPushers; ++p) {
    pushers.emplace_back([&, p] {
      SyncClient victim(instances[0]->url(), kTestToken);
      const std::string device = std::string("device-").append(std::to_string(p));
      for (int n = 0;; ++n) {
        std::vector<SyncItem> items;
        for (int i = 0; i < kPerPush; ++i) {
          const std::string id = device + "/" + std::to_string(n) + "/" + std::to_string(i);
          items.push_back({"tasks", id, "aXY=", "ZGF0YQ==", false, 1, device});
        }
        try {
          victim.push(items);
        } catch (const SyncError&) {
          std::lock_guard lock(mutex);
          unanswered.push_back(items);
          return;
        }
        std::lock_guard lock(mutex);
        acknowledged.push_back(items);
        ++answered;
      }
    });
  }
  // Pushers only stop on an error, which would also end this wait.
  while (answered < 30 && unansweredCount(mutex, unanswered) == 0) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_EQ(unansweredCount(mutex, unanswered), 0u) << "a push failed before the kill";
  instances[0]->kill();
  for (auto& t : pushers) t.join();

  SyncClient survivor(instances[1]->url(), kTestToken);
  std::int64_t cursor = 0;
  const std::map<RecordKey, SyncItem> stored = byRecord(pullAll(survivor, cursor));
  for (const auto& batch : acknowledged) {
    for (const SyncItem& item : batch) EXPECT_EQ(stored.count({item.table, item.id}), 1u) << item.id << " lost";
  }
  // A push cut off by the kill is stored whole or not at all.
  for (const auto& batch : unanswered) {
    std::size_t found = 0;
    for (const SyncItem& item : batch) found += stored.count({item.table, item.id});
    EXPECT_TRUE(found == 0 || found == batch.size()) << found << " of a push of " << batch.size();
  }
  // A new process on the same database carries on.
  ServerProcess restarted({{"DATABASE_URL", database}});
  restarted.waitUntilListening();
  SyncClient device(restarted.url(), kTestToken);
  EXPECT_TRUE(device.push({{"tasks", "after", "aXY=", "ZGF0YQ==", false, 1, "device-a"}}).empty());
  EXPECT_EQ(pullAll(device, cursor).size(), 1u);
}

TEST(SyncServerInstances, ALostDatabaseConnectionAnswers503AndTheNextRequestReconnects) {
  const std::string database = freshDatabase();
  RunningServer server([&](ServerConfig& c) { c.databaseUrl = database; });
  SyncClient client(server.url(), kTestToken);
  client.push({{"tasks", "a", "aXY=", "ZGF0YQ==", false, 1, "device-a"}});

  testing::queryValue(database,
                      "SELECT count(pg_terminate_backend(pid, 5000)) FROM pg_stat_activity "
                      "WHERE application_name = 'quorbit-sync-server'");
  const SyncError lost = syncErrorOf([&] { client.pull(0); });
  EXPECT_STREQ(lost.what(), "The sync server cannot reach its database right now; try again in a moment.");
  EXPECT_EQ(client.pull(0).items.size(), 1u);
}

TEST(SyncServerInstances, AServerOpensNoMoreConnectionsThanItsPoolHolds) {
  const std::string database = freshDatabase();
  RunningServer server([&](ServerConfig& c) {
    c.databaseUrl = database;
    c.databasePoolSize = 2;
  });
  std::vector<std::thread> devices;
  for (int d = 0; d < 6; ++d) {
    devices.emplace_back([&, d] {
      SyncClient device(server.url(), kTestToken);
      const std::string id = std::string("record-").append(std::to_string(d));
      for (int n = 1; n <= 20; ++n) {
        EXPECT_TRUE(device.push({{"tasks", id, "aXY=", "ZGF0YQ==", false, n, "device-a"}}).empty());
        device.pull(0);
      }
    });
  }
  for (auto& t : devices) t.join();
  EXPECT_LE(std::stoi(testing::queryValue(
                database, "SELECT count(*) FROM pg_stat_activity WHERE application_name = 'quorbit-sync-server'")),
            2);
  SyncClient device(server.url(), kTestToken);
  EXPECT_EQ(pullAll(device).size(), 6u);
}

TEST(SyncServerInstances, AnUnreachableDatabaseStopsTheStartWithoutShowingItsUrl) {
  try {
    RunningServer server([](ServerConfig& c) {
      c.databaseUrl = "postgresql://quorbit:secret-password@127.0.0.1:1/quorbit?connect_timeout=2";
    });
    FAIL() << "started without its database";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()).find("secret-password"), std::string::npos);
    EXPECT_STREQ(e.what(), "Could not connect to the PostgreSQL database of DATABASE_URL.");
  }
}

}  // namespace
}  // namespace quorbit::server
