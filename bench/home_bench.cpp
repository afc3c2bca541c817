// Home figure over 4 meters with 10 years of daily readings and 200 jobs
// with 20 cost-log entries each: the overview, Upkeep and Meters pages
// together, as the screens ask for them.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/median_timing.hpp"
#include "core/dates/calendar_date.hpp"
#include "core/testing/temp_database.hpp"
#include "core/views/paging.hpp"
#include "household/home/home_views.hpp"

using namespace quorbit;
using namespace quorbit::home;
using quorbit::bench::medianMs;

// Generates meters, readings and jobs, turns them into JSON with their schemas and imports them
// table by table. The attachments store is made and loaded ahead of the home store, which takes it
// as an argument. Each timed run then builds one HomeContext and asks three pages of it in turn,
// so the figure is the sum of all four steps.
int main() {
  quorbit::testing::TempDatabase temp(1773144000000, "quorbit-home-bench");  // 2026-03-10
  files::AttachmentsStore files(*temp.db, temp.clock);
  HomeStore store(*temp.db, temp.clock, files);
  files.load(temp.key);
  store.load(temp.key);

  const char* kinds[] = {"electricity", "gas", "water", "solar"};
  std::vector<Meter> meters;
  std::vector<Reading> readings;
  for (int m = 0; m < 4; ++m) {
    Meter meter;
    meter.id = "meter-" + std::to_string(m);
    meter.name = "Meter " + std::to_string(m);
    meter.kind = kinds[m];
    meter.createdAt = meter.updatedAt = "2016-03-01T00:00:00.000Z";
    meters.push_back(meter);
    for (int d = 0; d < 3650; ++d) {
      Reading r;
      r.id = meter.id + "-reading-" + std::to_string(d);
      r.meterId = meter.id;
      // Daily from 2016-03-11; the last, d = 3649, falls on 2026-03-08, two days before the
      // bench's today.
      r.date = addDays("2016-03-11", d);
      // A reading rises by a fixed amount each day and never falls: meter 0 goes up 7.5 a day,
      // from 1000 to 1015 on day 2, and meter 3 goes up 10.5.
      r.value = 1000 + d * (7.5 + m);
      r.createdAt = r.date + "T08:00:00.000Z";
      readings.push_back(std::move(r));
    }
  }
  std::vector<Job> jobs;
  for (int j = 0; j < 200; ++j) {
    Job job;
    job.id = "job-" + std::to_string(j);
    job.title = "Job " + std::to_string(j);
    job.every = 1 + j % 12;
    // Jobs 0 to 19 are overdue, job 20 is due today and the rest follow a day apart, up to 179
    // days ahead.
    job.nextDue = addDays("2026-03-10", j - 20);
    for (int e = 0; e < 20; ++e) {
      // Entries lie 180 days apart and shift a day per job; the latest, job 199's last, is
      // 2026-02-27, so no logged date is in the future.
      const std::string date = addDays("2016-04-01", e * 180 + j);
      job.log.push_back({job.id + "-log-" + std::to_string(e), date, 5000 + e * 100, "Note"});
    }
    job.createdAt = job.updatedAt = "2016-03-01T00:00:00.000Z";
    jobs.push_back(std::move(job));
  }
  const auto asJson = [](const auto& schema, const auto& records) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& record : records) out.push_back(schema.toJson(record));
    return out;
  };
  // Meters go in before the readings, which name them by id.
  store.importJson("meters", asJson(meterSchema(), meters));
  store.importJson("meterReadings", asJson(readingSchema(), readings));
  store.importJson("homeMaintenance", asJson(jobSchema(), jobs));

  Settings settings;
  Formatter formatter(settings, temp.clock);
  std::printf("home.views_10y: %.2f ms\n", medianMs([&] {
                // Shared by the three pages, so whatever it works out is paid for once per run.
                const HomeContext context(store, formatter, nullptr);
                if (!overviewPage(context).is_object()) std::abort();
                if (!upkeepPage(context).is_object()) std::abort();
                if (metersPage(context, {}, views::kPageRows)["cards"].size() != 4) std::abort();
              }));
  return 0;
}
