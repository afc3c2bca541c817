// Backup figures over 100000 tasks: the document text of a backup, and
// reading, validating and planning a merge of it against the same records.
// Each is printed as wall time and as the process's CPU time, which stays
// comparable when other work loads the machine.
#include <time.h>

#include <chrono>
#include <cstdio>

#include "core/testing/temp_database.hpp"
#include "exchange/backup/backup_document.hpp"
#include "exchange/backup/backup_reader.hpp"
#include "exchange/backup/import_plan.hpp"
#include "planning/tasks/task_list.hpp"
#include "planning/tasks/tasks_store.hpp"

using namespace quorbit;

namespace {

// CPU time used by all threads of the process, in milliseconds: 2 s and 500,000,000 ns give 2500.
// Only the difference between two readings is used.
double cpuMs() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Runs the work once, without warm-up or averaging. The wall time is taken before the closing CPU
// reading, and both before anything is printed.
template <class F>
void timed(const char* name, F&& run) {
  const double cpuStart = cpuMs();
  const auto start = std::chrono::steady_clock::now();
  run();
  const double wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::printf("%s: %.0f ms\n%s_cpu: %.0f ms\n", name, wall, name, cpuMs() - cpuStart);
}

}  // namespace

int main() {
  quorbit::testing::TempDatabase temp(1773144000000, "quorbit-backup-bench");
  tasks::TasksStore store(*temp.db, temp.clock);
  store.load(temp.key);
  std::vector<tasks::Task> records;
  for (int i = 0; i < 100000; ++i) {
    tasks::Task task;
    task.id = "task-" + std::to_string(i);
    task.title = "Call the bank about order " + std::to_string(i);
    // Every third task has notes, 33,334 of the 100,000, so the text mixes filled and empty
    // fields.
    task.notes = i % 3 == 0 ? "Some longer notes about the thing, with details" : "";
    task.order = i + 1;
    task.createdAt = task.updatedAt = "2026-01-01T00:00:00.000Z";
    records.push_back(std::move(task));
  }
  store.importData({}, std::move(records), true);

  backup::Collections collections;
  // One store serves both collections. The lambdas hold it by reference, so it must outlive
  // `collections`.
  collections.join("lists", tasks::listSchema(), std::function<stores::StoreBase*()>([&] { return &store; }));
  collections.join("tasks", tasks::taskSchema(), std::function<stores::StoreBase*()>([&] { return &store; }));
  const Settings settings;

  // Kept outside the timed call because the second measurement reads the text the first one made.
  std::string text;
  timed("backup.make_100k",
        [&] { text = backup::backupText(collections, settings, "0.1.0", "2026-03-10T12:00:00.000Z"); });
  std::size_t planned = 0;
  timed("backup.read_plan_100k", [&] {
    const backup::FileRead read = backup::readBackupFile(text, text.size(), collections);
    const backup::ImportPlan plan =
        backup::planImport(backup::currentData(collections), read.parsed.data, backup::ImportMode::merge);
    // The backup is merged into the very records it came from, so each task should count as
    // unchanged. Another count means the timing covered different work; it is reported on stderr,
    // apart from the figures, and the exit code stays 0.
    planned = static_cast<std::size_t>(plan.changes.at("tasks").unchanged);
  });
  if (planned != 100000) std::fprintf(stderr, "planned %zu of 100000\n", planned);
  return 0;
}
