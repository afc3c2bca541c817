// The sync server's rules, driven through the real client over loopback (and
// raw HTTP where the client would never send such a request).
#include <gtest/gtest.h>
#include <httplib.h>
#include <sqlite3.h>

#include <atomic>
#include <set>
#include <thread>

#include "exchange/http/testing/trickling_clients.hpp"
#include "exchange/sync/sync_client.hpp"
#include "exchange/sync/sync_error.hpp"
#include "exchange/sync/sync_error_testing.hpp"
#include "server/testing/postgres_instance.hpp"
#include "server/testing/pull_all.hpp"
#include "server/testing/running_server.hpp"
#include "server/testing/test_stores.hpp"

namespace quorbit::server {
namespace {

using testing::kTestToken;
using testing::pullAll;
using testing::RunningServer;
using testing::StoreKind;

// Starts a real sync server for each case, sends it requests and checks both its answers and what
// it has kept. Most cases build records with item(), push them through the sync client and read
// them back with pullAll(), which follows the cursor from 0 until no page is left. A push answers
// with the stored version of each record for which a pushed version lost, so an empty answer means
// that everything was taken. The fixture's cases run once on SQLite and once on PostgreSQL, with a
// clock that moves when a test advances it. Body limits, slow connections and TLS are checked on
// separate servers with their own settings, and raw HTTP is used where the exact status or bytes
// matter.
SyncItem item(std::string id, std::int64_t modifiedAt, std::string device = "device-a", std::string data = "c2VhbGVk") {
  return {"tasks", std::move(id), "aXYtaXYtaXYtaXY=", std::move(data), false, modifiedAt, std::move(device)};
}

// Appending (rather than "text" + std::string) keeps GCC 12's -Wrestrict quiet.
std::string named(std::string prefix, int n) { return prefix.append(std::to_string(n)); }

// Every case runs against both stores: their answers must be the same.
class SyncServerTest : public ::testing::TestWithParam<StoreKind> {
 protected:
  // The order of these three members matters, because members are built in the order they are
  // declared: the server is handed the clock, and the client asks the server for its URL. They are
  // destroyed in reverse, so the clock outlives the server that reads it.
  ManualClock clock_{1'700'000'000'000};
  RunningServer server_{[](ServerConfig& c) {
                          // GetParam() is the store kind of the running case. Each case gets an
                          // empty store, so no test sees another one's records.
                          testing::useFreshStore(c, GetParam());
                          // Three failed attempts per window of 60000 ms. Cases that send wrong or
                          // missing tokens must stay within this number unless they mean to meet
                          // the limit.
                          c.rateLimit = {3, 60000};
                        },
                        clock_};
  SyncClient client_{server_.url(), kTestToken};
};

// Each TEST_P becomes two cases, named after the store, such as
// Stores/SyncServerTest.EraseRemovesItemsAndVault/sqlite. A new StoreKind must be added here to be
// tested at all.
INSTANTIATE_TEST_SUITE_P(Stores, SyncServerTest, ::testing::Values(StoreKind::sqlite, StoreKind::postgres),
                         testing::StoreName());

TEST_P(SyncServerTest, PushWinsOnlyWhenNewerByModifiedAt) {
  struct Case {
    const char* name;
    std::int64_t modifiedAt;
    const char* device;
    bool wins;
  };
  // Each version is pushed against a stored one with time 100 from device-a. A later time wins and
  // an earlier one loses. At the same time the stored version stays, unless the push comes from
  // the device that wrote it, so that a device can repeat or correct its own write.
  const Case cases[] = {
      {"newer from another device", 200, "device-b", true},
      {"older from another device", 50, "device-b", false},
      {"same time from another device", 100, "device-b", false},
      {"same time from the same device", 100, "device-a", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases use the id t1, so the winner of the previous case has to go first. Without this,
    // the version with time 200 would beat the next case's stored version with time 100.
    client_.eraseEverything();
    const SyncItem stored = item("t1", 100, "device-a", "c3RvcmVk");
    ASSERT_TRUE(client_.push({stored}).empty());

    const SyncItem incoming = item("t1", c.modifiedAt, c.device, "aW5jb21pbmc=");
    // The answer and the store are checked separately: a losing push has to return the stored
    // version and also leave it in place.
    const std::vector<SyncItem> current = client_.push({incoming});
    const std::vector<SyncItem> pulled = pullAll(client_);
    ASSERT_EQ(pulled.size(), 1u);
    if (c.wins) {
      EXPECT_TRUE(current.empty());
      EXPECT_EQ(pulled[0], incoming);
    } else {
      ASSERT_EQ(current.size(), 1u);
      EXPECT_EQ(current[0], stored);
      EXPECT_EQ(pulled[0], stored);
    }
  }
}

TEST_P(SyncServerTest, DeletionsAreStoredWithoutContentAndTravel) {
  client_.push({item("t1", 100)});
  // The two empty optionals stand where item() puts its content strings. Comparing the whole
  // record after the pull shows that they come back empty, and not as empty strings or as the
  // content of the version with time 100.
  SyncItem deletion{"tasks", "t1", std::nullopt, std::nullopt, true, 200, "device-b"};
  EXPECT_TRUE(client_.push({deletion}).empty());
  const auto pulled = pullAll(client_);
  ASSERT_EQ(pulled.size(), 1u);
  EXPECT_EQ(pulled[0], deletion);
  // An older edit does not bring the record back; the deletion is returned.
  const auto current = client_.push({item("t1", 150, "device-c")});
  // The edit has time 150, which is newer than the first version (100) but older than the deletion
  // (200). A store that dropped deleted records would have nothing to compare it with and would
  // take it.
  ASSERT_EQ(current.size(), 1u);
  EXPECT_TRUE(current[0].deleted);
}

TEST_P(SyncServerTest, PullPagesThroughTwelveHundredItemsInStoredOrder) {
  std::vector<std::string> pushedIds;
  for (int batch = 0; batch < 6; ++batch) {
    std::vector<SyncItem> items;
    for (int i = 0; i < 200; ++i) {
      // Ids run on across batches while the times start again at 1000 in each, so id-0 and id-200
      // share a time. Sorting by time would mix the batches, and the comparison with pushedIds at
      // the end would fail.
      items.push_back(item(named("id-", batch * 200 + i), 1000 + i));
      pushedIds.push_back(items.back().id);
    }
    ASSERT_TRUE(client_.push(items).empty());
  }

  std::vector<std::size_t> pageSizes;
  std::vector<bool> mores;
  std::vector<std::string> pulledIds;
  std::int64_t cursor = 0;
  for (bool more = true; more;) {
    const PullPage page = client_.pull(cursor, 500);
    // The cursor must grow with each page that holds items. If it stood still, the loop would ask
    // for the same page again.
    EXPECT_GT(page.cursor, cursor);
    cursor = page.cursor;
    more = page.more;
    pageSizes.push_back(page.items.size());
    mores.push_back(page.more);
    for (const SyncItem& i : page.items) pulledIds.push_back(i.id);
  }
  // 1200 items at 500 a page make 500, 500 and 200. The last page has to say itself that nothing
  // follows, without an extra empty page.
  EXPECT_EQ(pageSizes, (std::vector<std::size_t>{500, 500, 200}));
  EXPECT_EQ(mores, (std::vector<bool>{true, true, false}));
  EXPECT_EQ(pulledIds, pushedIds);

  // Pulling again at the end gives the same cursor back, so a device can store whatever cursor it
  // receives and go on from there later.
  const PullPage after = client_.pull(cursor);
  EXPECT_TRUE(after.items.empty());
  EXPECT_FALSE(after.more);
  EXPECT_EQ(after.cursor, cursor);
}

TEST_P(SyncServerTest, AChangedItemMovesBehindTheCursor) {
  client_.push({item("a", 1), item("b", 1)});
  const PullPage first = client_.pull(0);
  ASSERT_EQ(first.items.size(), 2u);

  // The new version of "a" gets a place after everything stored so far. A device that has already
  // pulled both records is therefore sent "a" again, but not "b".
  client_.push({item("a", 2)});
  const PullPage next = client_.pull(first.cursor);
  ASSERT_EQ(next.items.size(), 1u);
  EXPECT_EQ(next.items[0].modifiedAt, 2);
  // From the start, each record appears once, in the order of its last change.
  const auto all = pullAll(client_);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].id, "b");
  EXPECT_EQ(all[1].id, "a");
}

TEST_P(SyncServerTest, ACursorFromBeyondTheStoreStartsOver) {
  // As after the server's file was put back from an older backup.
  client_.push({item("a", 1), item("b", 1)});
  // Far more than two records can have reached. Read as a normal position it would give an empty
  // page, and the device would miss both records; instead the server begins again and returns a
  // cursor that fits its store.
  const PullPage page = client_.pull(1'000'000);
  EXPECT_EQ(page.items.size(), 2u);
  EXPECT_LT(page.cursor, 1'000'000);
  EXPECT_FALSE(page.more);
  // An empty store hands out nothing and the device starts from 0 again.
  client_.eraseEverything();
  EXPECT_EQ(client_.pull(0).cursor, 0);
}

TEST_P(SyncServerTest, IdsTextsAndTimesKeepEveryByte) {
  // Ids may hold any Unicode, NUL included; ids differing only after a NUL
  // are different records.
  const std::vector<SyncItem> items = {
      {"tasks", std::string("a\0b", 3), std::string("i\0v", 3), std::string("da\0ta", 5), false, 1,
       std::string("dev\0ice", 7)},
      // The latest time a device can compare exactly (2^53 - 1); later ones are refused.
      {"tasks", std::string("a\0c", 3), "aXY=", "ZGF0YQ==", false, 9'007'199'254'740'991, "device-a"},
      {"tasks", "a", "aXY=", "ZGF0YQ==", false, 0, "device-a"},
      {"tâches ✓", "café\xCC\x81 🗓️ \xE2\x80\xA8", "aXY=", "ZGF0YQ==", false, 1'700'000'000'123, "Ölaf’s phone"},
  };
  // The first three ids are "a" followed by NUL and "b", "a" followed by NUL and "c", and plain
  // "a". Cut at the NUL they would be one record. The explicit lengths above are needed because a
  // std::string built from a bare literal ends at the first NUL.
  EXPECT_TRUE(client_.push(items).empty());
  // Compares whole records in push order, so a changed byte in a table name, id, content or device
  // shows up, and so does a time that lost precision.
  EXPECT_EQ(pullAll(client_), items);
}

TEST_P(SyncServerTest, ARecordTwiceInOnePushKeepsItsLastWinningVersion) {
  // The versions are applied in the order of the list: "a" is stored with 5, the version with 4
  // loses, "b" is stored, and 6 replaces 5. The answer is about the loser with time 4, but it
  // carries the version that stands at the end of the push, which is 6 and not 5.
  const std::vector<SyncItem> current =
      client_.push({item("a", 5, "device-a"), item("a", 4, "device-b"), item("b", 1), item("a", 6, "device-b")});
  ASSERT_EQ(current.size(), 1u);
  EXPECT_EQ(current[0], item("a", 6, "device-b"));
  const std::vector<SyncItem> pulled = pullAll(client_);
  // "b" comes first because "a" was last changed after it, within the same push.
  EXPECT_EQ(pulled, (std::vector<SyncItem>{item("b", 1), item("a", 6, "device-b")}));
}

// Runs `sql` straight on the store of `config`; returns the first value.
std::string queryStore(const ServerConfig& config, const std::string& sql) {
  // A filled database URL means the PostgreSQL store; otherwise the SQLite file in the data folder
  // is opened on a connection of its own, beside the one of the running server.
  if (!config.databaseUrl.empty()) return testing::queryValue(config.databaseUrl, sql);
  sqlite3* db = nullptr;
  sqlite3_open((config.dataDir / "sync.sqlite").c_str(), &db);
  sqlite3_stmt* stmt = nullptr;
  std::string value;
  // A statement that returns no row, such as setting user_version, is still carried out by this
  // step. The result is then the empty string.
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW) {
    value = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return value;
}

TEST_P(SyncServerTest, AStoreOfANewerServerIsRefusedAndLeftAsItIs) {
  client_.push({item("a", 1)});
  const bool pg = GetParam() == StoreKind::postgres;
  const char* version = pg ? "SELECT value FROM quorbit_sync_meta WHERE key = 'schemaVersion'" : "PRAGMA user_version";
  // Raises the stored schema version behind the back of the running server, in the place where
  // each store keeps it: a row of the meta table or SQLite's user_version.
  queryStore(server_.config(),
             pg ? "UPDATE quorbit_sync_meta SET value = 99 WHERE key = 'schemaVersion'" : "PRAGMA user_version = 99");
  try {
    // A second server on the same settings meets the changed version when it is constructed.
    // FAIL() leaves the test at once if the constructor returns.
    SyncServer newer(server_.config());
    FAIL() << "started on a store of a newer server";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("newer quorbit-sync-server (schema version 99"), std::string::npos)
        << e.what();
  }
  // The refusal must come before anything is written: the version is still 99, and the record can
  // still be read through the first server.
  EXPECT_EQ(queryStore(server_.config(), version), "99");
  EXPECT_EQ(pullAll(client_), std::vector<SyncItem>{item("a", 1)});
}

TEST_P(SyncServerTest, VaultRoundTripKeepsFieldOrderAndStamp) {
  EXPECT_FALSE(client_.getVault().has_value());

  // Field order deliberately not alphabetical.
  const SyncJson body = SyncJson::parse(
      R"({"v":1,"salt":"c2FsdHNhbHRzYWx0c2FsdA==","iterations":600000,"iv":"aXZpdml2aXZpdml2","wrapped":"d3JhcHBlZA=="})");
  const SyncJson stamp = client_.putVault(body);
  for (int i = 0; i < 2; ++i) {
    const auto vault = client_.getVault();
    ASSERT_TRUE(vault.has_value());
    // Comparing the serialized text makes the order of the fields count. In alphabetical order the
    // text would begin with "iterations" instead of "v".
    EXPECT_EQ(vault->data.dump(), body.dump());
    // Reading twice in this loop shows that a read does not change the stamp that the put
    // returned.
    EXPECT_EQ(vault->updatedAt, stamp);
  }

  // The clock stands still, yet every put gets a new stamp, also after an erase.
  std::set<std::string> stamps{stamp.get<std::string>()};
  stamps.insert(client_.putVault(body).get<std::string>());
  client_.eraseEverything();
  EXPECT_FALSE(client_.getVault().has_value());
  stamps.insert(client_.putVault(body).get<std::string>());
  EXPECT_EQ(stamps.size(), 3u);
}

TEST_P(SyncServerTest, EraseRemovesItemsAndVault) {
  client_.push({item("a", 1), item("b", 1)});
  client_.putVault(SyncJson{{"v", 1}});
  client_.eraseEverything();
  EXPECT_TRUE(pullAll(client_).empty());
  EXPECT_FALSE(client_.getVault().has_value());
}

TEST_P(SyncServerTest, WithoutPostgresTheReadableCopyIsOffAndRefused) {
  EXPECT_FALSE(client_.health().mirror);
  // The message has to name the setting that turns the copy on, so that whoever runs the server
  // can see what to change. This holds on the PostgreSQL store too: storing there does not by
  // itself provide a readable copy.
  const SyncError e = syncErrorOf([&] { client_.mirror({{{"tasks", "a", {{"title", "x"}}}}, {}, true}); });
  EXPECT_EQ(e.errorKind(), SyncErrorKind::server);
  EXPECT_NE(std::string(e.what()).find("MIRROR_DATABASE_URL"), std::string::npos);
}

TEST_P(SyncServerTest, FailedTokensAreRateLimitedPerWindow) {
  SyncClient intruder(server_.url(), std::string(40, 'x'));
  // The limit in the fixture is three, so these attempts are still answered as wrong tokens, and
  // the fourth is the first to be refused for their number.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(syncErrorOf([&] { intruder.pull(0); }).errorKind(), SyncErrorKind::auth);
  }
  const SyncError limited = syncErrorOf([&] { intruder.pull(0); });
  EXPECT_EQ(limited.errorKind(), SyncErrorKind::tooMany);
  EXPECT_STREQ(limited.what(), "Too many attempts. Wait a minute and try again.");
  // The same address is refused even with the right token until the window ends.
  EXPECT_EQ(syncErrorOf([&] { client_.pull(0); }).errorKind(), SyncErrorKind::tooMany);
  // Health takes no token and stays reachable while the address is locked out.
  EXPECT_NO_THROW(client_.health());

