/*
 * Checks loadServerConfig and parseEnvFile on values held in memory, so neither the process
 * environment nor a file on disk affects the outcome. Refused configurations are recognised by a
 * fragment of the error message, accepted ones by the resulting fields.
 */
#include <gtest/gtest.h>

#include <map>

#include "server/server_config.hpp"

namespace quorbit::server {
namespace {

// The returned lookup owns its map, so it can outlive the temporary it was made from. A name not
// in the map reads as unset.
EnvLookup fromMap(std::map<std::string, std::string> values) {
  return [values = std::move(values)](const std::string& name) -> std::optional<std::string> {
    auto it = values.find(name);
    return it == values.end() ? std::nullopt : std::optional(it->second);
  };
}

// Exactly the shortest length accepted; the case with 31 characters below pins the other side of
// that limit.
const std::string kToken(32, 'k');

TEST(ServerConfig, RefusesToStartWithoutAStrongToken) {
  struct Case {
    std::map<std::string, std::string> env;
    const char* expected;
  };
  // The token is checked before everything else, so the cases about other settings carry a valid
  // one; without it they would all fail with the token's message. Each of them breaks one setting
  // only, which leaves no doubt about which check refused it.
  const Case cases[] = {
      {{}, "SYNC_TOKEN is not set"},
      {{{"SYNC_TOKEN", "   "}}, "SYNC_TOKEN is not set"},
      {{{"SYNC_TOKEN", std::string(31, 'k')}}, "at least 32 characters"},
      // Spaces around a short token do not make it long enough.
      {{{"SYNC_TOKEN", "  " + std::string(30, 'k') + "  "}}, "at least 32 characters"},
      {{{"SYNC_TOKEN", kToken}, {"PORT", "80a"}}, "PORT must be a number"},
      {{{"SYNC_TOKEN", kToken}, {"PORT", "70000"}}, "PORT must be a number"},
      {{{"SYNC_TOKEN", kToken}, {"TLS_CERT_FILE", "/c.pem"}}, "Set both TLS_CERT_FILE and TLS_KEY_FILE"},
      {{{"SYNC_TOKEN", kToken}, {"DATABASE_URL", "mysql://u@db/sync"}}, "must be a PostgreSQL URL"},
      {{{"SYNC_TOKEN", kToken}, {"DATABASE_URL", "host=db dbname=sync"}}, "must be a PostgreSQL URL"},
      {{{"SYNC_TOKEN", kToken}, {"DATABASE_POOL_SIZE", "0"}}, "DATABASE_POOL_SIZE must be a number from 1 to 100"},
      // Only exact origins: a wildcard, a path or a bare host would open /api/ wider than meant.
      {{{"SYNC_TOKEN", kToken}, {"ALLOWED_ORIGINS", "*"}}, "\"*\" is not one"},
      {{{"SYNC_TOKEN", kToken}, {"ALLOWED_ORIGINS", "https://app.example.org/"}}, "ALLOWED_ORIGINS lists"},
      {{{"SYNC_TOKEN", kToken}, {"ALLOWED_ORIGINS", "https://a.example.org, app.example.org"}}, "ALLOWED_ORIGINS"},
      {{{"SYNC_TOKEN", kToken}, {"ALLOWED_ORIGINS", "https://*.example.org"}}, "ALLOWED_ORIGINS lists"},
      {{{"SYNC_TOKEN", kToken}, {"ALLOWED_ORIGINS", "https://u@evil.example"}}, "ALLOWED_ORIGINS lists"},
  };
  for (const Case& c : cases) {
    try {
      loadServerConfig(fromMap(c.env));
      // Records the failure without leaving the loop, so the remaining cases still run.
      ADD_FAILURE() << "accepted a configuration that should fail with: " << c.expected;
    } catch (const ConfigError& e) {
      // Only a fragment has to match, so the rest of a message can be reworded freely. An
      // exception of another type is not caught here and fails the test.
      EXPECT_NE(std::string(e.what()).find(c.expected), std::string::npos) << e.what();
    }
  }
}

TEST(ServerConfig, DefaultsKeepTheServerOnLoopbackWithoutReadableCopy) {
  // The space and the newline around the token must be gone from the result, as when a secret is
  // read from a file that ends in a line break.
  const ServerConfig config = loadServerConfig(fromMap({{"SYNC_TOKEN", " " + kToken + "\n"}}));
  EXPECT_EQ(config.token, kToken);
  EXPECT_EQ(config.bindAddress, "127.0.0.1");
  EXPECT_EQ(config.port, 8787);
  EXPECT_TRUE(config.databaseUrl.empty());  // the SQLite file
  EXPECT_TRUE(config.mirrorDatabaseUrl.empty());
  EXPECT_FALSE(config.trustProxy);
  EXPECT_TRUE(config.webAppDir.empty());
  EXPECT_TRUE(config.allowedOrigins.empty());
}

// The expected values differ from the defaults, so a setting that is no longer read shows up here:
// port 9000 against 8787, pool size 20 against 8.
TEST(ServerConfig, ReadsEverySetting) {
  const ServerConfig config =
      loadServerConfig(fromMap({{"SYNC_TOKEN", kToken},
                                {"PORT", "9000"},
                                {"BIND_ADDRESS", "0.0.0.0"},
                                {"DATA_DIR", "/srv/sync"},
                                {"DATABASE_URL", "postgres://sync@db/quorbit"},
                                {"DATABASE_POOL_SIZE", "20"},
                                {"MIRROR_DATABASE_URL", "postgresql://u@db/quorbit"},
                                {"TLS_CERT_FILE", "/c.pem"},
                                {"TLS_KEY_FILE", "/k.pem"},
                                {"TRUST_PROXY", "1"},
                                {"WEB_APP_DIR", "/srv/web"},
                                {"ALLOWED_ORIGINS", " HTTPS://App.example.org,http://[::1]:8080 ,"}}));
  EXPECT_EQ(config.port, 9000);
  EXPECT_EQ(config.bindAddress, "0.0.0.0");
  EXPECT_EQ(config.dataDir, "/srv/sync");
  EXPECT_EQ(config.databaseUrl, "postgres://sync@db/quorbit");
  EXPECT_EQ(config.databasePoolSize, 20u);
  EXPECT_EQ(config.mirrorDatabaseUrl, "postgresql://u@db/quorbit");
  EXPECT_EQ(config.tlsCertFile, "/c.pem");
  EXPECT_TRUE(config.trustProxy);
  EXPECT_EQ(config.webAppDir, "/srv/web");
  // The first origin loses its leading space and its capitals, the bracketed IPv6 host keeps its
  // port, and the blank entry after the last comma is dropped.
  EXPECT_EQ(config.allowedOrigins, (std::vector<std::string>{"https://app.example.org", "http://[::1]:8080"}));
}

TEST(EnvFile, ParsesTheUsualDotenvForms) {
  const auto values = parseEnvFile(
      "# the server's settings\n"
      "SYNC_TOKEN=abc=def\n"
      "export PORT=9000\n"
      "  DATA_DIR = \"/srv/quorbit sync\"  \n"
      "MIRROR_DATABASE_URL='postgresql://u:p@h/db'\r\n"
      "not a setting\n"
      "\n");
  EXPECT_EQ(values.at("SYNC_TOKEN"), "abc=def");
  EXPECT_EQ(values.at("PORT"), "9000");
  // The spaces around the name, the '=' and the quotes go, while the one inside the quotes stays.
  EXPECT_EQ(values.at("DATA_DIR"), "/srv/quorbit sync");
  EXPECT_EQ(values.at("MIRROR_DATABASE_URL"), "postgresql://u:p@h/db");
  // The comment, the line without '=' and the blank line add no entry, which leaves four of the
  // seven lines.
  EXPECT_EQ(values.size(), 4u);
}

}  // namespace
}  // namespace quorbit::server
