// Sample data over 20 years of records in every module: sample.load and
// sample.undo through the bridge, on a real database file. The 20 years are
// the sample household itself, loaded once for every month back to 2006.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <future>
#include <string>

#include <nlohmann/json.hpp>

#include "app/app.hpp"
#include "bench/median_timing.hpp"
#include "core/dates/calendar_date.hpp"
#include "core/testing/test_now.hpp"
#include "shell/sample/sample_loader.hpp"

using namespace quorbit;
using nlohmann::json;

namespace {

// Times loading and undoing one sample household in an app that already holds 240 of them. callOn
// sends each bridge request as JSON, waits for the answer and unwraps its result; an error answer
// is thrown, and nothing here catches it, so a failed call ends the run. fillTwentyYears skips the
// bridge and works on the app's loop, using the session's database, so session.setup has to come
// first. The undo handle from each load is what ties the two timed calls together.
json callOn(App& app, const std::string& method, json params = json::object()) {
  const json answer =
      json::parse(app.callAndWait(json{{"id", 1}, {"method", method}, {"params", std::move(params)}}.dump()));
  if (answer.contains("error")) throw std::runtime_error(method + ": " + answer["error"].dump());
  return answer["result"];
}

// One sample household a month for 20 years, each dated from its own month.
std::size_t fillTwentyYears(App& app, const std::string& today, std::int64_t nowMs) {
  // The posted lambda borrows these locals by reference, so this frame must stay alive until
  // set_value has run; waiting on the future below ensures that.
  std::promise<std::size_t> done;
  app.loop().post([&] {
    std::size_t records = 0;
    // Oldest first: with today at 2026-03-05, month 240 gives 2006-03-05 and month 1 gives
    // 2026-02-05.
    for (int month = 240; month >= 1; --month) {
      const std::string day = toIsoDate(addMonths(*parseIsoDate(today), -month));
      // The cast must come first, since even one month of 30 * 86400000 ms exceeds a 32-bit int.
      const auto load = sample::loadSample(app.collections(), app.session().database(),
                                           {day, 1, nowMs - static_cast<std::int64_t>(month) * 30 * 86400000});
      for (const auto& part : load.record.added) records += part.ids.size();
    }
    done.set_value(records);
  });
  return done.get_future().get();
}

}  // namespace

int main() {
  const auto folder = std::filesystem::temp_directory_path() / "quorbit-sample-bench";
  // A run that ended early leaves its folder behind, so old data is cleared before starting.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const std::int64_t now = quorbit::testing::at("2026-03-05T10:00:00.000Z");
  {
    App app({.dataDir = folder, .testHooks = false, .startAtMs = now});
    callOn(app, "session.setup", {{"password", "correct horse battery"}});
    const std::size_t records = fillTwentyYears(app, "2026-03-05", now);
    std::printf("sample.records_before: %zu records\n", records);

    std::string handle;
    const double load = bench::medianMs([&] { handle = callOn(app, "sample.load")["undo"]; },
                                        [&] {
                                          // The empty check lets this step run before any load has
                                          // returned a handle.
                                          if (!handle.empty()) callOn(app, "sample.undo", {{"undo", handle}});
                                          handle.clear();
                                        });
    std::printf("sample.load: %.0f ms\n", load);
    const double undo = bench::medianMs(
        [&] {
          callOn(app, "sample.undo", {{"undo", handle}});
        },
        [&] { handle = callOn(app, "sample.load")["undo"]; });
    std::printf("sample.undo: %.0f ms\n", undo);
  }
  std::filesystem::remove_all(folder);
  return 0;
}
