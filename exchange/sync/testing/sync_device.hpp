#pragma once
// A device for sync tests: its own database file, its own clock and the
// shared data key, with a plain way to write records and run rounds against a
// server.
#include <map>
#include <memory>
#include <string>

#include "core/crypto/key_vault.hpp"
#include "core/db/database.hpp"
#include "core/session/session.hpp"
#include "core/testing/test_now.hpp"
#include "exchange/sync/sync_round.hpp"
#include "server/testing/running_server.hpp"
#include "server/testing/temp_dir.hpp"

namespace quorbit::sync::testing {

inline constexpr const char* kPassword = "correct horse";

// One data key and its wrapped record, cheap to open.
struct SharedKey {
  crypto::NewDataKey created = crypto::createDataKey(kPassword, 1000);
};

// Wraps a transport so a test can act just before a request goes out.
class HookedTransport final : public HttpTransport {
 public:
  explicit HookedTransport(std::function<void(const HttpRequest&)> before)
      : before_(std::move(before)), inner_(std::make_shared<CurlTransport>()) {}
  HttpResponse send(const HttpRequest& request) override {
    before_(request);
    return inner_->send(request);
  }

 private:
  std::function<void(const HttpRequest&)> before_;
  std::shared_ptr<CurlTransport> inner_;
};

class Device {
 public:
  Device(const SharedKey& key, std::int64_t startMs = quorbit::testing::testNowMs())
      : clock(startMs), db(db::Database::openInFolder(dir.path(), clock)), key(key.created.key) {
    db->metaPut(session::kVaultKeyMetaKey, nlohmann::json(crypto::toTextForm(key.created.wrapped)));
  }

  void put(const std::string& table, const std::string& id, const std::string& title) {
    db->put(*key, table, std::vector<nlohmann::json>{{{"id", id}, {"title", title}}});
  }
  void remove(const std::string& table, const std::string& id) {
    const std::string ids[] = {id};
    db->remove(table, ids);
  }
  // address -> title of every readable record.
  std::map<std::string, std::string> records() {
    std::map<std::string, std::string> out;
    for (std::string_view table : db::kSyncedTables)
      for (const auto& record : db->readAllJson(*key, table).first)
        out[std::string(table) + ":" + record["id"].get<std::string>()] = record.value("title", "");
    return out;
  }

  RoundResult round(const std::string& url, std::shared_ptr<HttpTransport> transport = nullptr) {
    SyncClientOptions options;
    options.transport = std::move(transport);
    SyncClient client(url, server::testing::kTestToken, options);
    RoundContext context{*db, *key, client, [](const std::function<void()>& step) { step(); }, clock};
    return runRound(context);
  }

  server::testing::TempDir dir{"quorbit-sync-device"};
  ManualClock clock;
  std::unique_ptr<db::Database> db;
  crypto::DataKeyPtr key;
};

}  // namespace quorbit::sync::testing
