// Export figures: the SQLite file of 100000 tasks built and serialised, the
// same file read back as a backup, and the tasks CSV of 20000 tasks.
#include <cstdio>

#include "bench/median_timing.hpp"
#include "core/testing/temp_database.hpp"
#include "exchange/backup/import_plan.hpp"
#include "exchange/export/csv_exports.hpp"
#include "exchange/export/landed_csv_exports.hpp"
#include "exchange/export/sqlite_export.hpp"
#include "exchange/export/sqlite_import.hpp"
#include "planning/tasks/task_list.hpp"
#include "planning/tasks/tasks_store.hpp"

using namespace quorbit;

namespace {

// A store of `count` tasks, joined under "lists" and "tasks".
struct ExportBenchTasks {
  // Makes the tasks in memory, imports them in one call and then registers the store. The store is
  // built from temp's database and clock, so temp has to stay declared before it: members are
  // initialised in that order.
  explicit ExportBenchTasks(int count) : temp(1773144000000, "quorbit-export-bench"), store(*temp.db, temp.clock) {
    store.load(temp.key);
    std::vector<tasks::Task> records;
    for (int i = 0; i < count; ++i) {
      tasks::Task task;
      task.id = "task-" + std::to_string(i);
      task.title = "Call the bank about order " + std::to_string(i);
      task.notes = i % 3 == 0 ? "Some longer notes about the thing, with details" : "";
      task.tags = {"home", "money"};
      if (i % 2 == 0) task.dueDate = "2026-03-12";
      task.order = i + 1;
      task.createdAt = task.updatedAt = "2026-01-01T00:00:00.000Z";
      records.push_back(std::move(task));
    }
    store.importData({}, std::move(records), true);
    // Both tables resolve to the same store. The callbacks hold this, so the struct must stay
    // where it was built: a copy or a move would leave them pointing at the old object.
    collections.join("lists", tasks::listSchema(), std::function<stores::StoreBase*()>([this] { return &store; }));
    collections.join("tasks", tasks::taskSchema(), std::function<stores::StoreBase*()>([this] { return &store; }));
  }
  quorbit::testing::TempDatabase temp;
  tasks::TasksStore store;
  backup::Collections collections;
};

}  // namespace

int main() {
  {
    // The inner block frees the large store and its file bytes before the 20,000 tasks are made.
    ExportBenchTasks many(100000);
    std::string bytes;
    std::printf("export.sqlite_100k: %.0f ms\n", bench::medianMs([&] {
                  // Each run replaces bytes, so the last file stays for the import below; the
                  // export therefore has to be timed first. Collecting the current data counts
                  // towards the figure.
                  bytes = exports::sqliteExport(many.collections, backup::currentData(many.collections),
                                                "2026-03-10T12:00:00.000Z");
                }));
    std::size_t read = 0;
    std::printf("export.sqlite_import_100k: %.0f ms\n",
                bench::medianMs([&] { read = exports::readSqliteBackup(bytes, many.collections).recordCount(); }));
    // A short count is only reported on stderr and the bench goes on.
    if (read != 100000) std::fprintf(stderr, "read %zu of 100000\n", read);
  }
  ExportBenchTasks some(20000);
  exports::CsvExports csv;
  exports::addPlanningCsvExports(csv);
  // The result of find is dereferenced at once, so the planning exports have to be added before
  // it.
  const exports::CsvExport& tasksCsv = *csv.find("tasks");
  std::size_t size = 0;
  std::printf("export.csv_tasks_20k: %.0f ms\n", bench::medianMs([&] {
                // Making the rows, looking up the style and writing the text are all timed; only
                // the length is kept, for the check below.
                size = exports::writeCsv(tasksCsv.columns, tasksCsv.rows(exports::RecordSource(some.collections)),
                                         exports::csvStyleOf("nl-NL"))
                           .size();
              }));
  if (size == 0) std::fprintf(stderr, "no CSV written\n");
  return 0;
}
