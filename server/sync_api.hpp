#pragma once
// What each endpoint under /api does, apart from HTTP plumbing: takes the
// request's text, returns the answer's status and JSON text.
#include <memory>
#include <optional>
#include <string>

#include "server/item_store.hpp"
#include "server/mirror_store.hpp"
#include "server/server_config.hpp"

namespace quorbit::server {

struct ApiAnswer {
  int status = 200;
  std::string json;
};

ApiAnswer errorAnswer(int status, const std::string& message);

class SyncApi {
 public:
  SyncApi(ItemStore& items, MirrorStore* mirror, ServerLimits limits);

  ApiAnswer health() const;
  ApiAnswer getVault();
  ApiAnswer putVault(const std::string& body);
  ApiAnswer push(const std::string& body);
  ApiAnswer pull(const std::optional<std::string>& since, const std::optional<std::string>& limit);
  ApiAnswer mirror(const std::string& body);
  ApiAnswer eraseEverything(const std::optional<std::string>& confirm);

 private:
  ItemStore& items_;
  MirrorStore* mirror_;
  ServerLimits limits_;
};

}  // namespace quorbit::server
