// After lock, nothing the user typed or stored is left in the process's
// memory: the test reads its own writable mappings through /proc/self/mem and
// looks for the password and a task title. The test itself has them in plain
// form only as read-only constants (not scanned); at run time it keeps them
// masked and unmasks them only into the requests it sends.
#include <gtest/gtest.h>

#include <string>

#include "app/app.hpp"
#include "core/testing/memory_scan.hpp"
#include "core/testing/temp_database.hpp"
#include "core/testing/test_now.hpp"

namespace quorbit {
namespace {

using testing::copiesInMemory;
using testing::Masked;
using testing::masked;

void call(App& app, const std::string& method, nlohmann::json params) {
  const std::string answer =
      app.callAndWait(nlohmann::json{{"id", 1}, {"method", method}, {"params", std::move(params)}}.dump());
  ASSERT_EQ(answer.find("\"error\""), std::string::npos) << method;
}

TEST(LockMemory, NeitherThePasswordNorARecordOutlivesLock) {
  QUORBIT_SKIP_UNLESS_FREED_MEMORY_IS_WIPED();
  const Masked password = masked("correct horse battery staple, 42 times");
  const Masked title = masked("Renew the passport of Marie-Claire before June");
  quorbit::testing::TempFolder folder;
  App app({.dataDir = folder.folder, .testHooks = false, .startAtMs = quorbit::testing::testNowMs()});
  call(app, "session.setup", {{"password", password.plain()}});
  call(app, "tasks.create", {{"task", {{"title", title.plain()}}}});
  call(app, "session.lock", {});
  call(app, "session.unlock", {{"password", password.plain()}});
  call(app, "tasks.view", {{"view", "all"}});
  ASSERT_GT(copiesInMemory(title), 0) << "the scan finds what is there while unlocked";

  call(app, "session.lock", {});
  const int titles = copiesInMemory(title);
  const int passwords = copiesInMemory(password);
  std::cout << "copies-after-lock-title: " << titles << " copies\n"
            << "copies-after-lock-password: " << passwords << " copies" << std::endl;
  EXPECT_EQ(titles, 0);
  EXPECT_EQ(passwords, 0);
}

}  // namespace
}  // namespace quorbit
