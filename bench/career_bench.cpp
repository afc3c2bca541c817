// Career figures over twenty years of a job search and a PE log (2,000
// applications, 4,000 activities, 200 courses): the board with its
// statistics and the education page with its progress, as the screens ask.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/median_timing.hpp"
#include "core/dates/calendar_date.hpp"
#include "core/settings/formatter.hpp"
#include "core/stores/record_conventions.hpp"
#include "core/testing/temp_database.hpp"
#include "household/career/career_store.hpp"
#include "household/career/career_views.hpp"

using namespace quorbit;
using namespace quorbit::career;
using quorbit::bench::medianMs;

// Builds applications, activities and courses in memory, hands them to the store in one restore
// call, then times the two pages. Both stores are loaded with the key first, as restore also takes
// the tasks store. Dates are offsets from a fixed today that matches the clock of the temporary
// database, so the same days come out on each run. Each timed run makes its own CareerContext and
// aborts if the page lacks its figures.
int main() {
  quorbit::testing::TempDatabase temp(1773144000000, "quorbit-career-bench");  // 2026-03-10
  CareerStore store(*temp.db, temp.clock);
  tasks::TasksStore tasks(*temp.db, temp.clock);
  store.load(temp.key);
  tasks.load(temp.key);

  const std::string today = "2026-03-10";
  CareerRemoval records;
  for (int i = 0; i < 2000; ++i) {
    Application a;
    a.id = stores::newId();
    a.company = "Company " + std::to_string(i);
    a.role = "Analyst";
    a.stage = std::string(kStages[static_cast<std::size_t>(i) % kStages.size()].key);
    // Application 0 lies 7,300 days back and each next one three days later, so the last lies
    // 1,303 days back.
    const std::string applied = addDays(today, -3650 * 2 + i * 3);
    if (a.stage != "saved") a.appliedDate = applied;
    if (a.stage == "interview" || a.stage == "offer") a.responseDate = addDays(applied, 5 + i % 9);
    // Offsets run from -3 to 7 days, so some next actions are overdue, some due today and some
    // still to come.
    if (i % 5 == 0) a.nextActionDate = addDays(today, i % 11 - 3);
    a.nextAction = "Follow up";
    a.order = i;
    a.createdAt = "2010-01-01T00:00:00.000Z";
    records.applications.push_back(std::move(a));
  }
  for (int i = 0; i < 4000; ++i) {
    PeActivity a;
    a.id = stores::newId();
    a.activity = "Webinar " + std::to_string(i);
    a.provider = "Institute";
    // Multiplying before dividing keeps the spread even in whole days: activity 1 falls one day
    // back, activity 3999 falls 7,298 days back.
    a.date = addDays(today, -i * 365 * 20 / 4000);
    a.hours = 0.5 + (i % 8) * 0.25;
    // Every seventh activity has no category; the others alternate by odd and even index.
    a.category = i % 7 == 0 ? "" : (i % 2 ? "Technical" : "Ethics");
    a.createdAt = "2010-01-01T00:00:00.000Z";
    records.activities.push_back(std::move(a));
  }
  for (int i = 0; i < 200; ++i) {
    Course c;
    c.id = stores::newId();
    c.title = "Course " + std::to_string(i);
    c.status = i % 3 ? "completed" : "in_progress";
    // Fifty courses expire, from 300 days ago (course 0) through today (course 60) to 680 days
    // ahead (course 196).
    if (i % 4 == 0) c.expiryDate = addDays(today, i * 5 - 300);
    c.createdAt = "2010-01-01T00:00:00.000Z";
    records.courses.push_back(std::move(c));
  }
  // Moves the records out, so nothing may read them after this call.
  store.restore(std::move(records), tasks);

  Settings settings;
  Formatter formatter(settings, temp.clock);
  std::printf("career.board_view: %.2f ms\n", medianMs([&] {
                if (!boardPage(CareerContext(store, formatter))["stats"].is_object()) std::abort();
              }));
  std::printf("career.education_view: %.2f ms\n", medianMs([&] {
                if (educationPage(CareerContext(store, formatter), "")["progress"].empty()) std::abort();
              }));
}