  // Exactly the length of the window. The right token has to work again at that moment, not one
  // millisecond later.
  clock_.advance(60000);
  EXPECT_NO_THROW(client_.pull(0));
}

TEST_P(SyncServerTest, MalformedRequestsGetA400WithAReason) {
  struct Case {
    const char* method;
    const char* path;
    std::string body;
    const char* reason;
  };
  std::string tooMany = R"({"items":[)";
  // 1001 items, one more than a push may hold. Each is valid by itself, so the number is the only
  // reason to refuse them.
  for (int i = 0; i < 1001; ++i) {
    tooMany.append(i ? "," : "").append(syncItemToJson(item(named("id", i), 1)).dump());
  }
  tooMany += "]}";
  // The reasons are parts of the error text. Among the edges, 9007199254740992 is 2^53, one above
  // the largest accepted time, and 1e400 does not fit a double, so it already fails while parsing.
  // The long runs of brackets must be refused for their depth, including one that is closed
  // properly and sits in an unknown field.
  const Case cases[] = {
      {"POST", "/api/push", "{not json", "not valid JSON"},
      {"POST", "/api/push", "[]", "needs a list of `items`"},
      {"POST", "/api/push", R"({"items":{}})", "must be a list"},
      {"POST", "/api/push", R"({"items":[{"id":"a","modifiedAt":1,"device":"d"}]})", "`table`"},
      {"POST", "/api/push", R"({"items":[{"table":"tasks","id":"a","modifiedAt":"1","device":"d"}]})", "modifiedAt"},
      {"POST", "/api/push", R"({"items":[{"table":"tasks","id":"a","modifiedAt":-5,"device":"d"}]})", "negative"},
      {"POST", "/api/push", R"({"items":[{"table":"tasks","id":"a","modifiedAt":1e400,"device":"d"}]})",
       "not valid JSON"},
      {"POST", "/api/push", R"({"items":[{"table":"tasks","id":"a","modifiedAt":9007199254740992,"device":"d"}]})",
       "2^53 - 1"},
      {"POST", "/api/push", R"({"items":[{"table":"tasks","id":"a","modifiedAt":1.5,"device":"d"}]})", "whole number"},
      {"POST", "/api/push", R"({"items":[{"table":"tasks","id":"a","modifiedAt":1,"device":7}]})", "`device`"},
      {"POST", "/api/push", R"({"items":)" + std::string(200000, '['), "nested too deeply"},
      {"POST", "/api/push",
       R"({"items":[{"table":"tasks","id":"a","modifiedAt":1,"device":"d","x":)" + std::string(100000, '[') +
           std::string(100000, ']') + "}]}",
       "nested too deeply"},
      {"PUT", "/api/vault", std::string(60000, '{'), "nested too deeply"},
      {"POST", "/api/push", tooMany, "at most 1000 items"},
      {"PUT", "/api/vault", "[1,2]", "must be a JSON object"},
      {"PUT", "/api/vault", "", "not valid JSON"},
      {"POST", "/api/mirror", "{}", "no readable copy"},
      {"GET", "/api/pull?since=abc", "", "whole numbers"},
      {"GET", "/api/pull?since=0&limit=0", "", "at least 1"},
      {"DELETE", "/api/everything", "", "confirm=erase"},
  };
  httplib::Client http("127.0.0.1", server_.port());
  // All requests carry the right token, so a refusal is about the request itself. There are far
  // more of them than the three failed attempts allowed, which also shows that a malformed request
  // does not count as one.
  const httplib::Headers auth{{"Authorization", std::string("Bearer ") + kTestToken}};
  for (const Case& c : cases) {
    // Cut to 80 characters, because some bodies are 200000 characters long.
    SCOPED_TRACE(std::string(c.method) + " " + c.path + " " + c.body.substr(0, 80));
    const std::string method = c.method;
    httplib::Result res = method == "POST"  ? http.Post(c.path, auth, c.body, "application/json")
                          : method == "PUT" ? http.Put(c.path, auth, c.body, "application/json")
                          : method == "GET" ? http.Get(c.path, auth)
                                            : http.Delete(c.path, auth);
    ASSERT_TRUE(res);
    // The mirror request is well formed but cannot be served with these settings, so it gets a 409
    // where the others get a 400.
    EXPECT_EQ(res->status, std::string(c.reason) == "no readable copy" ? 409 : 400);
    const SyncJson answer = SyncJson::parse(res->body);
    EXPECT_NE(answer.at("error").get<std::string>().find(c.reason), std::string::npos) << res->body;
  }
  // Nothing of the refused pushes was stored.
  EXPECT_TRUE(pullAll(client_).empty());
}

