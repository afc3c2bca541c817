/*
 * Turns named text settings into a ServerConfig. environmentWithEnvFile builds the lookup, and
 * loadServerConfig reads each setting through it, trims it and throws ConfigError at the first one
 * that does not fit. A blank optional setting counts as unset, so the default in ServerConfig
 * stands.
 */
#include "server/server_config.hpp"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "core/text/unicode.hpp"
#include "server/cors_policy.hpp"

namespace quorbit::server {
namespace {

int parseNumber(const std::string& name, const std::string& text, int min, int max) {
  try {
    std::size_t used = 0;
    const int number = std::stoi(text, &used);
    // std::stoi stops at the first character that is not a digit, so "80a" gives 80 with `used` at
    // 2 of 3 and is refused. Text without digits or beyond int makes it throw, which ends in the
    // same message below.
    if (used == text.size() && number >= min && number <= max) return number;
  } catch (const std::exception&) {
  }
  throw ConfigError(name + " must be a number from " + std::to_string(min) + " to " + std::to_string(max) + ".");
}

std::vector<std::string> parseAllowedOrigins(const std::string& text) {
  std::vector<std::string> origins;
  std::istringstream items(text);
  std::string item;
  while (std::getline(items, item, ',')) {
    item = texts::trim(item);
    // A trailing or doubled comma is no error.
    if (item.empty()) continue;
    if (!isExactOrigin(item)) {
      throw ConfigError("ALLOWED_ORIGINS lists addresses like https://app.example.org, separated by commas: \"" + item +
                        "\" is not one.");
    }
    // Browsers send the scheme and host in lower case.
    for (char& c : item) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    origins.push_back(std::move(item));
  }
  return origins;
}

bool isPostgresUrl(const std::string& url) {
  return url.rfind("postgresql://", 0) == 0 || url.rfind("postgres://", 0) == 0;
}

}  // namespace

std::map<std::string, std::string> parseEnvFile(const std::string& text) {
  std::map<std::string, std::string> values;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    // Also takes off the carriage return of a CRLF line, which would otherwise hide a closing
    // quote from the check below.
    line = texts::trim(line);
    if (line.empty() || line.front() == '#') continue;
    if (line.rfind("export ", 0) == 0) line = texts::trim(line.substr(7));
    // Only the first '=' separates, so a value may contain more of them.
    const auto eq = line.find('=');
    if (eq == std::string::npos) continue;
    std::string value = texts::trim(line.substr(eq + 1));
    // The length check keeps a lone quote from counting as both the opening and the closing one.
    // Spaces inside the quotes survive, since trimming came before.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
      value = value.substr(1, value.size() - 2);
    }
    // A name given twice keeps its last value.
    values[texts::trim(line.substr(0, eq))] = value;
  }
  return values;
}

EnvLookup environmentWithEnvFile(const std::filesystem::path& envFile) {
  std::map<std::string, std::string> fromFile;
  // A file that cannot be opened leaves the map empty, and the environment alone decides.
  if (std::ifstream in(envFile); in) {
    std::stringstream text;
    text << in.rdbuf();
    fromFile = parseEnvFile(text.str());
  }
  return [fromFile = std::move(fromFile)](const std::string& name) -> std::optional<std::string> {
    // A variable that is set but empty still hides the file's value. The file is read once, the
    // environment at each lookup.
    if (const char* value = std::getenv(name.c_str())) return std::string(value);
    if (auto it = fromFile.find(name); it != fromFile.end()) return it->second;
    return std::nullopt;
  };
}

ServerConfig loadServerConfig(const EnvLookup& lookup) {
  auto get = [&](const char* name) { return texts::trim(lookup(name).value_or("")); };
  ServerConfig config;
  config.token = get("SYNC_TOKEN");
  if (config.token.empty()) {
    throw ConfigError("SYNC_TOKEN is not set. Generate one with `openssl rand -hex 32` and put it in .env.");
  }
  if (config.token.size() < 32) {
    throw ConfigError("SYNC_TOKEN must be at least 32 characters. Generate one with `openssl rand -hex 32`.");
  }
  config.databaseUrl = get("DATABASE_URL");
  if (!config.databaseUrl.empty() && !isPostgresUrl(config.databaseUrl)) {
    throw ConfigError("DATABASE_URL must be a PostgreSQL URL starting with postgresql://.");
  }
  if (const std::string size = get("DATABASE_POOL_SIZE"); !size.empty()) {
    config.databasePoolSize = static_cast<std::size_t>(parseNumber("DATABASE_POOL_SIZE", size, 1, 100));
  }
  config.mirrorDatabaseUrl = get("MIRROR_DATABASE_URL");
  if (const std::string port = get("PORT"); !port.empty()) config.port = parseNumber("PORT", port, 0, 65535);
  if (const std::string bind = get("BIND_ADDRESS"); !bind.empty()) config.bindAddress = bind;
  if (const std::string dir = get("DATA_DIR"); !dir.empty()) config.dataDir = dir;
  config.tlsCertFile = get("TLS_CERT_FILE");
  config.tlsKeyFile = get("TLS_KEY_FILE");
  // True when exactly one of the two is set.
  if (config.tlsCertFile.empty() != config.tlsKeyFile.empty()) {
    throw ConfigError("Set both TLS_CERT_FILE and TLS_KEY_FILE, or neither.");
  }
  const std::string proxy = get("TRUST_PROXY");
  // Only these exact spellings turn it on; "True" or "on" leaves it off.
  config.trustProxy = proxy == "1" || proxy == "true" || proxy == "yes";
  config.webAppDir = get("WEB_APP_DIR");
  config.allowedOrigins = parseAllowedOrigins(get("ALLOWED_ORIGINS"));
  return config;
}

}  // namespace quorbit::server
