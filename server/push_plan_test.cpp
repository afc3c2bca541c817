// How a push batch is decided against the stored versions, including a record
// that appears more than once in one batch.
#include "server/push_plan.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace quorbit::server {
namespace {

// Both iv and data are filled, because an item missing either would be stored as a deletion.
SyncItem version(const char* id, std::int64_t modifiedAt, const char* device) {
  return {"tasks", id, "aXY=", std::string("data-") + device, false, modifiedAt, device};
}

// An item with id a, time 5 and device x becomes "a@5/x". Content and the deleted flag are left
// out, so the deletion test checks those itself.
std::vector<std::string> describe(const std::vector<SyncItem>& items) {
  std::vector<std::string> out;
  for (const SyncItem& i : items) out.push_back(i.id + "@" + std::to_string(i.modifiedAt) + "/" + i.device);
  return out;
}

TEST(PushPlan, TakesEachItemInOrderAgainstWhatIsStoredThen) {
  struct Case {
    const char* name;
    std::vector<SyncItem> stored;
    std::vector<SyncItem> batch;
    std::vector<std::string> writes;
    std::vector<std::string> current;
  };
  // In the last case the store holds a@5/x: time 4 loses to it, time 6 replaces it, and time 3
  // loses to 6. The record therefore appears once in each list, both times as a@6/y.
  const Case cases[] = {
      {"new records are written in batch order",
       {},
       {version("a", 1, "x"), version("b", 1, "x")},
       {"a@1/x", "b@1/x"},
       {}},
      {"an older item loses to the stored one", {version("a", 5, "x")}, {version("a", 4, "y")}, {}, {"a@5/x"}},
      {"the second of two in a batch is judged against the first",
       {},
       {version("a", 5, "x"), version("a", 4, "y")},
       {"a@5/x"},
       {"a@5/x"}},
      {"a record written twice takes its number at its last write",
       {},
       {version("a", 1, "x"), version("b", 1, "x"), version("a", 2, "x")},
       {"b@1/x", "a@2/x"},
       {}},
      {"a record that lost and then won answers what is stored after the push",
       {version("a", 5, "x")},
       {version("a", 4, "y"), version("a", 6, "y"), version("a", 3, "z")},
       {"a@6/y"},
       {"a@6/y"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::map<std::string, SyncItem> stored;
    for (const SyncItem& s : c.stored) stored.emplace(s.id, s);
    // A multiset keeps repeats, so a second lookup of the same record would make the comparison
    // below fail.
    std::multiset<std::string> asked;
    const PushPlan plan = planPush(c.batch, [&](const SyncItem& record) -> std::optional<SyncItem> {
      asked.insert(record.id);
      // Looking up by id alone is enough, since version() puts every item in one table.
      const auto it = stored.find(record.id);
      return it == stored.end() ? std::nullopt : std::optional(it->second);
    });
    EXPECT_EQ(describe(plan.writes), c.writes);
    EXPECT_EQ(describe(plan.current), c.current);
    std::set<std::string> records;
    for (const SyncItem& i : c.batch) records.insert(i.id);
    EXPECT_EQ(asked, std::multiset<std::string>(records.begin(), records.end()));  // once per record
  }
}

// The first item is flagged as deleted but still carries content; the second is not flagged but
// has no data and still carries its iv. Nothing is stored, so both win.
TEST(PushPlan, ADeletionIsWrittenWithoutContent) {
  SyncItem deletion = version("a", 2, "x");
  deletion.deleted = true;
  SyncItem withoutData = version("b", 2, "x");
  withoutData.data = std::nullopt;
  const PushPlan plan = planPush({deletion, withoutData}, [](const SyncItem&) { return std::nullopt; });
  // Stops the test on a wrong count; an empty list would otherwise pass the loop without checking
  // anything.
  ASSERT_EQ(plan.writes.size(), 2u);
  for (const SyncItem& written : plan.writes) {
    EXPECT_TRUE(written.deleted);
    EXPECT_FALSE(written.iv.has_value());
    EXPECT_FALSE(written.data.has_value());
  }
}

}  // namespace
}  // namespace quorbit::server