TEST(SyncServerLimits, OversizedBodiesAreRefusedWithAJsonError) {
  // The limit is lowered to 1000 bytes so that a body of 5000 is enough to pass it. The token is
  // right, so the size alone decides.
  RunningServer server([](ServerConfig& c) { c.limits.maxBodyBytes = 1000; });
  httplib::Client http("127.0.0.1", server.port());
  const auto res = http.Post("/api/push", {{"Authorization", std::string("Bearer ") + kTestToken}},
                             std::string(5000, ' '), "application/json");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 413);
  EXPECT_EQ(SyncJson::parse(res->body).at("error"), "The request is too large for the sync server.");
}

TEST(SyncServerSlowClients, TricklingHeadersDoNotStopANormalRequest) {
  RunningServer server;
  const http::testing::TricklingClients slow(server.port(), 24);  // more than any fixed pool of workers
  // Checked first, because the request below would prove nothing if the slow clients had not
  // connected. They stay open until the end of the test.
  ASSERT_EQ(slow.connected(), 24u);
  httplib::Client client("127.0.0.1", server.port());
  const auto res = client.Get("/api/health");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
}

// Announced bodies of 60 MB: a caller without the token gets its answer at
// once, and none of them is read.
TEST(SyncServerSlowClients, ABodyIsNeverReadWithoutTheTokenNorWhereNoneIsTaken) {
  RunningServer server;
  const int port = server.port();
  const std::string bearer = std::string("Authorization: Bearer ") + kTestToken + "\r\n";
  // A path that takes no body answers 413 to an announced one, with or without the token. A push
  // does take a body, so there the missing or wrong token decides and the answer is 401.
  const struct {
    const char* path;
    std::string extra;
    const char* status;
  } cases[] = {
      {"/api/health", "", "HTTP/1.1 413"},
      {"/api/health", bearer, "HTTP/1.1 413"},
      {"/somewhere-else", "", "HTTP/1.1 413"},
      {"/api/push", "", "HTTP/1.1 401"},
      {"/api/push", "Authorization: Bearer wrong\r\n", "HTTP/1.1 401"},
  };
  for (const auto& c : cases) {
    const std::string answer =
        http::testing::answerWithoutBody(port, http::testing::postHead(port, c.path, 60'000'000, c.extra));
    // The first 12 characters are the protocol and the status code, as in "HTTP/1.1 413"; the
    // reason phrase after them is left open.
    EXPECT_EQ(answer.substr(0, 12), c.status) << c.path << " " << c.extra << answer;
    // The announced body is still unread, so the connection cannot be used again: its bytes would
    // be taken for the next request.
    EXPECT_NE(answer.find("Connection: close"), std::string::npos) << c.path;
  }
  // Dripping bodies hold nothing another caller needs.
  const http::testing::TricklingClients slow(port, 32, http::testing::postHead(port, "/api/health", 60'000'000));
  httplib::Client client("127.0.0.1", port);
  const auto res = client.Get("/api/health");
  ASSERT_TRUE(res) << httplib::to_string(res.error());
  EXPECT_EQ(res->status, 200);
}

