#include "server/server_config.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace quorbit::server {
namespace {

std::string trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

int parsePort(const std::string& text) {
  try {
    std::size_t used = 0;
    const int port = std::stoi(text, &used);
    if (used == text.size() && port >= 0 && port <= 65535) return port;
  } catch (const std::exception&) {
  }
  throw ConfigError("PORT must be a number from 0 to 65535.");
}

}  // namespace

std::map<std::string, std::string> parseEnvFile(const std::string& text) {
  std::map<std::string, std::string> values;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    line = trim(line);
    if (line.empty() || line.front() == '#') continue;
    if (line.rfind("export ", 0) == 0) line = trim(line.substr(7));
    const auto eq = line.find('=');
    if (eq == std::string::npos) continue;
    std::string value = trim(line.substr(eq + 1));
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
      value = value.substr(1, value.size() - 2);
    }
    values[trim(line.substr(0, eq))] = value;
  }
  return values;
}

EnvLookup environmentWithEnvFile(const std::filesystem::path& envFile) {
  std::map<std::string, std::string> fromFile;
  if (std::ifstream in(envFile); in) {
    std::stringstream text;
    text << in.rdbuf();
    fromFile = parseEnvFile(text.str());
  }
  return [fromFile = std::move(fromFile)](const std::string& name) -> std::optional<std::string> {
    if (const char* value = std::getenv(name.c_str())) return std::string(value);
    if (auto it = fromFile.find(name); it != fromFile.end()) return it->second;
    return std::nullopt;
  };
}

ServerConfig loadServerConfig(const EnvLookup& lookup) {
  auto get = [&](const char* name) { return trim(lookup(name).value_or("")); };
  ServerConfig config;
  config.token = get("SYNC_TOKEN");
  if (config.token.empty()) {
    throw ConfigError("SYNC_TOKEN is not set. Generate one with `openssl rand -hex 32` and put it in .env.");
  }
  if (config.token.size() < 32) {
    throw ConfigError("SYNC_TOKEN must be at least 32 characters. Generate one with `openssl rand -hex 32`.");
  }
  config.mirrorDatabaseUrl = get("MIRROR_DATABASE_URL");
  if (const std::string port = get("PORT"); !port.empty()) config.port = parsePort(port);
  if (const std::string bind = get("BIND_ADDRESS"); !bind.empty()) config.bindAddress = bind;
  if (const std::string dir = get("DATA_DIR"); !dir.empty()) config.dataDir = dir;
  config.tlsCertFile = get("TLS_CERT_FILE");
  config.tlsKeyFile = get("TLS_KEY_FILE");
  if (config.tlsCertFile.empty() != config.tlsKeyFile.empty()) {
    throw ConfigError("Set both TLS_CERT_FILE and TLS_KEY_FILE, or neither.");
  }
  const std::string proxy = get("TRUST_PROXY");
  config.trustProxy = proxy == "1" || proxy == "true" || proxy == "yes";
  return config;
}

}  // namespace quorbit::server
