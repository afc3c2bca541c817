// Three devices with their own databases and skewed clocks make random
// creates, edits and deletes while offline and sync in random orders against
// the real server; afterwards all hold the same records, and each record is
// the version with the latest change-log time (the reference model).
#include <gtest/gtest.h>

#include <random>

#include "exchange/sync/sync_meta.hpp"
#include "exchange/sync/testing/sync_device.hpp"

namespace quorbit::sync {
namespace {

using testing::Device;
using testing::SharedKey;

struct Version {
  std::int64_t at;
  std::optional<std::string> title;  // nothing: deleted
  bool tied = false;
};

class Convergence {
 public:
  explicit Convergence(unsigned seed) : random_(seed) {
    for (std::int64_t skew : {0, 7'003, -600'011})
      devices_.push_back(std::make_unique<Device>(key_, 1'780'000'000'000 + skew));
  }

  // Random edits on every device while no one syncs.
  void offlinePhase(int opsPerDevice) {
    for (std::size_t d = 0; d < devices_.size(); ++d)
      for (int i = 0; i < opsPerDevice; ++i) randomOp(d);
  }
  void bulkCreate(std::size_t d, int count) {
    std::vector<nlohmann::json> records;
    for (int i = 0; i < count; ++i)
      records.push_back({{"id", "bulk" + std::to_string(d) + "-" + std::to_string(i)}, {"title", "b"}});
    devices_[d]->db->put(*devices_[d]->key, "notes", records);
    for (const auto& r : records) note(d, "notes", r["id"], "b");
  }
  // Every device syncs twice, in random orders.
  void syncAll() {
    for (int pass = 0; pass < 2; ++pass) {
      std::vector<std::size_t> order{0, 1, 2};
      std::shuffle(order.begin(), order.end(), random_);
      for (std::size_t d : order) devices_[d]->round(server_.url());
    }
  }
  void checkConverged() {
    const auto first = devices_[0]->records();
    for (const auto& device : devices_) EXPECT_EQ(device->records(), first);
    for (const auto& [address, version] : model_) {
      const auto found = first.find(address);
      if (version.tied) continue;  // equal times: the server's earlier version stays, either is right
      if (version.title)
        EXPECT_TRUE(found != first.end() && found->second == *version.title) << address;
      else
        EXPECT_EQ(found, first.end()) << address;
    }
  }
  Device& device(std::size_t d) { return *devices_[d]; }
  server::testing::RunningServer& server() { return server_; }
  std::mt19937& random() { return random_; }

 private:
  void randomOp(std::size_t d) {
    Device& dev = *devices_[d];
    dev.clock.advance(std::uniform_int_distribution<int>(1, 3000)(random_));
    const auto known = dev.records();
    const int kind = known.empty() ? 0 : std::uniform_int_distribution<int>(0, 2)(random_);
    if (kind == 0) {
      const std::string id = "n" + std::to_string(next_++);
      const std::string table = next_ % 2 ? "tasks" : "notes";
      dev.put(table, id, "v" + std::to_string(next_));
      note(d, table, id, "v" + std::to_string(next_));
      return;
    }
    auto it = known.begin();
    std::advance(it, std::uniform_int_distribution<std::size_t>(0, known.size() - 1)(random_));
    const auto colon = it->first.find(':');
    const std::string table = it->first.substr(0, colon), id = it->first.substr(colon + 1);
    if (kind == 1) {
      const std::string title = "e" + std::to_string(next_++);
      dev.put(table, id, title);
      note(d, table, id, title);
    } else {
      dev.remove(table, id);
      note(d, table, id, std::nullopt);
    }
  }
  void note(std::size_t d, const std::string& table, const std::string& id, std::optional<std::string> title) {
    const std::string address = table + ":" + id;
    const std::int64_t at = devices_[d]->db->getChange(address)->at;
    auto& v = model_[address];
    if (model_.count(address) && v.at == at && v.title != title) v.tied = true;
    if (at >= v.at) v = {at, std::move(title), v.tied && v.at == at};
  }

  server::testing::RunningServer server_;
  SharedKey key_;
  std::vector<std::unique_ptr<Device>> devices_;
  std::map<std::string, Version> model_;
  std::mt19937 random_;
  int next_ = 0;
};

TEST(SyncConvergence, ThreeDevicesAgreeAfterOfflinePhasesPasswordChangeAndErase) {
  const unsigned seed = std::random_device{}();
  std::cout << "sync convergence seed: " << seed << '\n';
  SCOPED_TRACE("seed " + std::to_string(seed));
  Convergence run(seed);
  run.syncAll();
  run.bulkCreate(0, 650);  // batches over 200, pulls over 500
  run.offlinePhase(15);
  run.syncAll();
  run.checkConverged();

  // A password change travels as a pending vault.
  auto& a = run.device(0);
  const auto rewrapped = crypto::rewrap(crypto::fromTextForm(*a.db->metaGet(session::kVaultKeyMetaKey)),
                                        testing::kPassword, "a new password", 1000);
  a.db->metaPut(session::kVaultKeyMetaKey, nlohmann::json(crypto::toTextForm(rewrapped)));
  updateState(*a.db, {{"vaultDirty", true}});
  run.offlinePhase(15);
  run.syncAll();
  run.checkConverged();
  EXPECT_TRUE(run.device(1).db->metaGet(session::kPendingVaultKeyMetaKey));

  // The server is erased; the third device keeps its old cursor.
  SyncClient(run.server().url(), server::testing::kTestToken).eraseEverything();
  run.offlinePhase(15);
  run.syncAll();
  run.checkConverged();
  EXPECT_GT(readState(*run.device(2).db).cursor, 0);
}

}  // namespace
}  // namespace quorbit::sync
