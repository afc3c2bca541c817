/*
 * Tests a registry that creates stores from factories and routes table names to them, using a fake
 * store that counts its loads and resets. The fixture registers factories through add, and the
 * stores come into being when build passes the registry its context. Most tests therefore add,
 * build, load or reset, and then read the counters through the references add returned.
 */
#include "core/session/store_registry.hpp"

#include <gtest/gtest.h>

#include "core/errors.hpp"
#include "core/session/session.hpp"

namespace quorbit::session {
namespace {

// Counts what the registry asks of it; owns whatever tables it is given.
struct CountingStore : stores::StoreBase {
  // Parameters and members share names: outside the parentheses is the member, inside is the
  // parameter. The views hold no text of their own, so the names must outlive the store; the tests
  // pass string literals.
  explicit CountingStore(std::vector<std::string_view> owned, bool fails = false) : owned(owned), fails(fails) {}
  std::vector<std::string_view> tables() const override { return owned; }
  void load(crypto::DataKeyPtr) override {
    // Counted before the throw, so a failed attempt still counts as a load.
    ++loads;
    // Reads the first table name, so a failing store needs at least one table.
    if (fails) throw UserError("Could not load " + std::string(owned[0]) + ".");
  }
  void reset() override { ++resets; }
  stores::StoreStatus status() const override { return stores::StoreStatus::Ready; }
  const std::string& error() const override {
    // Static because the caller gets a reference, which would dangle if it pointed to a local.
    static const std::string none;
    return none;
  }
  int unreadable() const override { return 0; }
  bool locked() const override { return false; }
  nlohmann::json exportJson(std::string_view) const override { return nlohmann::json::array(); }
  void importJson(std::string_view, const nlohmann::json&) override {}
  void clearAll() override {}

  std::vector<std::string_view> owned;
  bool fails;
  int loads = 0;
  int resets = 0;
};

class RegistryTest : public ::testing::Test {
 protected:
  RegistryTest() : db_(db::Database::open(":memory:", clock_)), session_(std::filesystem::path{}, clock_) {}

  StoreRef<CountingStore> add(std::vector<std::string_view> tables, bool fails = false) {
    // Captures by copy, because the factory may run in build, after the arguments of add are gone.
    return registry_.add<CountingStore>(
        [tables, fails](const StoreContext&) { return std::make_unique<CountingStore>(tables, fails); });
  }
  void build() { registry_.build(StoreContext{*db_, notifier_, clock_, session_}); }

  // Declared first because members are initialized in declaration order and both the database and
  // the session are constructed with this clock.
  ManualClock clock_;
  std::unique_ptr<db::Database> db_;
  Session session_;
  stores::StoreNotifier notifier_;
  StoreRegistry registry_;
};

TEST_F(RegistryTest, StoresExistOnceTheDatabaseIsOpen) {
  auto tasks = add({"lists", "tasks"});
  EXPECT_FALSE(tasks);
  // Reaching through a reference before build must throw the user-facing lock message rather than
  // touch a null store.
  try {
    (void)tasks->loads;
    ADD_FAILURE() << "reached a store that does not exist yet";
  } catch (const UserError& e) {
    EXPECT_STREQ(e.what(), "Quorbit is locked. Unlock it to make changes.");
  }
  build();
  ASSERT_TRUE(tasks);
  EXPECT_EQ(registry_.storeFor("lists"), tasks.get());
  EXPECT_EQ(registry_.storeFor("tasks"), tasks.get());
  EXPECT_EQ(registry_.storeFor("bills"), nullptr);

  // No second build follows: a store added after build exists at once, and its three tables join
  // the first two to make five.
  auto late = add({"bills", "payments", "categories"});
  ASSERT_TRUE(late);
  EXPECT_EQ(registry_.tables().size(), 5u);
}

TEST_F(RegistryTest, ReloadLoadsEachStoreOnceAndIgnoresUnknownNames) {
  auto tasks = add({"lists", "tasks"});
  auto finance = add({"bills", "payments", "categories"});
  auto habits = add({"habits"});
  build();
  // Two stores are each named twice and the last two names belong to no store, so the expected
  // counts are 1, 1 and 0.
  const std::vector<std::string> changed{"tasks", "lists", "payments", "bills", "settings", "nonsense"};
  registry_.reloadTables(nullptr, changed);
  EXPECT_EQ(tasks->loads, 1);
  EXPECT_EQ(finance->loads, 1);
  EXPECT_EQ(habits->loads, 0);
}

TEST_F(RegistryTest, LoadAllRunsEveryStoreDespiteAFailureThenReportsIt) {
  auto first = add({"lists"}, /*fails=*/true);
  auto second = add({"habits"});
  int seeded = 0;
  registry_.afterLoad([&] { ++seeded; });
  registry_.afterLoad([] { throw std::runtime_error("seeding failed"); });
  build();
  // The first store throws, yet the second is still loaded. The afterLoad hooks are skipped when a
  // store failed, hence seeded stays 0.
  EXPECT_THROW(registry_.loadAll(nullptr), UserError);
  EXPECT_EQ(second->loads, 1);
  EXPECT_EQ(seeded, 0);

  // With the failure switched off, the same stores load again and both hooks run; the second
  // hook's exception must not escape loadAll.
  first->fails = false;
  EXPECT_NO_THROW(registry_.loadAll(nullptr));  // the seeding failure is ignored
  EXPECT_EQ(seeded, 1);
  registry_.resetAll();
  EXPECT_EQ(first->resets, 1);
  EXPECT_EQ(second->resets, 1);
}

TEST_F(RegistryTest, TwoStoresClaimingOneTableIsAWiringBug) {
  add({"lists", "tasks"});
  add({"tasks"});
  // The clash over "tasks" surfaces in build, not in add.
  EXPECT_THROW(build(), std::logic_error);
}

TEST_F(RegistryTest, ATableOutsideTheSyncedListIsAWiringBug) {
  add({"settings"});
  EXPECT_THROW(build(), std::logic_error);
}

}  // namespace
}  // namespace quorbit::session