TEST_P(SyncServerTest, HealthNeedsNoTokenAndEverythingElseDoes) {
  httplib::Client http("127.0.0.1", server_.port());
  const auto health = http.Get("/api/health");
  ASSERT_TRUE(health);
  EXPECT_EQ(health->status, 200);
  EXPECT_EQ(SyncJson::parse(health->body), (SyncJson{{"app", "quorbit-sync"}, {"mirror", false}}));
  // Without a token, an unknown API path gives the same 401 as a real one, so the answer does not
  // tell which paths exist. Three requests stay within the fixture's limit of failed attempts.
  for (const char* path : {"/api/vault", "/api/pull", "/api/nothing-here"}) {
    const auto res = http.Get(path);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 401) << path;
    EXPECT_EQ(SyncJson::parse(res->body).at("error"), "The sync token is not correct.");
  }
}

TEST_P(SyncServerTest, ARefusedBodyDoesNotSpillIntoTheNextRequest) {
  httplib::Client http("127.0.0.1", server_.port());
  // Lets the client use the same connection for the next request if the server keeps it open.
  // Bytes of the refused body left in it would then be read as the start of the GET.
  http.set_keep_alive(true);
  const std::string body = SyncJson{{"items", SyncJson::array({syncItemToJson(item("x", 1))})}}.dump();
  const auto refused = http.Post("/api/push", {{"Authorization", "Bearer wrong"}}, body, "application/json");
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->status, 401);
  const auto next = http.Get("/api/health");
  ASSERT_TRUE(next);
  EXPECT_EQ(next->status, 200);
  EXPECT_TRUE(pullAll(client_).empty());
}

