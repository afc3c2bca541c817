#pragma once
// Settings of the sync server, read from the environment with a `.env` file
// filling in what the environment does not set.
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "server/auth_guard.hpp"

namespace quorbit::server {

struct ServerLimits {
  std::size_t maxBodyBytes = 64u << 20;  // sealed attachments can be large
  std::size_t maxItemsPerPush = 1000;
  int maxPullLimit = 1000;
  std::size_t maxVaultBytes = 64u << 10;
  // Open connections from one address; not applied behind a proxy, where
  // every connection comes from the proxy.
  std::size_t maxConnectionsPerAddress = 32;
  // Time for a connection's TLS handshake and a request's headers.
  std::chrono::milliseconds headerDeadline{10000};
};

struct ServerConfig {
  std::string token;
  std::string databaseUrl;  // empty: the SQLite file in dataDir
  std::size_t databasePoolSize = 8;
  std::string mirrorDatabaseUrl;  // empty: no readable copy
  std::string bindAddress = "127.0.0.1";
  int port = 8787;  // 0 picks a free port
  std::filesystem::path dataDir = "quorbit-sync-data";
  std::string tlsCertFile;
  std::string tlsKeyFile;
  bool trustProxy = false;                  // take the client address from X-Forwarded-For
  std::filesystem::path webAppDir;          // empty: no web app at /
  std::vector<std::string> allowedOrigins;  // exact origins that may call /api/ from a browser
  RateLimit rateLimit;
  ServerLimits limits;
};

// A setting that stops the server from starting; the message is one sentence.
class ConfigError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using EnvLookup = std::function<std::optional<std::string>(const std::string& name)>;

// KEY=value lines; blank lines and # comments are skipped, an optional
// "export " and matching quotes around the value are removed.
std::map<std::string, std::string> parseEnvFile(const std::string& text);

// The process environment first, then the `.env` file at `envFile` if present.
EnvLookup environmentWithEnvFile(const std::filesystem::path& envFile);

ServerConfig loadServerConfig(const EnvLookup& lookup);

}  // namespace quorbit::server
