// A sealed backup opens on any device: Node's WebCrypto opens what the core
// sealed, and the core opens what WebCrypto sealed.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "exchange/backup/backup_document.hpp"
#include "exchange/backup/backup_fixture.hpp"
#include "exchange/backup/backup_reader.hpp"

namespace quorbit::backup::testing {
namespace {

using nlohmann::json;

// Returns what the script printed, or an empty string if it could not be started or ended with an
// error.
std::string runNode(const std::string& inputPath) {
  const std::string command = "node " + std::string(QUORBIT_BACKUP_WEBCRYPTO_SCRIPT) + " " + inputPath;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return {};
  std::string output;
  char buffer[4096];
  while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  // Output from a failed run is dropped, so the test never parses half an answer.
  return pclose(pipe) == 0 ? output : std::string();
}

class BackupWebCryptoTest : public BackupTest {};

TEST_F(BackupWebCryptoTest, SealedHereOpensThereAndBack) {
  // Without Node the test is skipped, not failed.
  if (std::system("node --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "node is not installed";
  store(1).put(chore("t1", "Käse €"));
  // The characters outside ASCII make sure that both sides turn the password into the same bytes.
  const std::string password = "pässwörd 🔑 backup";
  const std::string document = backupText(collections, settings.settings(), "0.1.0", "2026-03-10T12:00:00.000Z");
  // Gives the script both the sealed text and the plain document, so one run can cover both
  // directions.
  const json input = {{"password", password},
                      {"label", kSealLabel},
                      {"sealed", json::parse(sealBackup(document, password, "2026-03-10T12:00:00.000Z", 1000))},
                      {"document", document}};
  // The process id keeps test runs at the same time from sharing a file.
  const auto path =
      std::filesystem::temp_directory_path() / ("quorbit-backup-web-" + std::to_string(getpid()) + ".json");
  // The unnamed stream closes at the end of this statement, so the file is complete before Node
  // reads it.
  std::ofstream(path) << input.dump();
  const std::string output = runNode(path.string());
  // Removed before the check below, which would otherwise leave the file behind on failure.
  std::filesystem::remove(path);
  ASSERT_FALSE(output.empty()) << "the WebCrypto side failed";
  const json web = json::parse(output);

  EXPECT_EQ(web["opened"]["data"]["tasks"][0]["title"], "Käse €");
  const FileRead read = readBackupFile(web["sealed"].dump(), web["sealed"].dump().size(), collections);
  // Stops here if the file is not seen as sealed, since the next line needs read.sealed.
  ASSERT_TRUE(read.needsPassword);
  EXPECT_EQ(openSealedBackup(read.sealed, password, collections).data.at("tasks").size(), 1u);
}

}  // namespace
}  // namespace quorbit::backup::testing