TEST_P(SyncServerTest, ConcurrentPushesKeepOneGaplessOrderForPullers) {
  constexpr int kDevices = 4;
  constexpr int kBatches = 10;
  constexpr int kPerBatch = 50;
  std::atomic<int> writersLeft{kDevices};
  std::vector<std::thread> writers;
  for (int d = 0; d < kDevices; ++d) {
    // The device number is captured by value, because the loop goes on changing it while the
    // thread runs. What is captured by reference outlives the threads, which are joined at the end
    // of the test.
    writers.emplace_back([&, d] {
      SyncClient device(server_.url(), kTestToken);
      for (int b = 0; b < kBatches; ++b) {
        std::vector<SyncItem> items;
        for (int i = 0; i < kPerBatch; ++i) {
          // With 50 items a batch, a device numbers its records from 0 to 499 and puts its own
          // number in front, as in d2-137. No id is pushed twice, so none should be pulled twice.
          items.push_back(item(named(named("d", d) + "-", b * kPerBatch + i), 10, named("device-", d)));
        }
        device.push(items);
      }
      // Counted down after the last push has been answered, so zero means that all records are
      // stored.
      --writersLeft;
    });
  }
  // A reader that follows its cursor while writes land must see every item once.
  std::multiset<std::string> seen;
  std::int64_t cursor = 0;
  SyncClient reader(server_.url(), kTestToken);
  for (bool done = false; !done;) {
    // Has to be read before the pull. If it were read after an empty page, the last writer could
    // store a batch and finish in between, and the loop would end without those records.
    const bool writersFinished = writersLeft == 0;
    // 37 does not divide the batch size of 50, so page ends fall inside batches as well as between
    // them.
    const PullPage page = reader.pull(cursor, 37);
    EXPECT_GE(page.cursor, cursor);
    cursor = page.cursor;
    for (const SyncItem& i : page.items) seen.insert(i.id);
    done = writersFinished && page.items.empty();
  }
  for (auto& w : writers) w.join();
  // 4 devices with 10 batches of 50 make 2000 records. If a record became visible at a place the
  // cursor had already passed, the reader would never get it and the count would be too low.
  EXPECT_EQ(seen.size(), static_cast<std::size_t>(kDevices * kBatches * kPerBatch));
  EXPECT_EQ(std::set<std::string>(seen.begin(), seen.end()).size(), seen.size());
}

