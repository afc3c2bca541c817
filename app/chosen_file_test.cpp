/*
 * Checks saving and reading against real files in a temporary folder of the test's own. Besides
 * the contents and the sentences shown to the user, the tests compare the folder's listing, which
 * would reveal a temporary file left behind.
 */
#include "app/chosen_file.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

#include "core/testing/user_error.hpp"

namespace quorbit {
namespace {

namespace fs = std::filesystem;
using quorbit::testing::userErrorOf;

class ChosenFileTest : public ::testing::Test {
 protected:
  // The process id keeps test processes that run at the same time apart; leftovers under the same
  // name are removed first.
  ChosenFileTest() : folder_(fs::temp_directory_path() / ("quorbit-chosen-" + std::to_string(::getpid()))) {
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  ~ChosenFileTest() override { fs::remove_all(folder_); }

  fs::path at(const std::string& name) const { return folder_ / name; }
  static std::string contentOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Sorted because a directory iterator promises no order.
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& entry : fs::directory_iterator(folder_)) out.push_back(entry.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }

  fs::path folder_;
};

TEST_F(ChosenFileTest, SavingWritesTheBytesAndReplacesAnOlderFileWhole) {
  // The first content is far longer than the second, so bytes surviving from it would show in the
  // comparison.
  writeChosenFile(at("backup.json"), std::string(100000, 'a'));
  writeChosenFile(at("backup.json"), "{\"format\":\"quorbit-backup\"}");
  EXPECT_EQ(contentOf(at("backup.json")), "{\"format\":\"quorbit-backup\"}");
  EXPECT_EQ(names(), std::vector<std::string>{"backup.json"});
}

TEST_F(ChosenFileTest, AFailedSaveSaysWhyAndLeavesNothingBehind) {
  fs::create_directories(at("a folder") / "inside");
  // The rows fail at different steps: no temporary file can be made in a missing folder, the
  // rename cannot replace a folder, and an empty file name is refused at once.
  const std::pair<fs::path, const char*> rows[] = {
      {at("no such folder") / "backup.json", "Could not save the file there. Choose another folder."},
      {at("a folder"), "Could not save the file there. Choose another folder."},
      {folder_ / "", "Could not save the file there. Choose another folder."},
  };
  for (const auto& [path, sentence] : rows)
    EXPECT_EQ(userErrorOf([&] { writeChosenFile(path, "bytes"); }), sentence) << path;
  EXPECT_EQ(names(), std::vector<std::string>{"a folder"});
}

TEST_F(ChosenFileTest, ReadingGivesTheSizeAndTheBytesUpToTheLimit) {
  writeChosenFile(at("file.json"), "12345");
  // The limit is inclusive: five bytes pass with a limit of 5 and are left out with 4.
  const ChosenFile whole = readChosenFile(at("file.json"), 5);
  EXPECT_EQ(whole.size, 5u);
  EXPECT_EQ(whole.bytes, "12345");
  // Too large: refused by its size, never read.
  const ChosenFile tooLarge = readChosenFile(at("file.json"), 4);
  EXPECT_EQ(tooLarge.size, 5u);
  EXPECT_EQ(tooLarge.bytes, "");
}

TEST_F(ChosenFileTest, AFileThatCannotBeReadSaysSo) {
  // The missing file fails to open, while the folder is turned away for not being a regular file.
  for (const fs::path& path : {at("missing.json"), folder_})
    EXPECT_EQ(userErrorOf([&] { readChosenFile(path, 100); }), "Could not read that file.") << path;
}

}  // namespace
}  // namespace quorbit
