/*
 * Pins down how the inbox hands files back: an id works for one take, ids it never gave out yield
 * nothing, and when more than kKept files wait the oldest goes first.
 */
#include "app/file_inbox.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorbit {
namespace {

TEST(FileInbox, SeveralFilesWaitUnderTheirOwnIdsAndAreTakenOnce) {
  FileInbox inbox;
  const std::string first = inbox.put("first");
  const std::string second = inbox.put("second");
  ASSERT_NE(first, second);
  // Taken in picking order, each once, whatever else came in between.
  EXPECT_EQ(inbox.take(first, 100)->bytes, "first");
  EXPECT_FALSE(inbox.take(first, 100));
  EXPECT_EQ(inbox.take(second, 100)->bytes, "second");
  for (const char* unknown : {"", "file-", "file-x", "file-99999999999999999999", "other-1"})
    EXPECT_FALSE(inbox.take(unknown, 100)) << unknown;
}

TEST(FileInbox, KeepsOnlyTheLatestFew) {
  FileInbox inbox;
  std::vector<std::string> ids;
  // One put more than kKept pushes out just ids[0]; ids[1], holding "1", is then the oldest still
  // waiting.
  for (std::size_t i = 0; i < FileInbox::kKept + 1; ++i) ids.push_back(inbox.put(std::to_string(i)));
  EXPECT_FALSE(inbox.take(ids.front(), 100));
  EXPECT_EQ(inbox.take(ids.back(), 100)->bytes, std::to_string(FileInbox::kKept));
  EXPECT_EQ(inbox.take(ids[1], 100)->bytes, "1");
}

}  // namespace
}  // namespace quorbit