TEST(SyncServerTls, ServesHttpsWithTheGivenCertificate) {
  testing::TempDir certs("quorbit-certs");
  const std::string cert = (certs.path() / "cert.pem").string();
  const std::string key = (certs.path() / "key.pem").string();
  std::string command = "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -keyout ";
  // The -nodes option leaves the key without a passphrase, so the server can load it unattended.
  // The test needs the openssl program on the path and stops here if the command fails.
  command.append(key).append(" -out ").append(cert).append(" >/dev/null 2>&1");
  ASSERT_EQ(std::system(command.c_str()), 0);
  RunningServer server([&](ServerConfig& c) {
    c.tlsCertFile = cert;
    c.tlsKeyFile = key;
  });
  httplib::SSLClient https("127.0.0.1", server.port());
  https.set_ca_cert_path(cert.c_str());
  https.enable_server_certificate_verification(false);  // self-signed, made for this test
  const auto res = https.Get("/api/health");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
  httplib::Client plain("127.0.0.1", server.port());
  // A plain HTTP request to the TLS port gets no valid response, so the result is empty. The
  // server does not offer both on one port.
  EXPECT_FALSE(plain.Get("/api/health"));

  // The certificate exists but its key does not. The server must refuse to start with a
  // ConfigError instead of falling back to plain HTTP.
  EXPECT_THROW(RunningServer([&](ServerConfig& c) {
                 c.tlsCertFile = cert;
                 c.tlsKeyFile = (certs.path() / "missing.pem").string();
               }),
               ConfigError);
}

}  // namespace
}  // namespace quorbit::server
