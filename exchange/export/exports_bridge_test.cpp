#include <unistd.h>
#include <filesystem>

#include <cstdlib>
#include <fstream>

#include "app/testing/bridge_test.hpp"
#include "core/crypto/base64.hpp"

namespace quorbit {
namespace {

class ExportsBridge : public testing::BridgeTest {
 protected:
  void SetUp() override { setUpUnlocked(); }
  json read(const std::string& bytes, const std::string& name) {
    return call("backup.read", {{"upload", app_.inbox().put(bytes)}, {"name", name}});
  }
  static std::string bytesOf(const json& file) {
    const auto bytes = crypto::fromBase64(file["base64"].get<std::string>());
    return std::string(bytes.begin(), bytes.end());
  }
  // Writes the file and runs the independent checker on it.
  static int check(const std::string& kind, const std::string& bytes, const std::string& arguments) {
    const auto path =
        std::filesystem::temp_directory_path() / ("quorbit-export-check-" + std::to_string(::getpid()) + "." + kind);
    std::ofstream(path, std::ios::binary) << bytes;
    const int status =
        std::system(("python3 " QUORBIT_EXPORT_CHECKER " " + kind + " '" + path.string() + "' " + arguments).c_str());
    std::filesystem::remove(path);
    return status;
  }
};

TEST_F(ExportsBridge, SqliteFileReadsBackAsEverythingWeHave) {
  result("tasks.quickAdd", {{"title", "Water plants"}});
  const json file = result("exports.sqlite");
  EXPECT_EQ(file["fileName"], "quorbit-" + today() + ".sqlite");
  EXPECT_EQ(file["type"], "application/vnd.sqlite3");
  EXPECT_EQ(file["notice"], "SQLite database saved");
  const std::string bytes = bytesOf(file);
  EXPECT_EQ(bytes.substr(0, 15), "SQLite format 3");

  const json same = read(bytes, "quorbit.sqlite")["result"];
  EXPECT_EQ(same["nothingLine"], "You already have everything in this backup. There is nothing to import.");
  EXPECT_EQ(check("sqlite", bytes, "tasks id=TEXT title=TEXT completed=INTEGER order=REAL tags=TEXT"), 0);
}

TEST_F(ExportsBridge, AFileThatLooksLikeSqliteButIsNotIsRefused) {
  const json refused = read(std::string("SQLite format 3") + '\0' + "not really", "fake.sqlite")["error"];
  EXPECT_EQ(refused["name"], "BackupFileError");
  EXPECT_EQ(refused["message"], "This file isn't a SQLite database.");
}

}  // namespace
}  // namespace quorbit
