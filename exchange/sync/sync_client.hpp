#pragma once
// The client of the user's own sync server. Every call blocks until the server
// answers (or the time-out passes) and throws SyncError on failure; run it off
// the core thread, e.g. through SyncWorker.
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "exchange/sync/http_transport.hpp"
#include "exchange/sync/sync_item.hpp"

namespace quorbit {

struct SyncClientOptions {
  std::chrono::milliseconds timeout{30000};
  // The platform's online signal; a device it reports offline sends nothing.
  std::function<bool()> isOnline = [] { return true; };
  // A pull page of 1000 items is a few MB; anything past this is not our server.
  std::size_t maxAnswerBytes = std::size_t{64} << 20;
  // Defaults to a CurlTransport of its own.
  std::shared_ptr<HttpTransport> transport;
};

struct HealthInfo {
  bool ok = true;
  bool mirror = false;  // the server keeps a readable copy
};

struct VaultAnswer {
  SyncJson data;       // the vault body, fields in the order they were put
  SyncJson updatedAt;  // the server's version stamp; only compared for equality
};

class SyncClient {
 public:
  // `baseUrl` is normalised here as well; an address that is not a web
  // address throws UserError.
  SyncClient(std::string_view baseUrl, std::string token, SyncClientOptions options = {});

  const std::string& baseUrl() const { return baseUrl_; }

  HealthInfo health();
  // nullopt while the server holds no vault yet.
  std::optional<VaultAnswer> getVault();
  // Returns the `updatedAt` of the stored vault.
  SyncJson putVault(const SyncJson& vaultBody);
  // Returns `current`: the server's version of items whose push did not win.
  std::vector<SyncItem> push(const std::vector<SyncItem>& items);
  PullPage pull(std::int64_t since, int limit = 500);
  void mirror(const MirrorBatch& batch);
  void eraseEverything();

 private:
  SyncJson call(const char* method, const std::string& path, const std::optional<SyncJson>& body, bool authorised);

  std::string baseUrl_;
  std::string token_;
  SyncClientOptions options_;
};

}  // namespace quorbit
