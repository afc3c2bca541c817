// A damaged database file opens and unlocks as usual; the check that follows
// the unlock, off the core thread, tells the pages once what to do.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>

#include "app/app.hpp"
#include "core/testing/damaged_file.hpp"
#include "core/testing/temp_database.hpp"
#include "core/testing/test_now.hpp"

namespace quorbit {
namespace {

std::string callApp(App& app, const std::string& method, const nlohmann::json& params) {
  return app.callAndWait(nlohmann::json{{"id", 1}, {"method", method}, {"params", params}}.dump());
}

// A table no store reads yet, and one a store loads at unlock.
class IntegrityNotice : public ::testing::TestWithParam<const char*> {};

TEST_P(IntegrityNotice, ADamagedFileIsReportedOnceAfterUnlock) {
  quorbit::testing::TempFolder folder;
  {
    App first({.dataDir = folder.folder});
    callApp(first, "session.setup", {{"password", "12345678"}});
  }
  quorbit::testing::damageIdIndex(folder.folder / "quorapp.sqlite", GetParam());

  App app({.dataDir = folder.folder, .startAtMs = quorbit::testing::testNowMs()});
  auto notice = std::make_shared<std::promise<nlohmann::json>>();
  auto told = std::make_shared<int>(0);
  const auto subscription = app.events().subscribe([notice, told](const nlohmann::json& event) {
    if (event.value("event", "") == "notice" && (*told)++ == 0) notice->set_value(event);
  });
  EXPECT_EQ(nlohmann::json::parse(callApp(app, "session.unlock", {{"password", "12345678"}}))["result"]["status"],
            "unlocked");
  auto future = notice->get_future();
  ASSERT_EQ(future.wait_for(std::chrono::seconds(60)), std::future_status::ready);
  EXPECT_EQ(future.get(), (nlohmann::json{{"event", "notice"},
                                          {"kind", "error"},
                                          {"message",
                                           "Quorbit found damage in its data file. Export what you can still read "
                                           "and restore a backup soon."}}));
  callApp(app, "session.lock", {});
  callApp(app, "session.unlock", {{"password", "12345678"}});
  app.callAndWait(R"({"id":1,"method":"app.info"})");  // the core thread has run everything posted before
  EXPECT_EQ(*told, 1);
  app.events().unsubscribe(subscription);
}

INSTANTIATE_TEST_SUITE_P(Tables, IntegrityNotice, ::testing::Values("wishItems", "tasks"));

}  // namespace
}  // namespace quorbit
