/*
 * Checks import planning on plain data, then the wording built from it. The table test plans a
 * single collection per row and compares the four counts and the ids to write. The text tests use
 * the fixture, because the summary and the preview look up joined collections.
 */
#include "exchange/backup/import_plan.hpp"

#include "exchange/backup/backup_fixture.hpp"

namespace quorbit::backup::testing {
namespace {

using nlohmann::json;

// Goes through recordOf(), so id, stamp and text come about as they do for a record read from a
// file.
RecordText record(const std::string& id, const std::string& title, const std::string& updatedAt) {
  return recordOf(choreSchema(), chore(id, title, "2026-01-01T10:00:00.000Z", updatedAt));
}

struct PlanRow {
  const char* name;
  Records here, file;
  ImportMode mode;
  Changes expected;
  std::vector<std::string> written;
};

TEST(PlanImport, CountsAndWritesByEditStamp) {
  const RecordText localNewer = record("a", "Local", "2026-02-02T00:00:00.000Z");
  const RecordText fileOlder = record("a", "File", "2026-02-01T00:00:00.000Z");
  const RecordText fileNewer = record("a", "File", "2026-02-03T00:00:00.000Z");
  const RecordText onlyHere = record("h", "Here", "");
  const RecordText onlyFile = record("f", "File", "");
  // The numbers are added, updated, unchanged and removed, followed by the ids to write. In
  // "replace writes all", "f" is new, "a" differs in text and "h" is not in the file, which gives
  // {1, 1, 0, 1}; the older stamp of "a" does not hold it back. In "only here" all counts stay
  // zero, as Merge looks only at the file's records.
  const PlanRow rows[] = {
      {"local newer", {localNewer}, {fileOlder}, ImportMode::merge, {0, 0, 1, 0}, {}},
      {"backup newer", {localNewer}, {fileNewer}, ImportMode::merge, {0, 1, 0, 0}, {"a"}},
      {"equal", {localNewer}, {localNewer}, ImportMode::merge, {0, 0, 1, 0}, {}},
      {"only here", {onlyHere}, {}, ImportMode::merge, {0, 0, 0, 0}, {}},
      {"only in file", {}, {onlyFile}, ImportMode::merge, {1, 0, 0, 0}, {"f"}},
      {"replace writes all",
       {localNewer, onlyHere},
       {fileOlder, onlyFile},
       ImportMode::replace,
       {1, 1, 0, 1},
       {"a", "f"}},
      {"replace same text", {localNewer}, {localNewer}, ImportMode::replace, {0, 0, 1, 0}, {"a"}},
  };
  for (const auto& row : rows) {
    // Both sides name "tasks" even when its list is empty, so the at() calls below find their
    // entries.
    const ImportPlan plan = planImport({{"tasks", row.here}}, {{"tasks", row.file}}, row.mode);
    const Changes& got = plan.changes.at("tasks");
    EXPECT_EQ(
        std::vector<int>({got.added, got.updated, got.unchanged, got.removed}),
        std::vector<int>({row.expected.added, row.expected.updated, row.expected.unchanged, row.expected.removed}))
        << row.name;
    std::vector<std::string> written;
    // The ids come in the file's order, as the plan collects them while walking its records.
    for (const auto& r : plan.write.at("tasks")) written.push_back(r.id);
    EXPECT_EQ(written, row.written) << row.name;
  }
}

TEST(PlanImport, NothingToDoWhenOnlySameRecords) {
  const RecordText same = record("a", "Same", "");
  EXPECT_TRUE(planImport({{"tasks", {same}}}, {{"tasks", {same}}}, ImportMode::merge).nothingToDo());
  // The file names the collection but holds no records, so Replace would remove "a", and that is
  // something to do.
  EXPECT_FALSE(planImport({{"tasks", {same}}}, {{"tasks", {}}}, ImportMode::replace).nothingToDo());
}

class ImportTextTest : public BackupTest {};

TEST_F(ImportTextTest, RestoredSummaryUsesSingularsAndAnd) {
  const RecordText one = choreRecord("1"), two = choreRecord("2");
  // The data map sorts categories before lists and tasks, yet the expected texts follow the
  // collection list. The empty habits leaves no trace.
  const std::pair<CollectionData, std::string> rows[] = {
      {{}, "nothing"},
      {{{"tasks", {one}}}, "1 task"},
      {{{"tasks", {one, two}}, {"lists", {one}}}, "1 task list and 2 tasks"},
      {{{"tasks", {one, two}}, {"lists", {one}}, {"categories", {one}}, {"habits", {}}},
       "1 task list, 2 tasks and 1 category"},
  };
  for (const auto& [data, expected] : rows) EXPECT_EQ(restoredSummary(data, collections), expected);
}

TEST_F(ImportTextTest, MergeSentenceAndPreviewRows) {
  ImportPlan plan;
  plan.changes["tasks"] = {1, 0, 3, 0};
  // The noun follows the sum of both numbers: 1 + 0 is one item, and 1 + 2 below makes three. The
  // 3 unchanged records play no part.
  EXPECT_EQ(mergeSentence(plan), "Imported 1 new and 0 updated item");
  plan.changes["lists"] = {0, 2, 0, 0};
  EXPECT_EQ(mergeSentence(plan), "Imported 1 new and 2 updated items");
  // All counts are zero, so habits gets no row and two remain.
  plan.changes["habits"] = {};
  const json rows = previewRows(plan, collections);
  ASSERT_EQ(rows.size(), 2u);
  // Lists comes first by the collection list's order, although tasks was put into the plan before
  // it.
  EXPECT_EQ(rows[0], json({{"key", "lists"},
                           {"label", "Task lists"},
                           {"added", "–"},
                           {"updated", "2"},
                           {"unchanged", "–"},
                           {"removed", "–"}}));
  EXPECT_EQ(rows[1]["label"], "Tasks");
}

}  // namespace
}  // namespace quorbit::backup::testing
