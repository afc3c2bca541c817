// Backups and sync traffic must open on any device: the web platform's own
// WebCrypto (Node's crypto.subtle) opens what this vault seals, and the other
// way round.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "core/crypto/base64.hpp"
#include "core/crypto/envelope.hpp"
#include "core/crypto/key_vault.hpp"
#include "core/crypto/password_envelope.hpp"
#include "core/errors.hpp"

using namespace quorbit::crypto;

namespace {

// Runs the script on the input file and returns what it printed. A pipe that cannot open and a
// non-zero exit both give an empty string, so the caller has one failure to test for.
std::string runNode(const std::string& inputPath) {
  const std::string command = "node " + std::string(QUORBIT_WEBCRYPTO_SCRIPT) + " " + inputPath;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return {};
  std::string output;
  char buffer[4096];
  while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
  return pclose(pipe) == 0 ? output : std::string();
}

}  // namespace

TEST(WebCryptoInterop, SealedHereOpensThereAndBack) {
  // A machine without node skips the test rather than failing it.
  if (std::system("node --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "node is not installed";
  // Characters outside ASCII make the test fail if the two sides turn text into different bytes
  // before deriving a key or sealing.
  const std::string password = "pässwörd 🔑";
  const std::string label = "tasks:3f0c1d2e-0000-4000-8000-000000000001";
  const nlohmann::json value = {{"id", "3f0c1d2e-0000-4000-8000-000000000001"}, {"title", "Käse kaufen €"}, {"n", 1.5}};
  const std::string backupLabel = "quorbit-backup";
  const std::string backupText = "{\"format\":\"quorbit-backup\",\"note\":\"ünïcödé\"}";

  // 1000 rounds instead of the default keep the derivation short on both sides.
  auto created = createDataKey(password, 1000);
  const auto envelope = sealValue(*created.key, value, label);
  // The script gets both what was sealed here, to open, and the plain values, to seal for the way
  // back. Dumping and parsing again turns ordered JSON into the plain kind used here.
  nlohmann::json input = {
      {"password", password},
      {"wrappedKey", nlohmann::json::parse(toTextForm(created.wrapped).dump())},
      {"record", {{"label", label}, {"iv", toBase64(envelope.iv)}, {"data", toBase64(envelope.data)}}},
      {"passwordEnvelope", nlohmann::json::parse(sealTextWithPassword(backupText, password, backupLabel, 1000).dump())},
      {"passwordLabel", backupLabel},
      {"valueForCpp", value},
      {"textForCpp", backupText},
  };
  // The process id keeps test runs at the same time from sharing a file.
  const auto inputPath =
      std::filesystem::temp_directory_path() / ("quorbit-webcrypto-" + std::to_string(getpid()) + ".json");
  // The temporary stream closes at the end of this statement, so the file is complete before node
  // reads it.
  std::ofstream(inputPath) << input.dump();
  const std::string output = runNode(inputPath.string());
  // Removed before the first assertion, so a failing run leaves no file behind.
  std::filesystem::remove(inputPath);
  // Must stop here, because parsing an empty text would throw.
  ASSERT_FALSE(output.empty()) << "the WebCrypto side failed";
  const auto web = nlohmann::json::parse(output);

  // Web opened ours.
  EXPECT_EQ(web["openedRecord"], value);
  EXPECT_EQ(web["openedText"], backupText);

  // We open the web's.
  auto webKey = openWrappedKey(fromTextForm(web["wrappedKey"]), password);
  // The record travels as base64 text and is turned back into raw bytes before opening.
  const RecordEnvelope webEnvelope{fromBase64(web["record"]["iv"].get<std::string>()),
                                   fromBase64(web["record"]["data"].get<std::string>())};
  EXPECT_EQ(openValue(*webKey, webEnvelope, label), value);
  EXPECT_EQ(openTextWithPassword(web["passwordEnvelope"], password, backupLabel), backupText);
  // A wrong password must be reported as such for keys wrapped by the other side too.
  EXPECT_THROW(openWrappedKey(fromTextForm(web["wrappedKey"]), "another"), quorbit::WrongPasswordError);
}
