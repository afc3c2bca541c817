// The readable copy against a real PostgreSQL server started for the test,
// beside either store (the PostgreSQL one in the same database).
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include "exchange/sync/sync_client.hpp"
#include "exchange/sync/sync_error.hpp"
#include "server/mirror_store.hpp"
#include "server/testing/postgres_instance.hpp"
#include "server/testing/running_server.hpp"
#include "server/testing/test_stores.hpp"

namespace quorbit::server {
namespace {

using testing::kTestToken;
using testing::PostgresInstance;
using testing::RunningServer;
using testing::StoreKind;

class MirrorTest : public ::testing::TestWithParam<StoreKind> {
 protected:
  void SetUp() override {
    std::string whyNot;
    PostgresInstance* postgres = testing::sharedPostgres(whyNot);
    if (postgres == nullptr) GTEST_SKIP() << "No PostgreSQL for the readable copy: " << whyNot;
    const std::string database = postgres->createDatabase();
    server_ = std::make_unique<RunningServer>([&](ServerConfig& c) {
      c.mirrorDatabaseUrl = database;
      if (GetParam() == StoreKind::postgres) c.databaseUrl = database;
    });
    client_ = std::make_unique<SyncClient>(server_->url(), kTestToken);
    conn_ = PQconnectdb(database.c_str());
    ASSERT_EQ(PQstatus(conn_), CONNECTION_OK);
  }
  void TearDown() override { PQfinish(conn_); }

  // (tbl, id, data as text) rows, sorted.
  std::vector<std::vector<std::string>> rows() {
    PGresult* r = PQexec(conn_, "SELECT tbl, id, data::text FROM quorbit_mirror ORDER BY tbl, id");
    EXPECT_EQ(PQresultStatus(r), PGRES_TUPLES_OK) << PQerrorMessage(conn_);
    std::vector<std::vector<std::string>> out;
    for (int i = 0; i < PQntuples(r); ++i)
      out.push_back({PQgetvalue(r, i, 0), PQgetvalue(r, i, 1), PQgetvalue(r, i, 2)});
    PQclear(r);
    return out;
  }

  std::unique_ptr<RunningServer> server_;
  std::unique_ptr<SyncClient> client_;
  PGconn* conn_ = nullptr;
};

INSTANTIATE_TEST_SUITE_P(BesideStores, MirrorTest, ::testing::Values(StoreKind::sqlite, StoreKind::postgres),
                         testing::StoreName());

using Rows = std::vector<std::vector<std::string>>;

TEST_P(MirrorTest, HealthReportsTheReadableCopy) { EXPECT_TRUE(client_->health().mirror); }

TEST_P(MirrorTest, UpsertsReplaceAndDeletesRemove) {
  client_->mirror(
      {{{"tasks", "t1", {{"title", "Call the bank"}}}, {"bills", "b1", {{"amountCents", 1250}}}}, {}, false});
  client_->mirror({{{"tasks", "t1", {{"title", "Call the bank today"}}}}, {{"bills", "b1"}, {"bills", "gone"}}, false});
  EXPECT_EQ(rows(), (Rows{{"tasks", "t1", R"({"title": "Call the bank today"})"}}));
}

TEST_P(MirrorTest, ReplaceAllDropsTheWholeCopyFirst) {
  client_->mirror({{{"tasks", "old", {{"title", "a"}}}}, {}, false});
  client_->mirror({{{"notes", "new", {{"body", "b"}}}}, {}, true});
  EXPECT_EQ(rows(), (Rows{{"notes", "new", R"({"body": "b"})"}}));
  client_->mirror({{}, {}, true});
  EXPECT_TRUE(rows().empty());
}

TEST_P(MirrorTest, TheSameRecordTwiceInOneBatchKeepsTheLast) {
  client_->mirror({{{"tasks", "t1", {{"n", 1}}}, {"tasks", "t1", {{"n", 2}}}}, {}, false});
  EXPECT_EQ(rows(), (Rows{{"tasks", "t1", R"({"n": 2})"}}));
}

TEST_P(MirrorTest, TableNamesAreStoredAsValuesNeverRunAsSql) {
  const std::string hostile = "tasks'); DROP TABLE quorbit_mirror; --";
  client_->mirror({{{hostile, "x", {{"n", 1}}}}, {}, false});
  EXPECT_EQ(rows(), (Rows{{hostile, "x", R"({"n": 1})"}}));
}

TEST_P(MirrorTest, EraseEverythingAlsoClearsTheReadableCopy) {
  client_->mirror({{{"tasks", "t1", {{"n", 1}}}}, {}, false});
  client_->eraseEverything();
  EXPECT_TRUE(rows().empty());
}

TEST_P(MirrorTest, SyncedItemsAndTheCopyLiveSideBySide) {
  client_->push({{"tasks", "t1", "aXY=", "ZGF0YQ==", false, 1, "device-a"}});
  client_->mirror({{{"tasks", "t1", {{"title", "Call the bank"}}}}, {}, false});
  EXPECT_EQ(client_->pull(0).items.size(), 1u);
  EXPECT_EQ(rows(), (Rows{{"tasks", "t1", R"({"title": "Call the bank"})"}}));
  client_->eraseEverything();
  EXPECT_TRUE(client_->pull(0).items.empty());
  EXPECT_TRUE(rows().empty());
}

TEST_P(MirrorTest, ATextHoldingUPlus0000IsStoredEscapedAndTheRestOfItsBatchWithIt) {
  // JSONB cannot hold U+0000 (a task title may).
  const std::string nul("a\0b", 3);
  client_->mirror({{{"tasks", "ok", {{"n", 1}}},
                    {"tasks", "t2", {{"title", nul}, {"tags", {nul}}, {std::string("by\0", 3), {{"k", nul}}}}}},
                   {},
                   false});
  EXPECT_EQ(
      rows(),
      (Rows{{"tasks", "ok", R"({"n": 1})"},
            {"tasks", "t2", R"({"tags": ["a\\u0000b"], "title": "a\\u0000b", "by\\u0000": {"k": "a\\u0000b"}})"}}));
}

TEST(MirrorStoreConnect, AnUnreachableDatabaseFailsWithoutShowingItsUrl) {
  try {
    MirrorStore store("postgresql://quorbit:secret-password@127.0.0.1:1/quorbit?connect_timeout=2");
    FAIL() << "connected to nothing";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()).find("secret-password"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("MIRROR_DATABASE_URL"), std::string::npos);
  }
}

}  // namespace
}  // namespace quorbit::server
